#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/program_info.h"
#include "core/settings/settings_location.h"
#include "core/shell/start_options.h"
#include "ui/base/qt_german.h"
#include "ui/base/qt_text.h"
#include "ui/base/system_locale.h"
#include "ui/printing/qt_print_output.h"
#include "ui/shell/btn_form.h"

namespace {

std::vector<std::string> ProgramArguments() {
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(korvane::ToOsPath(all[i]));
    }
    return arguments;
}

// Renders the window into the PNG file, then closes it as the user would, so the shutdown
// writes happen too. The exit code tells whether both worked.
void SaveScreenshotAndClose(korvane::TBtnForm& window, const QString& path) {
    // The window system applies the maximised state through events of its own; let them arrive.
    QCoreApplication::processEvents();
    window.RunStartUp();
    // The first paint of the map gives the rulers and the status bar their values.
    QCoreApplication::processEvents();
    const bool saved = window.grab().save(path, "PNG");
    if (!saved) {
        std::fprintf(stderr, "Das Bild %s konnte nicht gespeichert werden.\n", qPrintable(path));
    }
    const bool closed = window.close();
    QCoreApplication::exit(saved && closed ? 0 : 1);
}

// Opens the files in a window that is never shown, at its stored size (or 1280 by 960 pixels,
// which the "screen" print area then covers), prints its map into the PDF file and says on the
// terminal what went wrong, if anything did. The settings file is left as it was found.
int PrintToPdf(korvane::TBtnForm& window, const korvane::StartOptions& options) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    const korvane::WindowPlacement& stored = window.Core().State().windowPlacement;
    window.resize(stored.HasPosition() ? QSize(stored.width, stored.height) : QSize(1280, 960));
    window.show();
    QCoreApplication::processEvents();
    window.RunStartUp();
    QCoreApplication::processEvents();
    korvane::PdfFileOutput output(korvane::FromOsPath(options.printPdfPath));
    if (window.Core().Printing().PrintUnattended(output, options.print)) {
        return 0;
    }
    std::fprintf(stderr, "Es wurde nichts gedruckt.\n");
    for (const std::string& text : window.Dialogs().AnsweredTexts()) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt takes over the system's regional settings; number texts of Korvane never do.
    std::setlocale(LC_NUMERIC, "C");
    // Name and version make the application's title; it is not set as Qt's display name, which
    // Qt would append to every window's caption.
    QApplication::setApplicationName(korvane::FromUtf8(korvane::kProgramName));
    QApplication::setApplicationVersion(korvane::FromUtf8(korvane::kProgramVersion));

    const korvane::StartOptionsResult start = korvane::ParseStartOptions(ProgramArguments());
    if (!start.options) {
        std::fprintf(stderr, "%s\n%s\n", start.error.c_str(), korvane::StartOptionsUsage());
        return 2;
    }
    const korvane::StartOptions& options = *start.options;

    QTranslator qtGerman;
    korvane::InstallQtGermanTexts(qtGerman);

    const bool printing = !options.printPdfPath.empty();
    korvane::TBtnForm window(korvane::SettingsFilePathFromEnvironment(options.iniPath),
                             korvane::LocaleInfoFrom(QLocale::system()), options.filePaths,
                             !options.screenshotPath.empty() || printing);
    if (printing) {
        return PrintToPdf(window, options);
    }
    window.ShowPlaced();
    if (!options.screenshotPath.empty()) {
        QApplication::setQuitOnLastWindowClosed(false);
        const QString path = korvane::FromOsPath(options.screenshotPath);
        QTimer::singleShot(0, &window, [&window, path] { SaveScreenshotAndClose(window, path); });
    }
    return QApplication::exec();
}
