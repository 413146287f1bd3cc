#include "core/files/pcx5_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/file_error_text.h"
#include "core/files/pcx5_layout.h"
#include "core/files/pcx5_line_parser.h"
#include "core/files/text_line_reader.h"
#include "core/geodesy/position_limits.h"
#include "core/messages/line_message_tally.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

struct ReaderRules {
    bool emptyLineBreaksTrack;
    bool takesTrackPoints;
    bool takesWaypoints;
    bool takesRouteNames;
    bool looksForSymbols;
    bool needsAPoint;
};

// Indexed by PointFileKind.
constexpr std::array<ReaderRules, 4> kReaderRules = {{
    // {empty line breaks the track, T, W, R, SYMBOL, needs a point}
    {true, true, false, false, false, false}, // track
    {false, false, true, false, true, false}, // waypoint
    {true, true, true, false, false, false},  // combined
    {false, false, true, true, false, true},  // route
}};

// One file's reading: the rules of its kind and what the lines so far have set.
class PointFileReader {
public:
    PointFileReader(PointFileKind kind, PointFileContext& context)
        : rules_(kReaderRules[static_cast<std::size_t>(kind)]), context_(context) {}

    // False when reading must stop (message 202 has been shown).
    bool TakeLine(std::string_view line) {
        if (line.empty()) {
            segmentStarts_ = segmentStarts_ || rules_.emptyLineBreaksTrack;
            return true;
        }
        switch (line.front()) {
        case kPcx5CoordSystemLine:
            form_ = CoordFormOfLine(line, form_);
            return true;
        case kPcx5DatumLine:
            if (line.find(context_.datum.Name.view()) == std::string_view::npos) {
                lineMessages_.Raise(kMsgWrongDatum);
            }
            return true;
        case kPcx5HeaderLine:
            carriesSymbols_ = carriesSymbols_ || (rules_.looksForSymbols &&
                                                  line.find(kPcx5SymbolColumn) != std::string_view::npos);
            return true;
        case kPcx5RouteLine:
            if (rules_.takesRouteNames) {
                routeName_ = RouteNameOfLine(line);
            }
            return true;
        case kPcx5TrackLine:
            return !rules_.takesTrackPoints || TakeTrackLine(line);
        case kPcx5WaypointLine:
            return !rules_.takesWaypoints || TakeWaypointLine(line);
        default:
            return true;
        }
    }

    // The messages of single lines so far, each told once with the count of its lines.
    void ShowLineMessages() { lineMessages_.ShowRaised(context_.dialogs); }

    // What the file as a whole gives, with the messages that follow it.
    bool Finish() {
        ShowLineMessages();
        if (skippedUnreadable_) {
            ShowMessageCode(context_.dialogs, kMsgInvalidFormat);
        }
        const bool ok = !rules_.needsAPoint || pointsTaken_ > 0;
        if (ok && carriesSymbols_) {
            ShowMessageCode(context_.dialogs, kMsgSymbolsLost);
        }
        return ok;
    }

private:
    bool TakeTrackLine(std::string_view line) {
        if (!form_) {
            skippedUnreadable_ = true;
            return true;
        }
        std::optional<TGpsPoint> point = ParseTrackLine(line, *form_);
        const int segmentDigit = segmentStarts_ ? kSegmentStart : kSegmentContinues;
        const Outcome outcome = Take(point, segmentDigit);
        if (outcome == Outcome::kTaken) {
            segmentStarts_ = false;
        }
        return outcome != Outcome::kStop;
    }

    bool TakeWaypointLine(std::string_view line) {
        if (!form_) {
            skippedUnreadable_ = true;
            return true;
        }
        std::optional<TGpsPoint> point = ParseWaypointLine(line, *form_);
        if (point) {
            point->RouteName = routeName_;
        }
        return Take(point, kSegmentStart) != Outcome::kStop;
    }

    enum class Outcome { kTaken, kSkipped, kStop };

    Outcome Take(std::optional<TGpsPoint>& point, int segmentDigit) {
        if (!point) {
            skippedUnreadable_ = true;
            return Outcome::kSkipped;
        }
        if (!CheckPosition(point->Lon, point->Lat)) {
            lineMessages_.Raise(kMsgOutOfRange);
            return Outcome::kSkipped;
        }
        DocumentModel& model = context_.model;
        point->ObjectTag = WithSegmentDigit(model.NextObjectId, segmentDigit);
        if (!model.AddPoint(*point)) {
            ShowLineMessages();
            ShowMessageCode(context_.dialogs, kMsgUnknownFileFormat);
            return Outcome::kStop;
        }
        const TGpsPoint& stored = model.PointList().Tail()->Item();
        model.DataExtent.Widen(stored.Lon, stored.Lat);
        ++pointsTaken_;
        return Outcome::kTaken;
    }

    const ReaderRules rules_;
    PointFileContext& context_;
    DeclaredCoordForm form_;
    bool segmentStarts_ = true; // the first track point starts a segment
    FixedString<20> routeName_;
    bool carriesSymbols_ = false;
    bool skippedUnreadable_ = false;
    int pointsTaken_ = 0;
    LineMessageTally lineMessages_;
};

} // namespace

bool ReadPointFile(PointFileKind kind, const std::string& path, PointFileContext& context) {
    TextLineReader file;
    if (file.Open(path) != 0) {
        ShowMessageCode(context.dialogs, kMsgCannotOpenFile);
        return false;
    }
    PointFileReader reader(kind, context);
    std::string_view line;
    while (file.NextLine(line)) {
        // A file that grows while it is read must not push the bar beyond its end.
        context.progress.Report({std::min(file.BytesConsumed(), file.FileSize()), file.FileSize()});
        if (!reader.TakeLine(line)) {
            return false;
        }
    }
    if (file.Error() != 0) {
        reader.ShowLineMessages();
        context.dialogs.ShowErrorText(ReadErrorText(path, file.Error()));
        return false;
    }
    return reader.Finish();
}

} // namespace korvane
