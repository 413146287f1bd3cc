#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/printing/print_output.h"
#include "core/shell/dialogs.h"

class QWidget;

namespace korvane {

// The modal windows of Korvane on Qt: message boxes are QMessageBoxes captioned "Korvane" over
// the main window, and each dialog window is its Qt form over the core form model. The German
// button texts of the message boxes come from Qt's own translation, which the application
// loads at start.
class QtDialogs : public Dialogs {
public:
    // With `answerWithFirstButton` nothing is shown: every box gets the unattended answer
    // (its first button; Retry/Cancel boxes Cancel, so an unattended run cannot retry
    // forever), every dialog window Cancel, the information and credits boxes are skipped,
    // and the codes of the messages answered are kept. The screenshot mode runs that way.
    explicit QtDialogs(QWidget* parent, bool answerWithFirstButton = false)
        : parent_(parent), answerWithFirstButton_(answerWithFirstButton) {}

    // Escape (and the window's close button) means Cancel where the box has Cancel and OK in an
    // OK-only box; a Yes/No box can only be answered with its buttons. Work running off the
    // interface's thread may ask too: its box is shown on the interface's thread while it waits.
    int ShowMessageBox(const MessageBoxRequest& request) override;
    void ShowInfoBox() override;
    void ShowCreditsBox() override;

    // The messages answered without being shown, in order.
    const std::vector<int>& AnsweredCodes() const { return answered_; }
    // Their texts (UTF-8, lines joined by "\r\n"), in the same order.
    const std::vector<std::string>& AnsweredTexts() const { return answeredTexts_; }

    void RunScalingDialog(ScalingDialogModel& model) override;
    void RunScaleDialog(ScaleDialogModel& model) override;
    void RunScreenSizeDialog(ScreenSizeDialogModel& model) override;
    void RunCoordSystemDialog(CoordSystemDialogModel& model) override;
    void RunMapDatumDialog(MapDatumDialogModel& model) override;
    void RunStyleDialog(StyleDialogModel& model) override;
    void RunLineColourDialog(ColourDialogModel& model) override;
    // Qt's font dialog with the label colour; Qt's colour dialog. Unattended, both are cancelled.
    std::optional<FontChoice> ShowFontDialog(const FontChoice& initial) override;
    std::optional<TColor> ShowStandardColourDialog(TColor initial) override;
    void RunSymbolDialog(SymbolDialogModel& model) override;
    void RunRecordDialog(RecordDialogModel& model) override;
    void RunPointDialog(PointDialogModel& model) override;
    void RunInterfaceDialog(InterfaceDialogModel& model) override;
    void RunSearchDialog(SearchDialogModel& model) override;
    void RunObjectDialog(ObjectDialogModel& model) override;
    void ShowDistanceResult(const DistanceResultModel& result) override;
    void RunPrintSettingsDialog(PrintSettingsModel& model) override;
    // The system's printers and the PDF file, chosen in the system's print dialog; the choice
    // stays for the next print.
    PrintOutput* Printer() override;
    // Qt's own file dialogs, the same on every desktop; their type patterns ignore letter case.
    // Unattended, they are cancelled.
    std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) override;
    std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override;
    // The progress windows (ProgressWindow); they need no answer, so they show unattended too.
    bool RunProgressWindow(const ProgressWindowSetup& setup, ProgressWork where, const Work& work) override;
    void Beep() override;

    // Where the dialog windows' help requests (help button, F1) go, with the topic's context
    // number: the main window's help. Without a handler they are ignored.
    void SetHelpHandler(std::function<void(int context)> handler) { helpHandler_ = std::move(handler); }

private:
    template <typename Window, typename Model> void Run(Model& model);
    // The window's help requests go to the help handler.
    template <typename Window> void ConnectHelp(Window& window);
    // Opens the help on `context` through the help handler, if there is one.
    void ShowHelp(int context);
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request, bool save);

    QWidget* parent_;
    std::function<void(int)> helpHandler_;
    std::unique_ptr<PrintOutput> printers_;
    bool answerWithFirstButton_;
    std::vector<int> answered_;
    std::vector<std::string> answeredTexts_;
};

} // namespace korvane
