#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/printing/print_commands.h"

namespace korvane {

// What a start is asked for: the program, or only the usage or the version on the terminal.
enum class StartRequest { kRun, kUsage, kVersion };

// What the command line asks of a start of Korvane.
struct StartOptions {
    std::string iniPath;        // --ini PATH: the settings file to use
    std::string screenshotPath; // --screenshot FILE.png: render the main window there and close
    // The files to open after start, in turn, as "Öffnen" opens each.
    std::vector<std::string> filePaths;
    // --print-pdf FILE.pdf: print the files' map into that PDF file, as "Drucken" would with the
    // stored options, and close; --print-mode fit|screen|scale:N, --pages auto|1|track and
    // --title TEXT amend them.
    std::string printPdfPath{};
    UnattendedPrint print{};
    StartRequest request = StartRequest::kRun; // --help, --version
};

struct StartOptionsResult {
    std::optional<StartOptions> options; // nothing when the command line is wrong
    std::string error;                   // then a German message for the terminal
};

// The arguments after the program name. Options take their value as the next argument or
// after "="; "--" ends the options, so a file name may begin with "-". The print options need
// --print-pdf and a file, which no screenshot goes with. --help and --version end the reading:
// whatever follows them is not looked at.
StartOptionsResult ParseStartOptions(const std::vector<std::string>& arguments);

// Whether the start puts no window on the screen for the user (the usage, the version, a
// screenshot, a PDF file), so that it can run on a machine without a display.
bool ShowsNoWindow(const StartOptions& options);

// How to call Korvane, in lines.
const char* StartOptionsUsage();

} // namespace korvane
