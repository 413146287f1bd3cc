/*
 * Reads the command-line arguments into StartOptions and checks how they combine.
 * ParseStartOptions walks the arguments once. Plain words become file paths, --help and --version
 * return at once, and each option in kValueOptions writes its value through an accessor into
 * OptionTexts. The print mode and the page choice stay text until Checked parses them and rejects
 * combinations the print options do not allow. Every failure returns empty options together with a
 * German message.
 */
#include "core/shell/start_options.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/base/whole_number.h"

namespace korvane {

namespace {

// The texts of the options with a value, before they are read.
struct OptionTexts {
    // Options with a direct value are written into options. The print mode and the pages stay
    // text, because they are parsed only after every argument has been seen.
    StartOptions options;
    std::string printMode;
    std::string pages;
};

struct ValueOption {
    std::string_view name;
    std::string_view needs; // what the message says is missing
    // Returns the string the option's value goes into. A captureless lambda converts to this plain
    // function pointer, which lets the table stay constexpr.
    std::string& (*target)(OptionTexts&);
};

// An option is found by exact name, so the order of the entries does not matter.
constexpr std::array<ValueOption, 6> kValueOptions = {{
    {"--ini", "einen Pfad", [](OptionTexts& texts) -> std::string& { return texts.options.iniPath; }},
    {"--screenshot", "einen Pfad",
     [](OptionTexts& texts) -> std::string& { return texts.options.screenshotPath; }},
    {"--print-pdf", "einen Pfad",
     [](OptionTexts& texts) -> std::string& { return texts.options.printPdfPath; }},
    {"--print-mode", "fit, screen oder scale:N",
     [](OptionTexts& texts) -> std::string& { return texts.printMode; }},
    {"--title", "einen Text", [](OptionTexts& texts) -> std::string& { return texts.options.print.title; }},
    {"--pages", "auto, 1 oder track", [](OptionTexts& texts) -> std::string& { return texts.pages; }},
}};

StartOptionsResult Failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

// "fit", "screen" or "scale:N" with N a whole number above 0.
bool ReadPrintMode(std::string_view text, UnattendedPrint& print) {
    if (text == "fit") {
        print.mode = PrintMode::FitToPage;
        return true;
    }
    if (text == "screen") {
        print.mode = PrintMode::ScreenArea;
        return true;
    }
    constexpr std::string_view kScale = "scale:";
    if (!text.starts_with(kScale)) {
        return false;
    }
    // For example, "scale:25000" gives ToScale with 25000. "scale:0" and "scale:-5" fail, either
    // here or because the number is not above 0.
    const auto scale = ParseWholeNumber<std::int32_t>(text.substr(kScale.size()));
    if (!scale || *scale <= 0) {
        return false;
    }
    print.mode = PrintMode::ToScale;
    print.scale = scale;
    return true;
}

// "auto", "1" or "track".
bool ReadPages(std::string_view text, UnattendedPrint& print) {
    if (text == "auto") {
        print.pages = PageSpread::Auto;
    } else if (text == "1") {
        print.pages = PageSpread::One;
    } else if (text == "track") {
        print.pages = PageSpread::AlongTrack;
    } else {
        return false;
    }
    return true;
}

// The print options go only with a PDF file to print into and a file to print.
StartOptionsResult Checked(OptionTexts texts) {
    StartOptions& options = texts.options;
    // Whether printing is asked for depends on --print-pdf alone.
    const bool printing = !options.printPdfPath.empty();
    // Mode and pages are parsed before the combination checks, so a misspelt value is reported
    // even without --print-pdf.
    if (!texts.printMode.empty() && !ReadPrintMode(texts.printMode, options.print)) {
        return Failure("Unbekannter Druckbereich: " + texts.printMode + " (fit, screen oder scale:N)");
    }
    if (!texts.pages.empty() && !ReadPages(texts.pages, options.print)) {
        return Failure("Unbekannte Seitenwahl: " + texts.pages + " (auto, 1 oder track)");
    }
    // The title has no parsing of its own, so only its presence is checked here.
    if (!printing && (!texts.printMode.empty() || !options.print.title.empty() || !texts.pages.empty())) {
        return Failure("Die Optionen --print-mode, --pages und --title gelten nur mit --print-pdf.");
    }
    if (printing && !options.screenshotPath.empty()) {
        return Failure("--print-pdf und --screenshot gehen nicht zusammen.");
    }
    // For example, "--print-pdf out.pdf" with no file to print fails here, after the screenshot
    // check has passed.
    if (printing && options.filePaths.empty()) {
        return Failure("Die Option --print-pdf braucht eine Datei, die gedruckt wird.");
    }
    return {std::move(options), {}};
}

} // namespace

bool ShowsNoWindow(const StartOptions& options) {
    // Any request other than running, and any screenshot or PDF output, means no window is shown.
    return options.request != StartRequest::kRun || !options.screenshotPath.empty() ||
           !options.printPdfPath.empty();
}

const char* StartOptionsUsage() {
    return "Aufruf: korvane [--ini DATEI] [--screenshot BILD.png] [DATEI...]\n"
           "       korvane [--ini DATEI] --print-pdf AUS.pdf [--print-mode fit|screen|scale:N] "
           "[--pages auto|1|track] [--title TEXT] DATEI...\n"
           "       korvane --help | --version";
}

StartOptionsResult ParseStartOptions(const std::vector<std::string>& arguments) {
    OptionTexts texts;
    StartOptions& options = texts.options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first "--" ends the options; a later "--" is taken as a file name.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // An empty argument and a lone "-" count as file names.
        if (optionsEnded || argument.empty() || argument.front() != '-' || argument == "-") {
            options.filePaths.emplace_back(argument);
            continue;
        }
        if (argument == "--help" || argument == "--version") {
            // Returns before Checked, so earlier options are not validated and later arguments are
            // not read.
            options.request = argument == "--help" ? StartRequest::kUsage : StartRequest::kVersion;
            return {std::move(options), {}};
        }
        // The argument splits at its first '=': "--title=a=b" gives the name "--title" and the
        // value "a=b". Without '=', the whole argument is the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions) {
            if (candidate.name == name) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            // This also catches "--help=x", because its name "--help" is not in the table.
            return Failure("Unbekannte Option: " + std::string(argument));
        }
        std::string& value = option->target(texts);
        // A value after '=' takes precedence. Otherwise the next argument is taken even if it
        // starts with '-', so "--title --ini" makes "--ini" the title.
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        // Both "--ini=" and an option given last with nothing after it fail here. A repeated
        // option overwrites the earlier value.
        if (value.empty()) {
            return Failure("Die Option " + std::string(name) + " braucht " + std::string(option->needs) +
                           ".");
        }
    }
    return Checked(std::move(texts));
}

} // namespace korvane
