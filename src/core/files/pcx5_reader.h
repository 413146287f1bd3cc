#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/progress.h"
#include "core/files/point_file_context.h"
#include "core/files/point_file_kind.h"
#include "core/model/gps_point.h"

namespace korvane {

// How a reader cuts the point lines of a PCX5 file into fields.
enum class Pcx5Fields {
    // Blank-delimited fields after the fixed columns of Korvane's own layout, as files are
    // loaded: every "U" line sets the form (one in UTM makes the positions after it unreadable),
    // point lines before any "U" line have no readable position, and positions are made fit to
    // be saved again unchanged (FileLatToStore).
    kTokens,
    // Fields at the columns their names have in the header line right before the point lines
    // (ParsePointColumns), as an upload reads files of other programs too: only a "U" line right
    // after a header line sets the form, and one in another form than degrees, minutes or
    // seconds makes the whole file unreadable; positions are in degrees until a "U" line says
    // otherwise and are taken as they stand.
    kHeaderColumns,
};

// What a reader makes of the lines of a PCX5 file, handed over in file order by ReadPcx5Lines.
// Each call returns false to stop the reading.
class Pcx5LineSink {
public:
    virtual ~Pcx5LineSink() = default;
    virtual bool EmptyLine() = 0;
    virtual bool HeaderLine(std::string_view line) = 0;
    virtual bool DatumLine(std::string_view line) = 0;
    virtual bool RouteLine(std::string_view line) = 0;
    // A track point or waypoint line; nothing when it has no readable position (see
    // Pcx5Fields). A symbol only with kHeaderColumns, from a SYMBOL column.
    virtual bool TrackLine(const std::optional<TGpsPoint>& point) = 0;
    virtual bool WaypointLine(const std::optional<TGpsPoint>& point, std::optional<std::uint8_t> symbol) = 0;
};

enum class Pcx5ReadEnd {
    kComplete,       // every line was handed over
    kStopped,        // the sink stopped the reading
    kUnreadableForm, // kHeaderColumns: a "U" line in a form that cannot be read
    kCannotOpen,     // `error` says why
    kReadError,      // `error` says why
};

struct Pcx5Read {
    Pcx5ReadEnd end = Pcx5ReadEnd::kComplete;
    int error = 0;
};

// The one reader of PCX5 files: opens the file, reads it line by line (TextLineReader), reports
// the share of the file read after every line, keeps the coordinate form the "U" lines declare
// and hands every line of interest to the sink, point lines parsed by `fields`.
Pcx5Read ReadPcx5Lines(const std::string& path, Pcx5Fields fields, Pcx5LineSink& sink, Progress& progress);

// The readers of PCX5 point files, sinks of ReadPcx5Lines with kTokens. Each appends the points of one file
// to the document's point list as the points of the object about to be created (ObjectTag = NextObjectId,
// plus 1 where a point starts a segment; every waypoint starts one), widens DataExtent, reports the share of
// the file read after every line and shows its messages:
//   213  the file cannot be opened (result false)
//   200  a datum line without the current datum's name (reading goes on)
//   207  a position outside the valid range (the line is skipped)
//   202  the point list is full (reading stops, result false; the points so far stay)
// 200 and 207 are told once each, when reading ends, with the count of the further lines that
// raised them (LineMessageTally), before any other message that follows.
//   201  after the file, when data lines without a readable position were skipped: before
//        any "U" line, in the UTM form, or with a position field missing
//   264  after a waypoint file whose header names a SYMBOL column
// A read error after opening shows an error box naming the system's reason (result false).
//
// Which lines each reader takes:
//   track     empty (segment break), U, M, T
//   waypoint  U, M, H (for SYMBOL), W
//   combined  empty (segment break), U, M, T, W
//   route     U, M, R, W; false unless at least one route point was taken
bool ReadPointFile(PointFileKind kind, const std::string& path, PointFileContext& context);

} // namespace korvane
