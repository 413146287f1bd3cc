/*
 * Saves PCX5 point files. Pcx5LineWriter formats single lines in a given layout into one reused
 * buffer and writes each with CR LF. PointFileWriter decides their order: it walks the document's
 * point list once per pass, adding track headers at segment starts and route lines where the route
 * name changes. WritePointFile picks the passes for the file kind and runs them between
 * AtomicFileWriter's Create and Commit, reporting a failure of either through ShowSaveFailure.
 */
#include "core/files/pcx5_writer.h"

#include "core/base/atomic_file.h"
#include "core/files/pcx5_layout.h"
#include "core/files/pcx5_line_builder.h"
#include "core/files/save_failure.h"

namespace korvane {

Pcx5LineWriter::Pcx5LineWriter(AtomicFileWriter& file, const Pcx5Layout& layout, FileCoordForm form)
    : file_(file), layout_(layout), form_(form) {
    // One buffer serves every line, cleared before each, so its capacity is set once up front.
    line_.reserve(512);
}

void Pcx5LineWriter::WriteLine(std::string_view line) {
    file_.Write(line);
    file_.Write("\r\n");
}

void Pcx5LineWriter::WriteHead(const TDatumRecord& datum) {
    WriteLine("");
    WriteLine(kPcx5SoftwareLine);
    WriteLine(kPcx5VersionLine);
    WriteLine("");
    // Layouts without a blank after the datum header get the header without its last character.
    WriteLine(layout_.blankAfterDatum ? kPcx5DatumHeader
                                      : kPcx5DatumHeader.substr(0, kPcx5DatumHeader.size() - 1));
    line_.clear();
    AppendDatumLine(line_, datum, layout_);
    WriteLine(line_);
    WriteLine("");
    WriteLine(kPcx5CoordSystemHeader);
    WriteLine(CoordSystemLine(form_));
}

void Pcx5LineWriter::WriteTrackHeader() {
    WriteLine("");
    WriteLine(layout_.trackHeader);
}

void Pcx5LineWriter::WriteWaypointHeader(bool withSymbols) {
    WriteLine("");
    WriteLine(withSymbols ? kPcx5SymbolWaypointHeader : kPcx5WaypointHeader);
}

void Pcx5LineWriter::WriteRouteLine(int routeNumber, std::string_view routeName) {
    WriteLine("");
    line_.clear();
    AppendRouteLine(line_, routeNumber, routeName, layout_);
    WriteLine(line_);
}

void Pcx5LineWriter::WriteTrackPoint(const TGpsPoint& point) {
    line_.clear();
    AppendTrackLine(line_, point, form_, layout_);
    WriteLine(line_);
}

void Pcx5LineWriter::WriteWaypoint(const TGpsPoint& point, std::optional<std::uint8_t> symbol) {
    line_.clear();
    AppendWaypointLine(line_, point, form_, layout_, symbol);
    WriteLine(line_);
}

namespace {

// One walk over the point list, writing the points of one kind.
enum class Pass { kTrack, kWaypoints, kRoutes };

struct WriterRules {
    // Up to two passes, run in array order; only the first passCount entries are used.
    Pass passes[2];
    int passCount;
    bool trackHeaderFirst; // the combined file heads its track section even before a segment start
};

WriterRules RulesOf(PointFileKind kind) {
    switch (kind) {
    case PointFileKind::kTrack:
        return {{Pass::kTrack}, 1, false};
    case PointFileKind::kWaypoint:
        return {{Pass::kWaypoints}, 1, false};
    case PointFileKind::kCombined:
        return {{Pass::kTrack, Pass::kWaypoints}, 2, true};
    case PointFileKind::kRoute:
        return {{Pass::kRoutes}, 1, false};
    }
    // Reached only for a value outside the enum, which is then written as a track file.
    return {{Pass::kTrack}, 1, false};
}

// The points of the document in the layout of saved files, pass by pass.
class PointFileWriter {
public:
    PointFileWriter(AtomicFileWriter& file, PointSelection selection, FileCoordForm form,
                    PointFileContext& context)
        : lines_(file, kPcx5SavedLayout, form), file_(file), selection_(selection), context_(context) {}

    void WriteHead() { lines_.WriteHead(context_.datum); }

    // Pass `passIndex` of `passCount` over the list; each reports its share of the progress.
    void WritePass(Pass pass, int passIndex, int passCount, bool trackHeaderFirst) {
        const TPointList<TGpsPoint>& points = context_.model.PointList();
        const std::int64_t count = points.Count();
        // The route pass writes waypoint-kind points, because every route point is a waypoint.
        const char kind = pass == Pass::kTrack ? kTrackPointKind : kWaypointKind;
        BeginPass(pass, trackHeaderFirst);
        std::int64_t index = 0;
        for (const TGpsPoint& point : points) {
            // After a write error the rest of the pass is skipped; a later pass still writes its
            // header but stops at its first entry.
            if (file_.Error() != 0) {
                return;
            }
            if (point.Kind == kind && selection_.Takes(point)) {
                WritePoint(pass, point);
            }
            // Every entry counts toward progress, selected or not. Example: a combined file with
            // 10 points, second pass, index 3, reports 13 of 20.
            context_.progress.Report({passIndex * count + index, passCount * count});
            ++index;
        }
    }

private:
    void BeginPass(Pass pass, bool trackHeaderFirst) {
        if (pass == Pass::kTrack && trackHeaderFirst) {
            lines_.WriteTrackHeader();
        }
        if (pass == Pass::kWaypoints) {
            // Waypoint and combined files get their waypoint header before the first waypoint;
            // route files get one per route in WritePoint.
            lines_.WriteWaypointHeader(false);
        }
        // The header just written heads the first segment too.
        firstSegmentHeaded_ = pass == Pass::kTrack && trackHeaderFirst;
    }

    void WritePoint(Pass pass, const TGpsPoint& point) {
        // Each segment start gets its own header, except the first point right after the combined
        // file's up-front header, which already heads it.
        if (pass == Pass::kTrack && BeginsSegment(point.ObjectTag) && !firstSegmentHeaded_) {
            lines_.WriteTrackHeader();
        }
        // Routes are told apart only by name, so two routes of the same name in a row are written
        // as one; the numbers count 00, 01 and on in order of appearance.
        if (pass == Pass::kRoutes && point.RouteName.view() != routeName_.view()) {
            lines_.WriteRouteLine(routeNumber_, point.RouteName);
            lines_.WriteWaypointHeader(false);
            routeName_ = point.RouteName;
            ++routeNumber_;
        }
        // Any written point ends the effect of the up-front header, so later segment starts get
        // headers of their own.
        firstSegmentHeaded_ = false;
        if (pass == Pass::kTrack) {
            lines_.WriteTrackPoint(point);
        } else {
            lines_.WriteWaypoint(point);
        }
    }

    Pcx5LineWriter lines_;
    AtomicFileWriter& file_;
    const PointSelection selection_;
    PointFileContext& context_;
    bool firstSegmentHeaded_ = false;
    FixedString<20> routeName_;
    int routeNumber_ = 0;
};

} // namespace

bool WritePointFile(PointFileKind kind, const std::string& path, PointSelection selection, FileCoordForm form,
                    PointFileContext& context, const FileWriteOptions& options) {
    AtomicFileWriter file(path, options);
    // Nothing is written when creating fails.
    if (const FileWriteResult problem = file.Create()) {
        ShowSaveFailure(context.dialogs, *problem);
        return false;
    }
    PointFileWriter writer(file, selection, form, context);
    writer.WriteHead();
    const WriterRules rules = RulesOf(kind);
    for (int pass = 0; pass < rules.passCount; ++pass) {
        writer.WritePass(rules.passes[pass], pass, rules.passCount, rules.trackHeaderFirst);
    }
    // Commit decides success after all passes; a failure shows the reason and gives false.
    if (const FileWriteResult problem = file.Commit()) {
        ShowSaveFailure(context.dialogs, *problem);
        return false;
    }
    return true;
}

} // namespace korvane
