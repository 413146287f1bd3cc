/*
 * Loads PCX5 point files. ReadPcx5Lines opens the file, reports progress after each line and hands
 * each line to a LineWalker, which tracks the declared coordinate form and the last header, parses
 * point lines and passes each line type to a Pcx5LineSink. ReadPointFile uses a PointFileReader as
 * that sink, set up by the kReaderRules row of the file kind, so one class serves track, waypoint,
 * combined and route files. The reader appends accepted points to the document model and tallies
 * per-line messages; Finish shows the file-wide messages and must run only after the whole file
 * was handed over.
 */
#include "core/files/pcx5_reader.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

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

// Per-kind switches: which line types are taken, whether an empty line breaks the track, whether a
// header's SYMBOL column is noticed and whether a file without any taken point fails.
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

// One file's loading: the rules of its kind and what the lines so far have set.
class PointFileReader final : public Pcx5LineSink {
public:
    // The rules row is picked by the enum's value, so PointFileKind (track 0 to route 3) and
    // kReaderRules must keep the same order.
    PointFileReader(PointFileKind kind, PointFileContext& context)
        : rules_(kReaderRules[static_cast<std::size_t>(kind)]), context_(context) {}

    bool EmptyLine() override {
        // Only sets the pending break and never clears it, so several empty lines in a row still
        // start just one segment, at the next taken track point.
        segmentStarts_ = segmentStarts_ || rules_.emptyLineBreaksTrack;
        return true;
    }

    bool HeaderLine(std::string_view line) override {
        // Sticky: one header naming SYMBOL anywhere in the file is enough for message 264 in
        // Finish, and only the waypoint kind looks.
        carriesSymbols_ = carriesSymbols_ ||
                          (rules_.looksForSymbols && line.find(kPcx5SymbolColumn) != std::string_view::npos);
        return true;
    }

    bool DatumLine(std::string_view line) override {
        // A substring test against the current datum's name; the message is only tallied here and
        // shown when reading ends.
        if (line.find(context_.datum.Name.view()) == std::string_view::npos) {
            lineMessages_.Raise(kMsgWrongDatum);
        }
        return true;
    }

    bool RouteLine(std::string_view line) override {
        if (rules_.takesRouteNames) {
            // Each R line replaces the name, and the waypoints after it carry it until the next R
            // line; other kinds ignore R lines, so their waypoints keep routeName_ as constructed.
            routeName_ = RouteNameOfLine(line);
        }
        return true;
    }

    // False when reading must stop (message 202 has been shown).
    bool TrackLine(const std::optional<TGpsPoint>& point) override {
        if (!rules_.takesTrackPoints) {
            return true;
        }
        // A point after an empty line, or the first taken point of the file, gets the digit that
        // marks a new segment.
        const int segmentDigit = segmentStarts_ ? kSegmentStart : kSegmentContinues;
        const Outcome outcome = Take(point, segmentDigit);
        if (outcome == Outcome::kTaken) {
            // Only a taken point uses up the pending break: when the first point after an empty
            // line is skipped, the next taken one starts the segment instead.
            segmentStarts_ = false;
        }
        return outcome != Outcome::kStop;
    }

    bool WaypointLine(const std::optional<TGpsPoint>& point, std::optional<std::uint8_t>) override {
        if (!rules_.takesWaypoints) {
            return true;
        }
        // A copy, because the sink gets the point as const; each waypoint is its own segment
        // start, so route points are told apart only by RouteName.
        std::optional<TGpsPoint> routePoint = point;
        if (routePoint) {
            routePoint->RouteName = routeName_;
        }
        return Take(routePoint, kSegmentStart) != Outcome::kStop;
    }

    // The messages of single lines so far, each told once with the count of its lines.
    void ShowLineMessages() { lineMessages_.ShowRaised(context_.dialogs); }

    // What the file as a whole gives, with the messages that follow it.
    bool Finish() {
        // Line messages come first, so 200 and 207 appear before 201 and 264.
        ShowLineMessages();
        if (skippedUnreadable_) {
            ShowMessageCode(context_.dialogs, kMsgInvalidFormat);
        }
        // Only the route kind needs a point, so an empty route file fails here, after its line
        // messages and 201 have been shown.
        const bool ok = !rules_.needsAPoint || pointsTaken_ > 0;
        if (ok && carriesSymbols_) {
            ShowMessageCode(context_.dialogs, kMsgSymbolsLost);
        }
        return ok;
    }

private:
    enum class Outcome { kTaken, kSkipped, kStop };

    // Decides a point's fate: a missing point marks the file for message 201, an out-of-range
    // position is tallied as 207 and dropped, and any other point gets the tag of the object about
    // to be created and is appended; taking it by value lets the tag be set on a local copy.
    Outcome Take(std::optional<TGpsPoint> point, int segmentDigit) {
        if (!point) {
            skippedUnreadable_ = true;
            return Outcome::kSkipped;
        }
        if (!CheckPosition(point->Lon, point->Lat)) {
            lineMessages_.Raise(kMsgOutOfRange);
            return Outcome::kSkipped;
        }
        DocumentModel& model = context_.model;
        // Every point of one file is tagged with the same NextObjectId; only the segment digit
        // differs, telling whether the point begins a segment.
        point->ObjectTag = WithSegmentDigit(model.NextObjectId, segmentDigit);
        if (!model.AddPoint(*point)) {
            // The tallied line messages are shown before 202, so the order of messages holds even
            // when reading stops.
            ShowLineMessages();
            ShowMessageCode(context_.dialogs, kMsgUnknownFileFormat);
            return Outcome::kStop;
        }
        // The extent is widened from the list's tail, the entry just added, rather than from the
        // local copy.
        const TGpsPoint& stored = model.PointList().Tail()->Item();
        model.DataExtent.Widen(stored.Lon, stored.Lat);
        ++pointsTaken_;
        return Outcome::kTaken;
    }

    const ReaderRules rules_;
    PointFileContext& context_;
    bool segmentStarts_ = true; // the first track point starts a segment
    FixedString<20> routeName_;
    bool carriesSymbols_ = false;
    bool skippedUnreadable_ = false;
    int pointsTaken_ = 0;
    LineMessageTally lineMessages_;
};

// The state of one file's lines: the form declared so far and, for kHeaderColumns, the columns
// of the last header line.
class LineWalker {
public:
    // Header-column files start out in degrees; token files have no readable form until a U line
    // declares one.
    LineWalker(Pcx5Fields fields, Pcx5LineSink& sink)
        : fields_(fields), sink_(sink),
          form_(fields == Pcx5Fields::kHeaderColumns ? DeclaredCoordForm(FileCoordForm::kDeg)
                                                     : std::nullopt) {}

    Pcx5ReadEnd Take(std::string_view line) {
        // afterHeader says whether the previous line was an H line; the member is updated for the
        // next line before anything else, so every return path keeps it right.
        const bool afterHeader =
            std::exchange(afterHeader_, !line.empty() && line.front() == kPcx5HeaderLine);
        if (line.empty()) {
            return Handed(sink_.EmptyLine());
        }
        switch (line.front()) {
        case kPcx5CoordSystemLine:
            if (fields_ == Pcx5Fields::kTokens) {
                // Every U line counts: one naming no form keeps the current one, and one in UTM
                // makes later positions unreadable.
                form_ = CoordFormOfLine(line, form_);
            } else if (afterHeader) {
                // Only a U line right after a header counts, and it must name a readable form
                // itself; anything else ends the whole read with kUnreadableForm, and a U line
                // elsewhere is ignored.
                form_ = CoordFormOfLine(line, std::nullopt);
                if (!form_) {
                    return Pcx5ReadEnd::kUnreadableForm;
                }
            }
            return Pcx5ReadEnd::kComplete;
        case kPcx5DatumLine:
            return Handed(sink_.DatumLine(line));
        case kPcx5HeaderLine:
            // Kept so the columns can be worked out when the next line turns out to be a point
            // line.
            header_.assign(line);
            return Handed(sink_.HeaderLine(line));
        case kPcx5RouteLine:
            return Handed(sink_.RouteLine(line));
        case kPcx5TrackLine:
            return Handed(sink_.TrackLine(Point(line, afterHeader, kTrackPointKind)));
        case kPcx5WaypointLine: {
            const std::optional<TGpsPoint> point = Point(line, afterHeader, kWaypointKind);
            const std::optional<std::uint8_t> symbol =
                fields_ == Pcx5Fields::kHeaderColumns ? SymbolOfColumns(line, columns_) : std::nullopt;
            return Handed(sink_.WaypointLine(point, symbol));
        }
        default:
            // Other line types are skipped without the sink hearing of them.
            return Pcx5ReadEnd::kComplete;
        }
    }

private:
    static Pcx5ReadEnd Handed(bool goOn) { return goOn ? Pcx5ReadEnd::kComplete : Pcx5ReadEnd::kStopped; }

    std::optional<TGpsPoint> Point(std::string_view line, bool afterHeader, char kind) {
        if (fields_ == Pcx5Fields::kTokens) {
            // Before any U line, or after a UTM one, the line is handed on as a point without
            // position, which the reader counts toward message 201.
            if (!form_) {
                return std::nullopt;
            }
            return kind == kTrackPointKind ? ParseTrackLine(line, *form_) : ParseWaypointLine(line, *form_);
        }
        // The header line right before the points says where their fields are.
        if (afterHeader) {
            // Columns are worked out only for the point line right after the header and are then
            // kept for the point lines below it.
            columns_ = ColumnsOfHeader(header_);
        }
        // form_ holds a value here: it starts in degrees, and a U line that empties it ends the
        // read first.
        TGpsPoint point = ParsePointColumns(line, columns_, *form_);
        point.Kind = kind;
        return point;
    }

    const Pcx5Fields fields_;
    Pcx5LineSink& sink_;
    DeclaredCoordForm form_;
    bool afterHeader_ = false;
    std::string header_;
    Pcx5Columns columns_;
};

} // namespace

Pcx5Read ReadPcx5Lines(const std::string& path, Pcx5Fields fields, Pcx5LineSink& sink, Progress& progress) {
    TextLineReader file;
    // The open error code goes back with kCannotOpen; for the other early ends the code is 0.
    if (const int error = file.Open(path); error != 0) {
        return {Pcx5ReadEnd::kCannotOpen, error};
    }
    LineWalker walker(fields, sink);
    std::string_view line;
    while (file.NextLine(line)) {
        // A file that grows while it is read must not push the bar beyond its end.
        progress.Report({std::min(file.BytesConsumed(), file.FileSize()), file.FileSize()});
        // Any end other than kComplete stops at once, and no further lines are read.
        if (const Pcx5ReadEnd end = walker.Take(line); end != Pcx5ReadEnd::kComplete) {
            return {end, 0};
        }
    }
    // The loop also ends on a read error, and the file's error code tells it apart from the end of
    // the file.
    if (file.Error() != 0) {
        return {Pcx5ReadEnd::kReadError, file.Error()};
    }
    return {};
}

bool ReadPointFile(PointFileKind kind, const std::string& path, PointFileContext& context) {
    PointFileReader reader(kind, context);
    const Pcx5Read read = ReadPcx5Lines(path, Pcx5Fields::kTokens, reader, context.progress);
    // kTokens never yields kUnreadableForm, and kStopped only follows message 202, already shown
    // in Take, so both just give false.
    switch (read.end) {
    case Pcx5ReadEnd::kComplete:
        return reader.Finish();
    case Pcx5ReadEnd::kCannotOpen:
        ShowMessageCode(context.dialogs, kMsgCannotOpenFile);
        return false;
    case Pcx5ReadEnd::kReadError:
        // Messages of the lines read before the error are shown before the error box.
        reader.ShowLineMessages();
        context.dialogs.ShowErrorText(ReadErrorText(path, read.error));
        return false;
    case Pcx5ReadEnd::kStopped:
    case Pcx5ReadEnd::kUnreadableForm:
        break;
    }
    return false;
}

} // namespace korvane
