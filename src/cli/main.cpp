// korvane-cli: reads and converts point files (PCX5 and GPX) and calibrates maps without a
// window.
//
//     korvane-cli info DATEI...
//     korvane-cli stats DATEI... [--json] [--segments]
//     korvane-cli calibrate KARTE --point X,Y,LÄNGE,BREITE --point ...
//     korvane-cli convert EIN AUS [--coords deg|dm|dms]
//     korvane-cli download track|waypoints|routes --port GERÄT AUS [--trace DATEI]
//     korvane-cli upload track|waypoints|routes --port GERÄT EIN [--trace DATEI]
//     korvane-cli --help | --version
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_maps.h"
#include "cli/cli_stats.h"
#include "cli/cli_transfer.h"
#include "core/base/path_parts.h"
#include "core/base/program_info.h"
#include "core/base/real_text.h"
#include "core/calibration/map_kinds.h"
#include "core/files/point_file_kind.h"

namespace {

using namespace korvane;

// The usage text: printed alone to standard error when no arguments are given, to standard output
// for --help, and after the problem line of every usage error.
constexpr const char* kUsage = "Aufruf: korvane-cli info DATEI... | convert EIN AUS [--coords deg|dm|dms]\n"
                               "       | stats DATEI... [--json] [--segments]\n"
                               "       | calibrate KARTE --point X,Y,LÄNGE,BREITE --point ...\n"
                               "       | download track|waypoints|routes --port GERÄT AUS [--trace DATEI]\n"
                               "       | upload track|waypoints|routes --port GERÄT EIN [--trace DATEI]\n"
                               "       | --help | --version\n";

// Prints "korvane-cli: " with the problem, then the whole usage, and returns kExitUsage, so each
// command parser can return this call directly as the process status.
int UsageError(const std::string& problem) {
    std::fprintf(stderr, "korvane-cli: %s\n%s", problem.c_str(), kUsage);
    return kExitUsage;
}

// Only the three exact words are known; any other word gives nullopt, which Convert reports as a
// usage error.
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
    // Every argument other than "--coords" is taken as a path, in order; "--coords" also consumes
    // the word after it (the ++i below), and a later "--coords" overrides an earlier one. For
    // example, "a.TRK b.GPX --coords dm" gives paths {a.TRK, b.GPX} and form kDm.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--coords") {
            paths.push_back(arguments[i]);
            continue;
        }
        // A trailing "--coords" with no word after it is treated like an unknown form.
        const std::optional<FileCoordForm> named =
            i + 1 < arguments.size() ? CoordFormOfName(arguments[i + 1]) : std::nullopt;
        if (!named) {
            return UsageError("--coords erwartet deg, dm oder dms");
        }
        form = *named;
        ++i;
    }
    // Exactly two paths: the first is read, the second written.
    if (paths.size() != 2) {
        return UsageError("convert erwartet eine Eingabe- und eine Ausgabedatei");
    }
    // Both extensions are checked here, before RunConvert opens anything.
    for (const std::string& path : paths) {
        if (!IsPointFilePath(path)) {
            return UsageError("unbekannte Dateiendung bei " + path +
                              " (erwartet .TRK, .WPT, .GRM, .RTE oder .GPX)");
        }
    }
    return RunConvert(paths[0], paths[1], form, stdout, stderr);
}

// "stats FILE... [--json] [--segments]", the options anywhere among the files.
int Stats(const std::vector<std::string>& arguments) {
    StatsOptions options;
    std::vector<std::string> paths;
    for (const std::string& argument : arguments) {
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--segments") {
            options.segments = true;
        } else if (argument.starts_with("--")) {
            return UsageError("unbekannte Option " + argument);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.empty()) {
        return UsageError("stats erwartet mindestens eine Datei");
    }
    return RunStats(paths, options, stdout, stderr);
}

// "X,Y,LON,LAT": four numbers with "." as decimal point.
std::optional<ControlPoint> ReferencePointOf(std::string_view text) {
    // Each of the four rounds parses the text up to the next comma, or all of the rest when there
    // is none, then moves past that comma. For example, "10,20,8.5,47.1" gives 10, 20, 8.5 and
    // 47.1 and leaves nothing over.
    double values[4];
    for (double& value : values) {
        const std::size_t comma = text.find(',');
        const std::optional<double> number = ParseRealText(text.substr(0, comma));
        if (!number) {
            return std::nullopt;
        }
        value = *number;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    // Text left after four numbers (as in "1,2,3,4,5") makes the point invalid. The third number
    // is the longitude, limited to ±180, and the fourth is the latitude, limited to ±90.
    if (!text.empty() || std::abs(values[2]) > 180.0 || std::abs(values[3]) > 90.0) {
        return std::nullopt;
    }
    return ControlPoint{values[0], values[1], values[2], values[3]};
}

// "calibrate MAP --point X,Y,LON,LAT --point ...".
int Calibrate(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;
    std::vector<ControlPoint> points;
    // Same scan as in Convert: "--point" may repeat, and each point is kept in the order given.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--point") {
            paths.push_back(arguments[i]);
            continue;
        }
        const std::optional<ControlPoint> point =
            i + 1 < arguments.size() ? ReferencePointOf(arguments[i + 1]) : std::nullopt;
        if (!point) {
            return UsageError("--point erwartet X,Y,LÄNGE,BREITE (Pixel und Grad, mit \".\")");
        }
        points.push_back(*point);
        ++i;
    }
    // Exactly one non-option argument, and it must have a map extension.
    if (paths.size() != 1 || !IsMapPath(paths.front())) {
        return UsageError("calibrate erwartet eine Karte (.BMP, .PNG, .JPG, .JPEG, .TIF oder .TIFF)");
    }
    // Fewer than two control points are refused before RunCalibrate is reached.
    if (points.size() < 2) {
        return UsageError("calibrate erwartet mindestens zwei --point");
    }
    return RunCalibrate(paths.front(), points, stdout, stderr);
}

// "info FILE...": point files and maps alike.
int Info(const std::vector<std::string>& paths) {
    // Each path is handled on its own, as a map or as a point file by its extension. The highest
    // status of any file is returned, so a failing file is not hidden by a later success, and the
    // remaining files are still printed.
    int status = kExitOk;
    for (const std::string& path : paths) {
        const int one = IsMapPath(path) ? RunMapInfo(path, stdout) : RunInfo({path}, stdout, stderr);
        status = std::max(status, one);
    }
    return status;
}

// Maps the kind word of download and upload; any other word gives nullopt.
std::optional<TransferKind> TransferKindOfName(std::string_view name) {
    if (name == "track") {
        return TransferKind::Track;
    }
    if (name == "waypoints") {
        return TransferKind::Waypoint;
    }
    if (name == "routes") {
        return TransferKind::Route;
    }
    return std::nullopt;
}

// "download KIND --port DEVICE OUT [--trace FILE]", "upload KIND --port DEVICE IN [--trace FILE]".
int Transfer(TransferDirection direction, const std::vector<std::string>& arguments) {
    // The kind must be the first word. "download --port X track …" therefore fails here.
    const std::optional<TransferKind> kind =
        arguments.empty() ? std::nullopt : TransferKindOfName(arguments.front());
    if (!kind) {
        return UsageError("erwartet track, waypoints oder routes");
    }
    std::string device;
    std::string trace;
    std::vector<std::string> paths;
    // Starts at 1 to skip the kind. "--port" and "--trace" each consume the following word; if one
    // is repeated, the last value wins.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const bool option = arguments[i] == "--port" || arguments[i] == "--trace";
        if (!option) {
            paths.push_back(arguments[i]);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return UsageError(arguments[i] + " erwartet einen Pfad");
        }
        (arguments[i] == "--port" ? device : trace) = arguments[i + 1];
        ++i;
    }
    if (device.empty()) {
        return UsageError("--port GERÄT fehlt");
    }
    if (paths.size() != 1) {
        return UsageError("erwartet genau eine Datei");
    }
    // Only a download's output name is checked here. An upload's input extension is checked in
    // RunCliTransfer, which reports it as a message instead of a usage error.
    std::string extension(1, '.');
    extension += FactsOfKind(*kind).extension;
    if (direction == TransferDirection::Download && !HasExtension(paths.front(), extension)) {
        return UsageError("die Datei braucht die Endung " + extension);
    }
    // The braces build the TransferRequest as path, kind, direction.
    return RunCliTransfer({paths.front(), *kind, direction}, device, trace, stdout, stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    // The program name in argv[0] is left out, so arguments[0] is the command.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    if (arguments[0] == "--help") {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (arguments[0] == "--version") {
        std::printf("%s\n", std::string(kApplicationTitle).c_str());
        return kExitOk;
    }
    // The arguments after the command word, handed to the chosen command.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // "info" without files falls through to the final usage error, while the other commands check
    // their own arguments.
    if (arguments[0] == "info" && !rest.empty()) {
        return Info(rest);
    }
    if (arguments[0] == "calibrate") {
        return Calibrate(rest);
    }
    if (arguments[0] == "convert") {
        return Convert(rest);
    }
    if (arguments[0] == "stats") {
        return Stats(rest);
    }
    if (arguments[0] == "download" || arguments[0] == "upload") {
        return Transfer(arguments[0] == "download" ? TransferDirection::Download : TransferDirection::Upload,
                        rest);
    }
    return UsageError("unbekannter Befehl oder fehlende Dateien");
}
