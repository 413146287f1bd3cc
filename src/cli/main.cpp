// korvane-cli: reads and converts point files (PCX5 and GPX) without a window.
//
//     korvane-cli info DATEI...
//     korvane-cli convert EIN AUS [--coords deg|dm|dms]
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"
#include "core/files/point_file_kind.h"

namespace {

using namespace korvane;

constexpr const char* kUsage = "Aufruf: korvane-cli info DATEI... | convert EIN AUS [--coords deg|dm|dms]\n";

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "korvane-cli: %s\n%s", problem.c_str(), kUsage);
    return kExitUsage;
}

std::optional<FileCoordForm> CoordFormOfName(std::string_view name) {
    if (name == "deg") {
        return FileCoordForm::kDeg;
    }
    if (name == "dm") {
        return FileCoordForm::kDm;
    }
    if (name == "dms") {
        return FileCoordForm::kDms;
    }
    return std::nullopt;
}

int Convert(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;
    FileCoordForm form = FileCoordForm::kDeg;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--coords") {
            paths.push_back(arguments[i]);
            continue;
        }
        const std::optional<FileCoordForm> named =
            i + 1 < arguments.size() ? CoordFormOfName(arguments[i + 1]) : std::nullopt;
        if (!named) {
            return UsageError("--coords erwartet deg, dm oder dms");
        }
        form = *named;
        ++i;
    }
    if (paths.size() != 2) {
        return UsageError("convert erwartet eine Eingabe- und eine Ausgabedatei");
    }
    for (const std::string& path : paths) {
        if (!IsPointFilePath(path)) {
            return UsageError("unbekannte Dateiendung bei " + path +
                              " (erwartet .TRK, .WPT, .GRM, .RTE oder .GPX)");
        }
    }
    return RunConvert(paths[0], paths[1], form, stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "info" && !rest.empty()) {
        return RunInfo(rest, stdout);
    }
    if (arguments[0] == "convert") {
        return Convert(rest);
    }
    return UsageError("unbekannter Befehl oder fehlende Dateien");
}
