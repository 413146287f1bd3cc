#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// What the command line asks of a start of Korvane.
struct StartOptions {
    std::string iniPath;        // --ini PATH: the settings file to use
    std::string screenshotPath; // --screenshot FILE.png: render the main window there and close
    std::string filePath;       // the one file to open after start
};

struct StartOptionsResult {
    std::optional<StartOptions> options; // nothing when the command line is wrong
    std::string error;                   // then a German message for the terminal
};

// The arguments after the program name. Options take their value as the next argument or
// after "="; "--" ends the options, so a file name may begin with "-".
StartOptionsResult ParseStartOptions(const std::vector<std::string>& arguments);

// One line on how to call Korvane.
const char* StartOptionsUsage();

} // namespace korvane
