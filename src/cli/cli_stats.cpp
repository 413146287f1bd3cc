/*
 * Implements the command-line "stats" command, which prints track figures per file or per segment
 * as German text or as one JSON array. Each path is read with ReadByExtension into a new model.
 * The points are turned into track samples, and TrackFigures are computed for the whole track or
 * for each segment. In text mode every entry is printed as soon as it is computed. In JSON mode
 * the objects are collected and written as one array after the last file, so `out` holds only JSON
 * and messages go to the other stream.
 */
#include "cli/cli_stats.h"

#include <optional>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/terminal_dialogs.h"
#include "core/analysis/figure_texts.h"
#include "core/analysis/track_data.h"
#include "core/analysis/track_figures.h"
#include "core/base/number_format.h"
#include "core/base/path_parts.h"

namespace korvane {

namespace {

// Speeds are computed in metres per second; multiplying by 3.6 gives km/h, so 2.5 m/s becomes 9
// km/h.
constexpr double kKilometresPerHour = 3.6; // per metre per second

// One track or segment and its figures.
struct NamedFigures {
    std::string name;
    TrackFigures figures;
};

void Write(std::FILE* out, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out);
}

// A JSON number with at most three decimals (millimetres, milliseconds), without trailing zeros.
std::string JsonNumber(double value) {
    std::string text = FormatFixed(value, 3);
    // Trailing zeros are cut, then a bare point. 12.500 becomes "12.5", 3.000 becomes "3." and
    // then "3", and 0.000 becomes "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string JsonNumber(const std::optional<double>& value, double factor = 1.0) {
    // A missing figure becomes JSON null rather than a number, and the factor converts units only
    // when a value is present.
    return value ? JsonNumber(*value * factor) : "null";
}

// File names are the system's bytes, taken to be UTF-8; quotes, backslashes and control
// characters are escaped.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            json += "\\u00";
            AppendInteger(json, static_cast<unsigned char>(c) / 16);
            json += "0123456789abcdef"[static_cast<unsigned char>(c) % 16];
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string JsonObject(const NamedFigures& entry) {
    const TrackFigures& f = entry.figures;
    std::string json = "{\"name\": " + JsonString(entry.name);
    const std::pair<std::string_view, std::string> fields[] = {
        {"points", JsonNumber(static_cast<double>(f.points))},
        {"segments", JsonNumber(static_cast<double>(f.segments))},
        {"length_m", JsonNumber(f.length)},
        {"duration_s", JsonNumber(f.duration)},
        {"moving_time_s", JsonNumber(f.movingTime)},
        {"avg_speed_kmh", JsonNumber(f.averageSpeed, kKilometresPerHour)},
        {"moving_speed_kmh", JsonNumber(f.movingSpeed, kKilometresPerHour)},
        {"max_speed_kmh", JsonNumber(f.maxSpeed, kKilometresPerHour)},
        {"ascent_m", JsonNumber(f.ascent)},
        {"descent_m", JsonNumber(f.descent)},
        {"min_elevation_m", JsonNumber(f.minElevation)},
        {"max_elevation_m", JsonNumber(f.maxElevation)},
    };
    for (const auto& [key, value] : fields) {
        json += ", \"";
        json += key;
        json += "\": ";
        json += value;
    }
    return json + '}';
}

void WriteText(std::FILE* out, const NamedFigures& entry) {
    Write(out, "Track: " + entry.name + '\n');
    const FigureUnits units{DistanceUnit::kKilometre, SpeedUnit::kKilometresPerHour};
    for (const FigureRow& row : FigureTable(entry.figures, std::nullopt, units)) {
        Write(out, std::string(row.caption) + ": " + row.whole + '\n');
    }
}

// The figures of the file's track, or of each of its segments.
std::vector<NamedFigures> FiguresOfFile(const std::string& path, const DocumentModel& model, bool segments) {
    TrackData track;
    // The samples are rebuilt from the model's whole point list.
    track.Update(CollectTrackSamples(model.PointList(), model.NextObjectId));
    const std::string name(PathFileName(path));
    if (!segments) {
        return {{name, ComputeTrackFigures(track.Samples(), track.Steps())}};
    }
    std::vector<NamedFigures> entries;
    // Segments are numbered from 1 in the order ComputeSegmentFigures returns them, for example
    // "walk.gpx, Segment 2".
    for (TrackFigures& figures : ComputeSegmentFigures(track.Samples(), track.Steps())) {
        std::string segmentName = name + ", Segment ";
        AppendInteger(segmentName, static_cast<std::int64_t>(entries.size()) + 1);
        entries.push_back({std::move(segmentName), figures});
    }
    return entries;
}

} // namespace

int RunStats(const std::vector<std::string>& paths, StatsOptions options, std::FILE* out,
             std::FILE* messages) {
    // In JSON mode even the messages that would go to `out` are sent to `messages`, so nothing but
    // the array reaches `out`.
    TerminalDialogs dialogs(options.json ? messages : out, messages);
    int status = kExitOk;
    std::vector<std::string> objects;
    for (const std::string& path : paths) {
        if (!options.json) {
            Write(out, "Datei: " + path + '\n');
        }
        DocumentModel model;
        const std::optional<FileRead> read = ReadByExtension(path, model, dialogs);
        // A file read only up to an error marks the status as failed but still gets figures from
        // what was read; an unread file is skipped.
        if (!read || !read->complete) {
            status = kExitFailed;
            if (!options.json) {
                Write(out, read ? "Ergebnis: nur bis zum Fehler gelesen\n" : "Ergebnis: nicht gelesen\n");
            }
            if (!read) {
                continue;
            }
        }
        for (const NamedFigures& entry : FiguresOfFile(path, model, options.segments)) {
            if (options.json) {
                objects.push_back(JsonObject(entry));
            } else {
                WriteText(out, entry);
            }
        }
    }
    if (options.json) {
        // Objects from all files share one array: "[" then each object on its own indented line,
        // separated by commas, then "]". With no objects the output is "[]".
        std::string list = "[";
        for (std::size_t i = 0; i < objects.size(); ++i) {
            list += i == 0 ? "\n  " : ",\n  ";
            list += objects[i];
        }
        Write(out, list + (objects.empty() ? "]\n" : "\n]\n"));
    }
    return status;
}

} // namespace korvane
