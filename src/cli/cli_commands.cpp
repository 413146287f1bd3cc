/*
 * Implements the command-line "info" and "convert" commands on top of the program's file readers
 * and writers. ReadByExtension is the shared entry: it picks the GPX reader or a point-file reader
 * from the path and fills a fresh DocumentModel, reporting problems through the given Dialogs.
 * RunInfo calls it once per file with a new model each time, then counts points and prints German
 * label–value lines. RunConvert reads one file, registers it as an object in the model, lets the
 * save-as conversion change its kind, and writes it out with a direct file runner. Both set their
 * exit status from whether reading was complete and whether writing succeeded.
 */
#include "cli/cli_commands.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/terminal_dialogs.h"
#include "core/base/number_format.h"
#include "core/base/progress.h"
#include "core/files/file_operation.h"
#include "core/files/gpx_reader.h"
#include "core/files/pcx5_reader.h"
#include "core/geodesy/datum_record.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/document_model.h"
#include "core/settings/settings_file.h"
#include "core/shell/save_as_conversion.h"

namespace korvane {

namespace {

// What a GPX file holds, by the kind of file its content makes.
std::string_view GpxKindName(PointFileKind content) {
    switch (content) {
    case PointFileKind::kTrack:
        return "GPX-Datei mit Tracks";
    case PointFileKind::kWaypoint:
        return "GPX-Datei mit Waypoints";
    case PointFileKind::kCombined:
        return "GPX-Datei mit Tracks und Waypoints";
    case PointFileKind::kRoute:
        return "GPX-Datei mit Routen";
    }
    // Reached only for a value outside the four listed kinds, which then prints as an empty kind.
    return "";
}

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
    // Without this check an empty model would print whatever DataExtent holds, which stands for no
    // points.
    if (model.PointCount() == 0) {
        return "keine Punkte";
    }
    const MapExtent& extent = model.DataExtent;
    return "Breite " + FormatFixed(extent.MinLat, 6) + " bis " + FormatFixed(extent.MaxLat, 6) + ", Länge " +
           FormatFixed(extent.MinLon, 6) + " bis " + FormatFixed(extent.MaxLon, 6);
}

} // namespace

std::optional<FileRead> ReadByExtension(const std::string& path, DocumentModel& model, Dialogs& dialogs) {
    // Every file is read in the WGS 84 datum, with no progress shown.
    const TDatumRecord datum = Wgs84DatumRecord();
    NullProgress progress;
    PointFileContext context{model, datum, dialogs, progress};
    // GPX is recognised before the other kinds because its kind comes from its content, not from
    // its extension.
    if (IsGpxPath(path)) {
        const GpxRead read = ReadGpxFile(path, context);
        return read.ok ? std::optional<FileRead>({read.content, read.complete}) : std::nullopt;
    }
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    if (!kind) {
        ShowMessageCode(dialogs, kMsgInvalidFormat);
        return std::nullopt;
    }
    // A point file read without error is always complete here; only the GPX reader reports partial
    // reads.
    return ReadPointFile(*kind, path, context) ? std::optional<FileRead>({*kind, true}) : std::nullopt;
}

int RunInfo(const std::vector<std::string>& paths, std::FILE* out, std::FILE* errors) {
    TerminalDialogs dialogs(out, errors);
    int status = kExitOk;
    // Each file gets its own model, so counts never mix. One failed file sets the status but does
    // not stop the later files.
    for (const std::string& path : paths) {
        PrintLine(out, "Datei", path);
        DocumentModel model;
        const std::optional<FileRead> read = ReadByExtension(path, model, dialogs);
        if (!read) {
            PrintLine(out, "Ergebnis", "nicht gelesen");
            status = kExitFailed;
            continue;
        }
        // An incomplete file still gets its counts and extent, taken from what was read before the
        // error.
        if (!read->complete) {
            PrintLine(out, "Ergebnis", "nur bis zum Fehler gelesen");
            status = kExitFailed;
        }
        const PointCounts counts = CountPoints(model);
        PrintLine(out, "Art", IsGpxPath(path) ? GpxKindName(read->kind) : KindName(read->kind));
        PrintCount(out, "Trackpunkte", counts.trackPoints);
        PrintCount(out, "Segmente", counts.segments);
        PrintCount(out, "Waypoints", counts.waypoints);
        PrintCount(out, "Routen", counts.routes);
        PrintLine(out, "Ausdehnung", ExtentText(model));
    }
    return status;
}

int RunConvert(const std::string& inPath, const std::string& outPath, FileCoordForm form, std::FILE* out,
               std::FILE* errors) {
    TerminalDialogs dialogs(out, errors);
    DocumentModel model;
    const std::optional<FileRead> read = ReadByExtension(inPath, model, dialogs);
    if (!read) {
        return kExitFailed;
    }
    // The points change kind as saving under a new name changes them in the program: a track
    // written as a waypoint file becomes the waypoints "001", "002", …, waypoints written as a
    // track file become track points.
    TMapObject fields;
    fields.FileName = inPath;
    // The object records the input's kind and file name, so that ConvertForSave can decide how the
    // points must change for the output's extension.
    fields.ObjectKind = static_cast<MapObjectKind>(read->kind);
    TMapObject& object = model.ObjectList.AppendObject(fields);
    std::string name = outPath;
    const SettingsFile builtInStyles{std::filesystem::path{}}; // styles matter only on screen
    // ConvertForSave may rename or re-kind the object, or it may be refused; any answer other than
    // GoOn ends the command before anything is written.
    if (ConvertForSave(name, object, model, builtInStyles, dialogs).answer != ConvertAnswer::GoOn) {
        return kExitFailed;
    }
    const TDatumRecord datum = Wgs84DatumRecord();
    NullProgress progress;
    PointFileContext context{model, datum, dialogs, progress};
    DirectFileOperationRunner runner(context);
    // The object's kind is read after the conversion, so the writer uses the converted kind. An
    // empty PointSelection is passed, and inPath is handed over as well.
    const bool written = SaveByExtension(outPath, PointSelection{}, form,
                                         static_cast<PointFileKind>(object.ObjectKind), runner, {inPath});
    // What was read before a stop is written all the same, as the message said.
    return written && read->complete ? kExitOk : kExitFailed;
}

} // namespace korvane
