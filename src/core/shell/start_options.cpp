#include "core/shell/start_options.h"

#include <array>
#include <string_view>
#include <utility>

namespace korvane {

namespace {

struct ValueOption {
    std::string_view name;
    std::string StartOptions::*target;
};

constexpr std::array<ValueOption, 2> kValueOptions = {{
    {"--ini", &StartOptions::iniPath},
    {"--screenshot", &StartOptions::screenshotPath},
}};

StartOptionsResult Failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

} // namespace

const char* StartOptionsUsage() {
    return "Aufruf: korvane [--ini DATEI] [--screenshot BILD.png] [DATEI]";
}

StartOptionsResult ParseStartOptions(const std::vector<std::string>& arguments) {
    StartOptions options;
    bool fileGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || argument.empty() || argument.front() != '-' || argument == "-") {
            if (fileGiven) {
                return Failure("Es kann nur eine Datei angegeben werden.");
            }
            options.filePath = argument;
            fileGiven = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions) {
            if (candidate.name == name) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            return Failure("Unbekannte Option: " + std::string(argument));
        }
        std::string& value = options.*(option->target);
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        if (value.empty()) {
            return Failure("Die Option " + std::string(name) + " braucht einen Pfad.");
        }
    }
    return {options, {}};
}

} // namespace korvane
