/*
 * Writes the points of a PointFileContext's model as a GPX document through an AtomicFileWriter,
 * which is created before anything is written and committed only after the closing tag.
 * WriteGpxFile picks the sequence of passes for the file kind. GpxFileWriter walks the whole point
 * list once per pass, builds each taken point's XML in one reused buffer and writes that buffer
 * out point by point. Flags kept between points record which <trk>, <trkseg> or <rte> is open, so
 * a group closes only when the next point starts another or the pass ends. Calls must run in
 * order: WriteHead, then WritePass once per pass, then WriteTail.
 */
#include "core/files/gpx_writer.h"

#include <array>
#include <span>
#include <string_view>

#include "core/base/atomic_file.h"
#include "core/base/cp1252.h"
#include "core/base/number_format.h"
#include "core/base/program_info.h"
#include "core/files/gpx_namespaces.h"
#include "core/files/gpx_time.h"
#include "core/files/save_failure.h"

namespace korvane {

namespace {

// AppendPointElement takes a prefix of this two longer than its element's indent; the deepest
// element, trkpt at six, takes all eight blanks.
constexpr std::string_view kIndentation = "        ";

// Positions have at least the nine decimals (a tenth of a millimetre) that GPX files commonly
// carry, and more where the stored value needs them to be read back exactly.
constexpr int kLeastDecimals = 9;

// One walk over the point list, writing one section of the file.
enum class Pass {
    kWaypoints,   // waypoints without a route name, as <wpt>
    kNamedRoutes, // waypoints with a route name, as route points
    kAllRoutes,   // every waypoint, as route points
    kTrack,       // the track points
};

// The arrays are static, so the returned span stays valid after the call; each keeps waypoints
// before routes before the track.
std::span<const Pass> PassesOf(PointFileKind content) {
    static constexpr std::array<Pass, 1> kTrack = {Pass::kTrack};
    static constexpr std::array<Pass, 2> kWaypoints = {Pass::kWaypoints, Pass::kNamedRoutes};
    static constexpr std::array<Pass, 3> kCombined = {Pass::kWaypoints, Pass::kNamedRoutes, Pass::kTrack};
    static constexpr std::array<Pass, 1> kRoutes = {Pass::kAllRoutes};
    switch (content) {
    case PointFileKind::kTrack:
        return kTrack;
    case PointFileKind::kWaypoint:
        return kWaypoints;
    case PointFileKind::kCombined:
        return kCombined;
    case PointFileKind::kRoute:
        return kRoutes;
    }
    // Reached only for a kind value that none of the cases names.
    return kCombined;
}

// A waypoint is taken by exactly one of kWaypoints and kNamedRoutes, so a waypoint or combined
// file writes it once. kAllRoutes takes every waypoint, and track points go only to kTrack.
bool Takes(Pass pass, const TGpsPoint& point) {
    switch (pass) {
    case Pass::kWaypoints:
        return point.Kind == kWaypointKind && point.RouteName.empty();
    case Pass::kNamedRoutes:
        return point.Kind == kWaypointKind && !point.RouteName.empty();
    case Pass::kAllRoutes:
        return point.Kind == kWaypointKind;
    case Pass::kTrack:
        return point.Kind == kTrackPointKind;
    }
    return false;
}

// A text of the points as XML character data: Windows-1252 turned into UTF-8, the blanks that
// pad PCX5 columns taken off the end, markup characters escaped. Control characters that XML
// cannot hold at all become "?"; tab, line feed and carriage return stay as references.
void AppendText(std::string& out, std::string_view cp1252) {
    // Only trailing blanks go, and before the conversion: "ABC   " becomes "ABC", while leading
    // and inner blanks stay.
    while (!cp1252.empty() && cp1252.back() == ' ') {
        cp1252.remove_suffix(1);
    }
    // Quotes are left as they are, since the text only goes into element content.
    for (const char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            // Bytes of multi-byte UTF-8 sequences are 0x80 or above as unsigned char, so they pass
            // unchanged; only the remaining C0 controls become "?".
            out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
            break;
        }
    }
}

// The callers test for emptiness before the trimming, so a text of blanks alone gives an empty
// element such as "<name></name>".
void AppendTextElement(std::string& out, std::string_view indent, std::string_view name,
                       std::string_view cp1252) {
    out += indent;
    out += '<';
    out += name;
    out += '>';
    AppendText(out, cp1252);
    out += "</";
    out += name;
    out += ">\n";
}

// Holds references to the file and the context, which must outlive it.
class GpxFileWriter {
public:
    GpxFileWriter(AtomicFileWriter& file, PointSelection selection, PointFileContext& context)
        : file_(file), selection_(selection), context_(context) {
        text_.reserve(1024);
    }

    void WriteHead() {
        // Assignment rather than appending, so whatever the buffer held before is dropped.
        text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"";
        text_ += kApplicationTitle;
        text_ += "\" xmlns=\"";
        text_ += kGpx11Namespace;
        text_ += "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"";
        text_ += kGpx11Namespace;
        text_ += ' ';
        text_ += kGpx11Namespace;
        text_ += "/gpx.xsd\">\n";
        file_.Write(text_);
    }

    void WriteTail() { file_.Write("</gpx>\n"); }

    // Pass `passIndex` of `passCount` over the list; each reports its share of the progress.
    void WritePass(Pass pass, int passIndex, int passCount) {
        // Progress counts every entry of every pass, taken or not. With 3 passes over 100 points,
        // entry 10 of the second pass reports 1*100+10 = 110 of 300.
        const TPointList<TGpsPoint>& points = context_.model.PointList();
        const std::int64_t count = points.Count();
        std::int64_t index = 0;
        for (const TGpsPoint& point : points) {
            // Stops at the first entry after a write error and leaves the group flags as they
            // stand.
            if (file_.Error() != 0) {
                return;
            }
            if (Takes(pass, point) && selection_.Takes(point)) {
                text_.clear();
                AppendPoint(pass, point);
                file_.Write(text_);
            }
            context_.progress.Report({passIndex * count + index, passCount * count});
            ++index;
        }
        // Closes whatever this pass left open, so the next pass starts with all three flags false.
        text_.clear();
        CloseOpenGroup();
        file_.Write(text_);
    }

private:
    void AppendPoint(Pass pass, const TGpsPoint& point) {
        if (pass == Pass::kTrack) {
            if (!trackOpen_) {
                text_ += "  <trk>\n";
                trackOpen_ = true;
            }
            // A segment is closed only when one is open, so the pass's first track point opens a
            // segment without an empty one before it.
            if (segmentOpen_ && BeginsSegment(point.ObjectTag)) {
                text_ += "    </trkseg>\n";
                segmentOpen_ = false;
            }
            if (!segmentOpen_) {
                text_ += "    <trkseg>\n";
                segmentOpen_ = true;
            }
            AppendPointElement("      ", "trkpt", point);
            return;
        }
        if (pass == Pass::kWaypoints) {
            AppendPointElement("  ", "wpt", point);
            return;
        }
        // A route starts at the first route point and at each change of name between consecutive
        // taken points. Names A, A, B, A give three routes, the second A-route separate from the
        // first.
        if (!routeOpen_ || point.RouteName.view() != routeName_.view()) {
            CloseOpenGroup();
            text_ += "  <rte>\n";
            // Only kAllRoutes can take unnamed waypoints; their route gets no <name>.
            if (!point.RouteName.empty()) {
                AppendTextElement(text_, "    ", "name", point.RouteName.view());
            }
            routeOpen_ = true;
            routeName_ = point.RouteName;
        }
        AppendPointElement("    ", "rtept", point);
    }

    // Ends the route or track that the last pass left open.
    void CloseOpenGroup() {
        if (routeOpen_) {
            text_ += "  </rte>\n";
            routeOpen_ = false;
        }
        if (segmentOpen_) {
            text_ += "    </trkseg>\n";
            segmentOpen_ = false;
        }
        if (trackOpen_) {
            text_ += "  </trk>\n";
            trackOpen_ = false;
        }
    }

    // Garmin's extension, which declares its namespace where it is used.
    void AppendProximity(std::string_view indent, double proximity) {
        text_ += indent;
        text_ += "<extensions>\n";
        text_ += indent;
        text_ += "  <gpxx:WaypointExtension xmlns:gpxx=\"";
        text_ += kGarminExtensionsNamespace;
        text_ += "\">\n";
        text_ += indent;
        text_ += "    <gpxx:Proximity>";
        // The distance is written with no decimals.
        AppendReal48Fixed(text_, proximity, 0);
        text_ += "</gpxx:Proximity>\n";
        text_ += indent;
        text_ += "  </gpxx:WaypointExtension>\n";
        text_ += indent;
        text_ += "</extensions>\n";
    }

    // The child elements in the order of the GPX schema: ele, time, name, cmt, extensions.
    void AppendPointElement(std::string_view indent, std::string_view element, const TGpsPoint& point) {
        text_ += indent;
        text_ += '<';
        text_ += element;
        text_ += " lat=\"";
        AppendReal48Fixed(text_, point.Lat, kLeastDecimals);
        text_ += "\" lon=\"";
        AppendReal48Fixed(text_, point.Lon, kLeastDecimals);
        text_ += "\">\n";
        // Child elements sit two blanks deeper than their parent element.
        const std::string_view inner = kIndentation.substr(0, indent.size() + 2);
        if (point.Alt != kMissingAltitude) {
            text_ += inner;
            text_ += "<ele>";
            AppendInteger(text_, point.Alt);
            text_ += "</ele>\n";
        }
        // A day count of 0 means no date. AppendGpxTime appends nothing when it refuses a value,
        // so cutting back to `start` also removes the indent and "<time>" written before it.
        if (point.DateTime != 0.0) {
            const std::size_t start = text_.size();
            text_ += inner;
            text_ += "<time>";
            if (AppendGpxTime(text_, point.DateTime)) {
                text_ += "</time>\n";
            } else {
                text_.resize(start);
            }
        }
        // Only waypoints carry a name, comment and proximity; a track point gets just ele and
        // time.
        if (point.Kind == kWaypointKind) {
            if (!point.Ident.empty()) {
                AppendTextElement(text_, inner, "name", point.Ident.view());
            }
            if (!point.Comment.empty()) {
                AppendTextElement(text_, inner, "cmt", point.Comment.view());
            }
            if (point.Proximity != 0.0) {
                AppendProximity(inner, point.Proximity);
            }
        }
        text_ += indent;
        text_ += "</";
        text_ += element;
        text_ += ">\n";
    }

    AtomicFileWriter& file_;
    // A copy of the selection, asked for each point alongside the pass.
    const PointSelection selection_;
    PointFileContext& context_;
    std::string text_;
    bool trackOpen_ = false;
    bool segmentOpen_ = false;
    bool routeOpen_ = false;
    // The name of the open route, compared with each next route point's name.
    FixedString<20> routeName_;
};

} // namespace

// Returns true only when both Create and Commit report no problem. A failure of either goes to
// ShowSaveFailure.
bool WriteGpxFile(PointFileKind content, const std::string& path, PointSelection selection,
                  PointFileContext& context, const FileWriteOptions& options) {
    AtomicFileWriter file(path, options);
    if (const FileWriteResult problem = file.Create()) {
        ShowSaveFailure(context.dialogs, *problem);
        return false;
    }
    GpxFileWriter writer(file, selection, context);
    writer.WriteHead();
    const std::span<const Pass> passes = PassesOf(content);
    // The index of the pass in its sequence places that pass's share in the progress report.
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        writer.WritePass(passes[pass], static_cast<int>(pass), static_cast<int>(passes.size()));
    }
    writer.WriteTail();
    if (const FileWriteResult problem = file.Commit()) {
        ShowSaveFailure(context.dialogs, *problem);
        return false;
    }
    return true;
}

} // namespace korvane
