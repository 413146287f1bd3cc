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

    korvane::TBtnForm window(korvane::SettingsFilePathFromEnvironment(options.iniPath),
                             korvane::LocaleInfoFrom(QLocale::system()), options.filePath,
                             !options.screenshotPath.empty());
    window.ShowPlaced();
    if (!options.screenshotPath.empty()) {
        QApplication::setQuitOnLastWindowClosed(false);
        const QString path = korvane::FromOsPath(options.screenshotPath);
        QTimer::singleShot(0, &window, [&window, path] { SaveScreenshotAndClose(window, path); });
    }
    return QApplication::exec();
}
