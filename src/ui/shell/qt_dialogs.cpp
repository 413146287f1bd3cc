/*
 * Implements the core's modal windows on Qt. Message boxes are built from the request's icon and
 * button set, and Escape and the close button answer only where that set names a button for them.
 * The Run template builds each dialog window over its model, and ConnectHelp routes the window's
 * help requests through ShowHelp to the help handler. When answerWithFirstButton_ is set, message
 * boxes are recorded and answered without being shown, and dialog windows are cancelled or
 * skipped, but progress windows still run. A message box asked for off the interface's thread is
 * shown on that thread while the caller waits.
 */
#include "ui/shell/qt_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>

#include "core/base/program_info.h"
#include "ui/base/qt_text.h"
#include "ui/base/standard_dialog_help.h"
#include "ui/calibration/point_dialog.h"
#include "ui/calibration/scale_dialog.h"
#include "ui/calibration/scaling_dialog.h"
#include "ui/calibration/screen_size_dialog.h"
#include "ui/calibration/symbol_dialog.h"
#include "ui/controls/colour_dialog.h"
#include "ui/controls/label_font_dialog.h"
#include "ui/controls/style_dialog.h"
#include "ui/editing/distance_result_window.h"
#include "ui/editing/object_dialog.h"
#include "ui/editing/search_dialog.h"
#include "ui/geodesy/coord_system_dialog.h"
#include "ui/geodesy/map_datum_dialog.h"
#include "ui/gps/interface_dialog.h"
#include "ui/gps/record_dialog.h"
#include "ui/printing/print_settings_dialog.h"
#include "ui/printing/qt_print_output.h"
#include "ui/shell/info_box.h"
#include "ui/shell/progress_window.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

// A message box that, like the system's own, ignores Escape and the close button when it has
// nothing to answer them with.
class KorvaneMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    // False when the button set has nothing for Escape; the box then swallows Escape and refuses
    // to close, so only a button can answer it.
    bool escapeAnswers = true;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Accepting the key without passing it on keeps QMessageBox's own Escape handling from
        // closing the box.
        if (!escapeAnswers && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapeAnswers) {
            // Ignoring the close event keeps the box open against a keyboard or window-manager
            // close, even though its close button is hidden.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// Maps the core's icon kind to Qt's, with Error becoming Critical; a value outside the switch
// falls back to Warning.
QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::Warning;
}

// The buttons a box shows, the one that is default, and the one that answers Escape.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton escape; // NoButton: Escape does nothing
};

// For example, YesNoCancel shows three buttons, with Yes as default and Cancel on Escape, while
// YesNo gets NoButton so that Escape does nothing.
ButtonSet QtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case MessageButtons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::NoButton};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Cancel};
    case MessageButtons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// Turns the clicked button back into the core's answer code; Cancel and any button not listed come
// back as kButtonCancel.
int Answer(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return kButtonOk;
    case QMessageBox::Retry:
        return kButtonRetry;
    case QMessageBox::Yes:
        return kButtonYes;
    case QMessageBox::No:
        return kButtonNo;
    default:
        return kButtonCancel;
    }
}

} // namespace

int QtDialogs::ShowMessageBox(const MessageBoxRequest& request) {
    // Off the interface's thread, the call re-enters itself on the application's thread.
    // BlockingQueuedConnection makes this thread wait until the box is answered, so `request` and
    // `answer`, captured by reference, outlive their use.
    if (QThread::currentThread() != qApp->thread()) {
        int answer = kButtonCancel;
        QMetaObject::invokeMethod(
            qApp, [this, &request, &answer] { answer = ShowMessageBox(request); },
            Qt::BlockingQueuedConnection);
        return answer;
    }
    // Unattended: the code and text are recorded for AnsweredCodes and AnsweredTexts, and the
    // fixed answer for the button set is returned without showing anything.
    if (answerWithFirstButton_) {
        answered_.push_back(request.code);
        answeredTexts_.push_back(request.text);
        return UnattendedAnswer(request.buttons);
    }
    const ButtonSet buttons = QtButtons(request.buttons);
    // Texts arrive with \r\n line ends and are reduced to \n for display.
    KorvaneMessageBox box(QtIcon(request.icon), FromUtf8(kProgramName),
                          FromUtf8(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                          buttons.buttons, parent_);
    // Each message's box gets a distinct object name built from its code; for example, code 42
    // gives MessageBox42.
    box.setObjectName(QStringLiteral("MessageBox%1").arg(request.code));
    box.setDefaultButton(buttons.first);
    // With no Escape button, the close button is hidden as well and escapeAnswers turns off Escape
    // and closing, so the box waits for Yes or No.
    if (buttons.escape == QMessageBox::NoButton) {
        box.escapeAnswers = false;
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    } else {
        box.setEscapeButton(buttons.escape);
    }
    box.exec();
    return Answer(box.standardButton(box.clickedButton()));
}

void QtDialogs::ShowHelp(int context) {
    if (helpHandler_) {
        helpHandler_(context);
    }
}

// The lambda captures this, so the connection relies on QtDialogs outliving the window; that holds
// because every window is a local of the method that runs it.
template <typename Window> void QtDialogs::ConnectHelp(Window& window) {
    QObject::connect(&window, &Window::helpRequested, [this](int context) { ShowHelp(context); });
}

// Unattended, the model is cancelled and no window is built. Otherwise the Qt form is built over
// the model, its help is connected, and it runs modally; the model holds whatever result the form
// left in it.
template <typename Window, typename Model> void QtDialogs::Run(Model& model) {
    if (answerWithFirstButton_) {
        model.Cancel();
        return;
    }
    Window window(model, *this, parent_);
    ConnectHelp(window);
    window.exec();
}

void QtDialogs::RunScalingDialog(ScalingDialogModel& model) {
    Run<ScalingDialog>(model);
}

void QtDialogs::RunScaleDialog(ScaleDialogModel& model) {
    Run<ScaleDialog>(model);
}

void QtDialogs::RunScreenSizeDialog(ScreenSizeDialogModel& model) {
    Run<ScreenSizeDialog>(model);
}

void QtDialogs::RunCoordSystemDialog(CoordSystemDialogModel& model) {
    Run<CoordSystemDialog>(model);
}

void QtDialogs::RunMapDatumDialog(MapDatumDialogModel& model) {
    Run<MapDatumDialog>(model);
}

void QtDialogs::RunPointDialog(PointDialogModel& model) {
    Run<PointDialog>(model);
}

void QtDialogs::RunSearchDialog(SearchDialogModel& model) {
    Run<SearchDialog>(model);
}

void QtDialogs::RunObjectDialog(ObjectDialogModel& model) {
    Run<ObjectDialog>(model);
}

void QtDialogs::RunSymbolDialog(SymbolDialogModel& model) {
    Run<SymbolDialog>(model);
}

void QtDialogs::RunPrintSettingsDialog(PrintSettingsModel& model) {
    Run<PrintSettingsDialog>(model);
}

// The printer object is created on first use and then kept, so the printer chosen stays for later
// prints; its help opens the print settings topic.
PrintOutput* QtDialogs::Printer() {
    if (!printers_) {
        printers_ =
            std::make_unique<SystemPrinters>(parent_, [this] { ShowHelp(PrintSettingsModel::kHelpContext); });
    }
    return printers_.get();
}

void QtDialogs::ShowDistanceResult(const DistanceResultModel& result) {
    if (answerWithFirstButton_) {
        return;
    }
    DistanceResultWindow window(result, parent_);
    ConnectHelp(window);
    window.exec();
}

void QtDialogs::RunInterfaceDialog(InterfaceDialogModel& model) {
    Run<TBtnCommPort>(model);
}

void QtDialogs::RunStyleDialog(StyleDialogModel& model) {
    Run<StyleDialog>(model);
}

void QtDialogs::RunLineColourDialog(ColourDialogModel& model) {
    Run<ColourDialog>(model);
}

// Only an accepted dialog yields its choice; a cancelled one gives nullopt.
std::optional<FontChoice> QtDialogs::ShowFontDialog(const FontChoice& initial) {
    if (answerWithFirstButton_) {
        return std::nullopt;
    }
    LabelFontDialog dialog(initial, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

std::optional<TColor> QtDialogs::ShowStandardColourDialog(TColor initial) {
    if (answerWithFirstButton_) {
        return std::nullopt;
    }
    // The dialog is built as Qt's own widget rather than the platform's native dialog before help
    // is added to it.
    QColorDialog dialog(ToQColor(initial), parent_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // It is opened by "Andere Farben" of the colour and line width window, whose topic covers it.
    AddHelpToStandardDialog(dialog, [this] { ShowHelp(ColourDialogModel::kHelpContext); });
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor colour = dialog.selectedColor();
    // Qt's 0–255 channels go into the core's colour through RgbColor.
    return RgbColor(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                    static_cast<unsigned>(colour.blue()));
}

void QtDialogs::RunRecordDialog(RecordDialogModel& model) {
    Run<TZeitinterval>(model);
}

std::optional<std::string> QtDialogs::ShowOpenDialog(const FileDialogRequest& request) {
    return ShowFileDialog(request, false);
}

std::optional<std::string> QtDialogs::ShowSaveDialog(const FileDialogRequest& request) {
    return ShowFileDialog(request, true);
}

std::optional<std::string> QtDialogs::ShowFileDialog(const FileDialogRequest& request, bool save) {
    if (answerWithFirstButton_) {
        return std::nullopt;
    }
    QFileDialog dialog(parent_, FromUtf8(request.title), FromOsPath(request.initialDirectory));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Clearing CaseSensitive makes the name patterns ignore letter case; for example, *.trk also
    // lists TRACK.TRK.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts any name, while opening accepts only an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        // The text names its pattern already, as in "Track Dateien (*.trk)".
        filters.append(FromUtf8(filter.text));
    }
    dialog.setNameFilters(filters);
    // Qt reads the patterns of a filter from its text, separated by blanks only; a filter of
    // several kinds names them as "*.bmp;*.png", so the list gets the filter's own patterns.
    auto* files = dialog.findChild<QFileSystemModel*>();
    // The chosen filter's position in `filters` is its index in request.filters. That filter's
    // pattern, split at ';', replaces the file model's name filters, so "*.bmp;*.png" becomes two
    // patterns. An unknown text or a missing model leaves the name filters as they were.
    const auto usePatterns = [&request, &filters, files](const QString& chosen) {
        const qsizetype index = filters.indexOf(chosen);
        if (files != nullptr && index >= 0) {
            files->setNameFilters(FromUtf8(request.filters[static_cast<std::size_t>(index)].pattern)
                                      .split(u';', Qt::SkipEmptyParts));
        }
    };
    // The dialog is the connection's context object, so the connection ends with the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, usePatterns);
    // filterIndex counts from 1; 0 or an index past the end leaves the dialog's current selection.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
    // filterSelected reports only the user's choices, so the patterns of the first selected filter
    // are applied here by hand.
    usePatterns(dialog.selectedNameFilter());
    if (!request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(FromUtf8(request.defaultExtension));
    }
    if (!request.fileName.empty()) {
        dialog.selectFile(FromOsPath(request.fileName));
    }
    // Cancel, or an accept with no file, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToOsPath(dialog.selectedFiles().front());
}

// This runs even unattended, since the work itself runs inside the window; the result is read
// after exec returns, once the window has closed.
bool QtDialogs::RunProgressWindow(const ProgressWindowSetup& setup, ProgressWork where, const Work& work) {
    ProgressWindow window(setup, where, work, parent_);
    ConnectHelp(window);
    window.exec();
    return window.Ok();
}

void QtDialogs::Beep() {
    QApplication::beep();
}

// Unattended, the box is skipped.
void QtDialogs::ShowInfoBox() {
    if (answerWithFirstButton_) {
        return;
    }
    TInfo box(parent_);
    box.exec();
}

void QtDialogs::ShowCreditsBox() {
    if (answerWithFirstButton_) {
        return;
    }
    TCredit box(parent_);
    box.exec();
}

} // namespace korvane
