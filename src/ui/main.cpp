#include <QApplication>
#include <QBuffer>
#include <QLocale>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/base/file_error_text.h"
#include "core/base/program_info.h"
#include "core/settings/settings_location.h"
#include "core/shell/start_options.h"
#include "ui/base/qt_german.h"
#include "ui/base/qt_text.h"
#include "ui/base/system_locale.h"
#include "ui/printing/qt_print_output.h"
#include "ui/shell/btn_form.h"

namespace {

// The arguments as the operating system's bytes: file names need not be UTF-8 (an old archive's
// Latin-1 "ä"), and Qt's own list of arguments would turn such a byte into a replacement
// character. QApplication has taken its own options out of argv by now.
std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// An error box's text on the terminal: its lines on lines of their own.
void PrintErrorText(const std::string& text) {
    std::string lines = text;
    for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) {
        lines.erase(at, 1);
    }
    std::fprintf(stderr, "%s\n", lines.c_str());
}

// The files a run reads, which its output must never replace.
std::vector<std::string> InputFiles(const std::filesystem::path& settingsPath,
                                    const korvane::StartOptions& options) {
    std::vector<std::string> inputs{settingsPath.string()};
    inputs.insert(inputs.end(), options.filePaths.begin(), options.filePaths.end());
    return inputs;
}

// Renders the window into the PNG file, then closes it as the user would, so the shutdown
// writes happen too. The picture is encoded in memory and then written whole or not at all.
// The exit code tells whether both worked.
void SaveScreenshotAndClose(korvane::TBtnForm& window, const std::string& path,
                            const std::vector<std::string>& inputs) {
    // The window system applies the maximised state through events of its own; let them arrive.
    QCoreApplication::processEvents();
    window.RunStartUp();
    // The first paint of the map gives the rulers and the status bar their values.
    QCoreApplication::processEvents();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bool saved = window.grab().save(&buffer, "PNG");
    if (!saved) {
        std::fprintf(stderr, "Das Bild %s konnte nicht gespeichert werden.\n", path.c_str());
    } else if (const korvane::FileWriteResult problem = korvane::ReplaceFile(
                   path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())),
                   {.inputs = inputs})) {
        PrintErrorText(korvane::FileWriteErrorText(*problem));
        saved = false;
    }
    const bool closed = window.close();
    QCoreApplication::exit(saved && closed ? 0 : 1);
}

// Opens the files in a window that is never shown, at its stored size (or 1280 by 960 pixels,
// which the "screen" print area then covers), prints its map into the PDF file and says on the
// terminal what went wrong, if anything did. The settings file is left as it was found.
int PrintToPdf(korvane::TBtnForm& window, const korvane::StartOptions& options,
               const std::vector<std::string>& inputs) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    const korvane::WindowPlacement& stored = window.Core().State().windowPlacement;
    window.resize(stored.HasPosition() ? QSize(stored.width, stored.height) : QSize(1280, 960));
    window.show();
    QCoreApplication::processEvents();
    window.RunStartUp();
    QCoreApplication::processEvents();
    korvane::PdfFileOutput output(options.printPdfPath, inputs);
    if (window.Core().Printing().PrintUnattended(output, options.print)) {
        return 0;
    }
    std::fprintf(stderr, "Es wurde nichts gedruckt.\n");
    for (const std::string& text : window.Dialogs().AnsweredTexts()) {
        PrintErrorText(text);
    }
    return 1;
}

// Whether the environment names a display or a Qt platform. Without either, Qt would abort on
// its default platform.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// Prints the usage or the version and gives the exit code; nothing for a start of the program.
std::optional<int> AnswerOnTheTerminal(const korvane::StartOptions& options) {
    switch (options.request) {
    case korvane::StartRequest::kUsage:
        std::printf("%s\n", korvane::StartOptionsUsage());
        return 0;
    case korvane::StartRequest::kVersion:
        std::printf("%s\n", std::string(korvane::kApplicationTitle).c_str());
        return 0;
    case korvane::StartRequest::kRun:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before Qt starts: a start that shows no window has to work on a server or in a cron
    // job too, where no display is set. Qt's own options (-platform, -style, ...) make this
    // reading fail; Qt then takes them out, and the command line is read again below.
    const korvane::StartOptionsResult early = korvane::ParseStartOptions(ProgramArguments(argc, argv));
    if (early.options) {
        if (const std::optional<int> answered = AnswerOnTheTerminal(*early.options)) {
            return *answered;
        }
        if (korvane::ShowsNoWindow(*early.options) && !DisplayNamed()) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
    }
    QApplication app(argc, argv);
    // Qt takes over the system's regional settings; number texts of Korvane never do.
    std::setlocale(LC_NUMERIC, "C");
    // Name and version make the application's title; it is not set as Qt's display name, which
    // Qt would append to every window's caption.
    QApplication::setApplicationName(korvane::FromUtf8(korvane::kProgramName));
    QApplication::setApplicationVersion(korvane::FromUtf8(korvane::kProgramVersion));
    // Wayland compositors and docks find the window's icon and name through its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.korvane.korvane"));

    const korvane::StartOptionsResult start = korvane::ParseStartOptions(ProgramArguments(argc, argv));
    if (!start.options) {
        std::fprintf(stderr, "%s\n%s\n", start.error.c_str(), korvane::StartOptionsUsage());
        return 2;
    }
    const korvane::StartOptions& options = *start.options;
    if (const std::optional<int> answered = AnswerOnTheTerminal(options)) {
        return *answered;
    }

    QTranslator qtGerman;
    korvane::InstallQtGermanTexts(qtGerman);

    // A run that only prints leaves the settings file as it found it.
    const bool printing = !options.printPdfPath.empty();
    const std::filesystem::path settingsPath = korvane::SettingsFilePathFromEnvironment(options.iniPath);
    korvane::TBtnForm window(settingsPath, korvane::LocaleInfoFrom(QLocale::system()), options.filePaths,
                             !options.screenshotPath.empty() || printing,
                             printing ? korvane::SettingsAccess::ReadOnly
                                      : korvane::SettingsAccess::ReadWrite);
    const std::vector<std::string> inputs = InputFiles(settingsPath, options);
    if (printing) {
        return PrintToPdf(window, options, inputs);
    }
    window.ShowPlaced();
    if (!options.screenshotPath.empty()) {
        QApplication::setQuitOnLastWindowClosed(false);
        QTimer::singleShot(0, &window, [&window, &options, &inputs] {
            SaveScreenshotAndClose(window, options.screenshotPath, inputs);
        });
    }
    return QApplication::exec();
}
