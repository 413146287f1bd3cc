#include "core/files/pcx5_writer.h"

#include "core/base/atomic_file.h"
#include "core/files/pcx5_layout.h"
#include "core/files/pcx5_line_builder.h"
#include "core/files/save_failure.h"

namespace korvane {

namespace {

// One walk over the point list, writing the points of one kind.
enum class Pass { kTrack, kWaypoints, kRoutes };

struct WriterRules {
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
    return {{Pass::kTrack}, 1, false};
}

class PointFileWriter {
public:
    PointFileWriter(AtomicFileWriter& file, PointSelection selection, FileCoordForm form,
                    PointFileContext& context)
        : file_(file), selection_(selection), form_(form), context_(context) {
        line_.reserve(512);
    }

    void WriteHead() {
        WriteLine("");
        WriteLine(kPcx5SoftwareLine);
        WriteLine(kPcx5VersionLine);
        WriteLine("");
        WriteLine(kPcx5DatumHeader);
        line_.clear();
        AppendDatumLine(line_, context_.datum);
        WriteLine(line_);
        WriteLine("");
        WriteLine(kPcx5CoordSystemHeader);
        WriteLine(CoordSystemLine(form_));
    }

    // Pass `passIndex` of `passCount` over the list; each reports its share of the progress.
    void WritePass(Pass pass, int passIndex, int passCount, bool trackHeaderFirst) {
        const TPointList<TGpsPoint>& points = context_.model.PointList();
        const std::int64_t count = points.Count();
        const char kind = pass == Pass::kTrack ? kTrackPointKind : kWaypointKind;
        BeginPass(pass, trackHeaderFirst);
        std::int64_t index = 0;
        for (const TGpsPoint& point : points) {
            if (file_.Error() != 0) {
                return;
            }
            if (point.Kind == kind && selection_.Takes(point)) {
                WritePoint(pass, point);
            }
            context_.progress.Report({passIndex * count + index, passCount * count});
            ++index;
        }
    }

private:
    // Every line of a PCX5 file ends with CR LF.
    void WriteLine(std::string_view line) {
        file_.Write(line);
        file_.Write("\r\n");
    }

    void BeginPass(Pass pass, bool trackHeaderFirst) {
        if ((pass == Pass::kTrack && trackHeaderFirst) || pass == Pass::kWaypoints) {
            WriteLine("");
            WriteLine(pass == Pass::kTrack ? kPcx5TrackHeader : kPcx5WaypointHeader);
        }
        // The header just written heads the first segment too.
        firstSegmentHeaded_ = pass == Pass::kTrack && trackHeaderFirst;
    }

    void WritePoint(Pass pass, const TGpsPoint& point) {
        if (pass == Pass::kTrack && BeginsSegment(point.ObjectTag) && !firstSegmentHeaded_) {
            WriteLine("");
            WriteLine(kPcx5TrackHeader);
        }
        if (pass == Pass::kRoutes && point.RouteName.view() != routeName_.view()) {
            WriteRouteHeader(point.RouteName);
        }
        firstSegmentHeaded_ = false;
        line_.clear();
        if (pass == Pass::kTrack) {
            AppendTrackLine(line_, point, form_);
        } else {
            AppendWaypointLine(line_, point, form_);
        }
        WriteLine(line_);
    }

    void WriteRouteHeader(const FixedString<20>& routeName) {
        WriteLine("");
        line_.clear();
        AppendRouteLine(line_, routeNumber_, routeName);
        WriteLine(line_);
        WriteLine("");
        WriteLine(kPcx5WaypointHeader);
        routeName_ = routeName;
        ++routeNumber_;
    }

    AtomicFileWriter& file_;
    const PointSelection selection_;
    const FileCoordForm form_;
    PointFileContext& context_;
    std::string line_;
    bool firstSegmentHeaded_ = false;
    FixedString<20> routeName_;
    int routeNumber_ = 0;
};

} // namespace

bool WritePointFile(PointFileKind kind, const std::string& path, PointSelection selection, FileCoordForm form,
                    PointFileContext& context, const FileWriteOptions& options) {
    AtomicFileWriter file(path, options);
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
    if (const FileWriteResult problem = file.Commit()) {
        ShowSaveFailure(context.dialogs, *problem);
        return false;
    }
    return true;
}

} // namespace korvane
