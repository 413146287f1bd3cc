#include "cli/cli_commands.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/terminal_dialogs.h"
#include "core/base/number_format.h"
#include "core/base/progress.h"
#include "core/files/file_operation.h"
#include "core/files/pcx5_reader.h"
#include "core/geodesy/datum_record.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/document_model.h"
#include "core/settings/settings_file.h"
#include "core/shell/save_as_conversion.h"

namespace korvane {

namespace {

std::string_view KindName(PointFileKind kind) {
    switch (kind) {
    case PointFileKind::kTrack:
        return "Trackdatei";
    case PointFileKind::kWaypoint:
        return "Waypointdatei";
    case PointFileKind::kCombined:
        return "Garmin-Datei (Tracks und Waypoints)";
    case PointFileKind::kRoute:
        return "Routendatei";
    }
    return "";
}

struct PointCounts {
    int trackPoints = 0;
    int segments = 0;
    int waypoints = 0;
    int routes = 0;
};

// Routes are counted as the route writer numbers them: at every change of the route name.
PointCounts CountPoints(const DocumentModel& model) {
    PointCounts counts;
    std::string_view routeName;
    for (const TGpsPoint& point : model.PointList()) {
        if (point.Kind == kTrackPointKind) {
            ++counts.trackPoints;
            counts.segments += BeginsSegment(point.ObjectTag) ? 1 : 0;
            continue;
        }
        ++counts.waypoints;
        if (point.RouteName.view() != routeName) {
            routeName = point.RouteName.view();
            ++counts.routes;
        }
    }
    return counts;
}

void PrintLine(std::FILE* out, std::string_view label, std::string_view value) {
    std::string line(label);
    line += ": ";
    line += value;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
}

void PrintCount(std::FILE* out, std::string_view label, int count) {
    std::string value;
    AppendInteger(value, count);
    PrintLine(out, label, value);
}

std::string ExtentText(const DocumentModel& model) {
    if (model.PointCount() == 0) {
        return "keine Punkte";
    }
    const MapExtent& extent = model.DataExtent;
    return "Breite " + FormatFixed(extent.MinLat, 6) + " bis " + FormatFixed(extent.MaxLat, 6) + ", Länge " +
           FormatFixed(extent.MinLon, 6) + " bis " + FormatFixed(extent.MaxLon, 6);
}

// Reads one file into `model` by its extension; false (with message 201) for an extension
// that names no point file.
bool ReadByExtension(const std::string& path, DocumentModel& model, Dialogs& dialogs) {
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    if (!kind) {
        ShowMessageCode(dialogs, kMsgInvalidFormat);
        return false;
    }
    const TDatumRecord datum = Wgs84DatumRecord();
    NullProgress progress;
    PointFileContext context{model, datum, dialogs, progress};
    return ReadPointFile(*kind, path, context);
}

} // namespace

int RunInfo(const std::vector<std::string>& paths, std::FILE* out) {
    TerminalDialogs dialogs(out);
    int status = kExitOk;
    for (const std::string& path : paths) {
        PrintLine(out, "Datei", path);
        DocumentModel model;
        if (!ReadByExtension(path, model, dialogs)) {
            PrintLine(out, "Ergebnis", "nicht gelesen");
            status = kExitFailed;
            continue;
        }
        const PointCounts counts = CountPoints(model);
        PrintLine(out, "Art", KindName(*PointFileKindOfPath(path)));
        PrintCount(out, "Trackpunkte", counts.trackPoints);
        PrintCount(out, "Segmente", counts.segments);
        PrintCount(out, "Waypoints", counts.waypoints);
        PrintCount(out, "Routen", counts.routes);
        PrintLine(out, "Ausdehnung", ExtentText(model));
    }
    return status;
}

int RunConvert(const std::string& inPath, const std::string& outPath, FileCoordForm form, std::FILE* out) {
    TerminalDialogs dialogs(out);
    DocumentModel model;
    if (!ReadByExtension(inPath, model, dialogs)) {
        return kExitFailed;
    }
    // The points change kind as saving under a new name changes them in the program: a track
    // written as a waypoint file becomes the waypoints "001", "002", …, waypoints written as a
    // track file become track points.
    TMapObject fields;
    fields.FileName = inPath;
    fields.ObjectKind = static_cast<MapObjectKind>(*PointFileKindOfPath(inPath));
    TMapObject& object = model.ObjectList.AppendObject(fields);
    std::string name = outPath;
    const SettingsFile builtInStyles{std::filesystem::path{}}; // styles matter only on screen
    if (ConvertForSave(name, object, model, builtInStyles, dialogs).answer != ConvertAnswer::GoOn) {
        return kExitFailed;
    }
    const TDatumRecord datum = Wgs84DatumRecord();
    NullProgress progress;
    PointFileContext context{model, datum, dialogs, progress};
    DirectFileOperationRunner runner(context);
    return SaveByExtension(outPath, PointSelection{}, form, runner) ? kExitOk : kExitFailed;
}

} // namespace korvane
