/*
 * Reads a GPX file through expat and turns its waypoints, route points and track points into the
 * document's points. ReadGpxFile feeds the file block by block into expat's own buffer, and expat
 * calls the GpxParser handlers. The handlers keep a stack of the taken elements, pass over
 * anything not in kChildren with all it contains, gather each point's texts in a PendingPoint and
 * add the point to the model when its end tag closes. Fail and Stop keep only the first reason,
 * and once error_ is set every handler returns at once. After the loop the parser's error, point
 * count and losses become the one report, and its flags decide which kind of file the content
 * makes.
 */
#include "core/files/gpx_reader.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/cp1252.h"
#include "core/base/file_error_text.h"
#include "core/base/path_parts.h"
#include "core/base/real_text.h"
#include "core/base/regular_file_reader.h"
#include "core/base/rounding.h"
#include "core/files/gpx_namespaces.h"
#include "core/files/gpx_read_report.h"
#include "core/files/gpx_time.h"
#include "core/geodesy/position_limits.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

// Expat hands out names in a namespace as "namespace URI", this separator, "local name".
constexpr char kNamespaceSeparator = '\x01';

// The file goes to the parser in blocks of this size, and progress is reported after each.
constexpr std::size_t kBlockSize = 256 * 1024;

// No piece of markup in a GPX file comes near this size. Expat scans an unfinished piece again
// with every block, so a larger one would cost time by the square of its size.
constexpr std::int64_t kLongestMarkup = 8 * 1024 * 1024;

// Of an element's text the reader keeps this much; a field holds far less, and more only tells
// that the text was cut.
constexpr std::size_t kKeptTextLength = 1024;

// The elements the reader takes; everything else is passed over with all it contains.
enum class Element {
    // The root; it is pushed by hand once the first start tag checks out, and is never found
    // through the table.
    kGpx,
    kWpt,
    kRte,
    kRtept,
    kTrk,
    kTrkseg,
    kTrkpt,
    kName,
    kCmt,
    kDesc,
    kEle,
    kTime,
    kExtensions,
    kWaypointExtension, // Garmin's
    kProximity,         // Garmin's
};

// Where an element's name belongs: to GPX or to Garmin's extensions.
enum class Vocabulary { kGpx, kGarmin };

// One row of the table: an element of this vocabulary and local name, directly inside `parent`, is
// taken as `child`.
struct ChildName {
    Element parent;
    Vocabulary vocabulary;
    std::string_view name;
    Element child;
};

// The same local name can map under several parents, and End tells a route's <name> from a point's
// by the parent left on the stack. Track names, segment names, symbols and links have no row and
// so are skipped.
constexpr std::array<ChildName, 23> kChildren = {{
    {Element::kGpx, Vocabulary::kGpx, "wpt", Element::kWpt},
    {Element::kGpx, Vocabulary::kGpx, "rte", Element::kRte},
    {Element::kGpx, Vocabulary::kGpx, "trk", Element::kTrk},
    {Element::kRte, Vocabulary::kGpx, "name", Element::kName},
    {Element::kRte, Vocabulary::kGpx, "rtept", Element::kRtept},
    {Element::kTrk, Vocabulary::kGpx, "trkseg", Element::kTrkseg},
    {Element::kTrkseg, Vocabulary::kGpx, "trkpt", Element::kTrkpt},
    {Element::kWpt, Vocabulary::kGpx, "name", Element::kName},
    {Element::kWpt, Vocabulary::kGpx, "cmt", Element::kCmt},
    {Element::kWpt, Vocabulary::kGpx, "desc", Element::kDesc},
    {Element::kWpt, Vocabulary::kGpx, "ele", Element::kEle},
    {Element::kWpt, Vocabulary::kGpx, "time", Element::kTime},
    {Element::kWpt, Vocabulary::kGpx, "extensions", Element::kExtensions},
    {Element::kRtept, Vocabulary::kGpx, "name", Element::kName},
    {Element::kRtept, Vocabulary::kGpx, "cmt", Element::kCmt},
    {Element::kRtept, Vocabulary::kGpx, "desc", Element::kDesc},
    {Element::kRtept, Vocabulary::kGpx, "ele", Element::kEle},
    {Element::kRtept, Vocabulary::kGpx, "time", Element::kTime},
    {Element::kRtept, Vocabulary::kGpx, "extensions", Element::kExtensions},
    {Element::kTrkpt, Vocabulary::kGpx, "ele", Element::kEle},
    {Element::kTrkpt, Vocabulary::kGpx, "time", Element::kTime},
    {Element::kExtensions, Vocabulary::kGarmin, "WaypointExtension", Element::kWaypointExtension},
    {Element::kWaypointExtension, Vocabulary::kGarmin, "Proximity", Element::kProximity},
}};

// Linear search in which the first row matching parent, vocabulary and local name wins; e.g.
// (kWpt, kGpx, "ele") gives kEle, while (kTrk, kGpx, "name") gives nothing.
std::optional<Element> ChildOf(Element parent, Vocabulary vocabulary, std::string_view name) {
    for (const ChildName& entry : kChildren) {
        if (entry.parent == parent && entry.vocabulary == vocabulary && entry.name == name) {
            return entry.child;
        }
    }
    return std::nullopt;
}

// Only these elements collect character data in text_; text directly inside a point or container
// is dropped.
bool HoldsText(Element element) {
    return element == Element::kName || element == Element::kCmt || element == Element::kDesc ||
           element == Element::kEle || element == Element::kTime || element == Element::kProximity;
}

bool IsPoint(Element element) {
    return element == Element::kWpt || element == Element::kRtept || element == Element::kTrkpt;
}

// Names an element for messages by the first row that has it as child; kGpx is a child in no row
// and falls back to "gpx".
std::string_view ElementName(Element element) {
    for (const ChildName& entry : kChildren) {
        if (entry.child == element) {
            return entry.name;
        }
    }
    return "gpx";
}

// The four whitespace characters of XML.
bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number as XML Schema writes decimals and doubles ("-12.5", "+3", "4.1e2"), with the blanks
// around it that XML allows; nothing for anything else, infinities and NaN included.
std::optional<double> ParseNumber(std::string_view text) {
    return ParseRealText(Trimmed(text));
}

// The text of a value as a message quotes it: at most 40 bytes, whole UTF-8 characters.
std::string Quoted(std::string_view text) {
    text = Trimmed(text);
    // Example: in a 45-byte text whose byte 40 continues a two-byte character starting at byte 39,
    // length steps back to 39 so the character is not split, and the ellipsis marks that text was
    // left out.
    std::size_t length = std::min<std::size_t>(text.size(), 40);
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    std::string quoted = "\"";
    quoted += text.substr(0, length);
    quoted += length < text.size() ? "…\"" : "\"";
    return quoted;
}

// The texts of one point as they come, until its end tag.
struct PendingPoint {
    // Which of the three point elements this is; FinishPoint picks track or waypoint handling by
    // it.
    Element element = Element::kWpt;
    double lon = 0.0;
    double lat = 0.0;
    std::optional<std::string> name;
    // Present once <cmt> closed, even when empty; FinishPoint then uses it instead of desc.
    std::optional<std::string> cmt;
    std::optional<std::string> desc;
    // Stays kMissingAltitude unless an <ele> was read.
    std::int16_t alt = kMissingAltitude;
    TDateTime dateTime = 0.0;
    double proximity = 0.0;
};

class GpxParser {
public:
    // Registers this object as expat's user data so each static handler can reach it; the object
    // has to outlive parsing with `parser`.
    GpxParser(PointFileContext& context, XML_Parser parser) : context_(context), parser_(parser) {
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &GpxParser::OnStart, &GpxParser::OnEnd);
        XML_SetCharacterDataHandler(parser_, &GpxParser::OnText);
        XML_SetStartDoctypeDeclHandler(parser_, &GpxParser::OnDoctype);
        XML_SetCommentHandler(parser_, &GpxParser::OnComment);
        XML_SetProcessingInstructionHandler(parser_, &GpxParser::OnInstruction);
        XML_SetUnknownEncodingHandler(parser_, &GpxParser::OnUnknownEncoding, nullptr);
    }

    // Feeds the next `size` bytes (in the parser's buffer); false once reading has stopped.
    bool Feed(std::size_t size, bool last) {
        // A final call with nothing fed yet means the file had no bytes; it gets its own reason
        // rather than expat's one for a document without elements.
        if (last && fed_ == 0) {
            Fail("die Datei ist leer", 1);
            return false;
        }
        // Bytes handed to expat so far, on the same scale as expat's byte index used by MarkEvent.
        fed_ += static_cast<std::int64_t>(size);
        // A Stop from a handler also makes this call fail, which is why TakeParserError keeps a
        // reason already set.
        if (XML_ParseBuffer(parser_, static_cast<int>(size), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
            TakeParserError(last);
            return false;
        }
        // The gap counts every byte since the end of the last tag, comment or instruction,
        // character data included, because Text does not mark. E.g. after 9 MiB fed with the last
        // event ending at 512 KiB, the gap of 8.5 MiB exceeds 8 MiB and reading stops.
        if (fed_ - lastEventEnd_ > kLongestMarkup) {
            Fail("ein Stück Markup von mehreren Megabyte, wie es in keiner GPX-Datei vorkommt",
                 XML_GetCurrentLineNumber(parser_));
            return false;
        }
        return true;
    }

    // Expat's own input buffer for the next block; null when it cannot be allocated, which the
    // caller turns into FailForMemory.
    void* Buffer() { return XML_GetBuffer(parser_, static_cast<int>(kBlockSize)); }

    void FailForMemory() { Fail("der Speicher reicht nicht aus", XML_GetCurrentLineNumber(parser_)); }

    const std::optional<GpxReadError>& Error() const { return error_; }
    int PointsRead() const { return pointsRead_; }
    const GpxReadLosses& Losses() const { return losses_; }

    // Decided by which point elements were finished, whether or not the model took them. E.g. only
    // trkpt gives track, wpt and rtept together give waypoint, and trkpt with wpt gives combined.
    PointFileKind Content() const {
        if (sawTrackPoints_) {
            return sawWaypoints_ || sawRoutePoints_ ? PointFileKind::kCombined : PointFileKind::kTrack;
        }
        if (sawWaypoints_) {
            return PointFileKind::kWaypoint;
        }
        return sawRoutePoints_ ? PointFileKind::kRoute : PointFileKind::kCombined;
    }

private:
    // Static trampolines with expat's C signatures; each casts the user data back to the GpxParser
    // set in the constructor.
    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<GpxParser*>(self)->Start(name, attributes);
    }
    static void XMLCALL OnEnd(void* self, const XML_Char*) { static_cast<GpxParser*>(self)->End(); }
    static void XMLCALL OnText(void* self, const XML_Char* text, int length) {
        static_cast<GpxParser*>(self)->Text({text, static_cast<std::size_t>(length)});
    }
    static void XMLCALL OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        // GPX has no document type; refusing one keeps entity expansion out altogether.
        auto* parser = static_cast<GpxParser*>(self);
        parser->Stop("eine Dokumenttyp-Deklaration, die GPX-Dateien nicht haben",
                     XML_GetCurrentLineNumber(parser->parser_));
    }
    static void XMLCALL OnComment(void* self, const XML_Char*) { static_cast<GpxParser*>(self)->MarkEvent(); }
    static void XMLCALL OnInstruction(void* self, const XML_Char*, const XML_Char*) {
        static_cast<GpxParser*>(self)->MarkEvent();
    }
    // Files written on Windows may say so; expat knows only UTF-8, UTF-16, ISO-8859-1 and ASCII.
    static int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
        std::string upper(name);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Names are compared without regard to case by upper-casing them; any other unknown
        // encoding is refused, which expat reports as XML_ERROR_UNKNOWN_ENCODING.
        if (upper != "WINDOWS-1252" && upper != "CP1252") {
            return XML_STATUS_ERROR;
        }
        // Windows-1252 has one byte per character, so a full 256-entry map is enough and no
        // conversion callback is needed.
        for (int byte = 0; byte < 256; ++byte) {
            info->map[byte] = static_cast<int>(Cp1252CodePoint(static_cast<unsigned char>(byte)));
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    // Records the byte offset just past the current event; Feed measures the unfinished stretch
    // from here.
    void MarkEvent() { lastEventEnd_ = XML_GetCurrentByteIndex(parser_) + XML_GetCurrentByteCount(parser_); }

    void Start(const XML_Char* qualifiedName, const XML_Char** attributes) {
        // Marking comes before the other tests, so tags inside passed-over elements also count as
        // progress.
        MarkEvent();
        if (error_) {
            return;
        }
        // Inside a passed-over element only the depth is counted, so its nested end tags are
        // consumed without touching open_.
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return;
        }
        const std::string_view full(qualifiedName);
        // With namespace processing, expat gives "uri\x01local"; a name without the separator has
        // no namespace and gets an empty uri.
        const std::size_t separator = full.find(kNamespaceSeparator);
        const std::string_view uri = separator == std::string_view::npos ? "" : full.substr(0, separator);
        const std::string_view name = separator == std::string_view::npos ? full : full.substr(separator + 1);
        if (!rootSeen_) {
            rootSeen_ = true;
            // Only the first start tag is tested as the root; the namespace it uses, 1.1 or 1.0,
            // is kept, and every GPX child has to use the same one.
            if (name != "gpx" || (uri != kGpx11Namespace && uri != kGpx10Namespace)) {
                Stop(RootProblem(uri, name), XML_GetCurrentLineNumber(parser_));
                return;
            }
            namespace_ = uri;
            open_.push_back(Element::kGpx);
            return;
        }
        std::optional<Element> child;
        // An element of the other GPX version's namespace, or of any unknown namespace, finds no
        // child and is passed over.
        if (uri == namespace_) {
            child = ChildOf(open_.back(), Vocabulary::kGpx, name);
        } else if (uri == kGarminExtensionsNamespace) {
            child = ChildOf(open_.back(), Vocabulary::kGarmin, name);
        }
        if (!child) {
            skipDepth_ = 1;
            return;
        }
        open_.push_back(*child);
        // Each taken element starts with empty text, so text_ holds only the text of the innermost
        // text-holding element.
        text_.clear();
        textRunsOn_ = false;
        if (IsPoint(*child)) {
            BeginPoint(*child, attributes);
        } else if (*child == Element::kTrkseg) {
            // The next trkpt of this segment will be marked as a segment start.
            segmentStarts_ = true;
        } else if (*child == Element::kRte) {
            // A new route forgets the previous route's name, its runs-on flag and its cached
            // field.
            routeName_.clear();
            routeNameRunsOn_ = false;
            routeNameField_.reset();
        }
    }

    void End() {
        MarkEvent();
        if (error_) {
            return;
        }
        // The element that began the skipping closes at depth 1 and brings it back to 0; it was
        // never pushed, so open_ stays as it was.
        if (skipDepth_ > 0) {
            --skipDepth_;
            return;
        }
        // With nothing open there is nothing to close.
        if (open_.empty()) {
            return;
        }
        const Element element = open_.back();
        open_.pop_back();
        // The parent decides where a <name> belongs; the root has no parent and counts as kGpx.
        const Element parent = open_.empty() ? Element::kGpx : open_.back();
        switch (element) {
        case Element::kName:
            if (parent == Element::kRte) {
                // Clearing the cached field makes the route points after this name carry the new
                // one.
                routeName_ = Trimmed(text_);
                routeNameRunsOn_ = textRunsOn_;
                routeNameField_.reset();
            } else {
                // The runs-on flag goes with the name to FinishPoint, where it makes the name
                // count as cut.
                point_.name = Trimmed(text_);
                nameRunsOn_ = textRunsOn_;
            }
            break;
        case Element::kCmt:
            point_.cmt = Trimmed(text_);
            cmtRunsOn_ = textRunsOn_;
            break;
        case Element::kDesc:
            point_.desc = Trimmed(text_);
            descRunsOn_ = textRunsOn_;
            break;
        case Element::kEle:
            TakeAltitude();
            break;
        case Element::kTime:
            TakeTime();
            break;
        case Element::kProximity:
            TakeProximity();
            break;
        // A point is complete at its end tag; all its child texts have closed before it.
        case Element::kWpt:
        case Element::kRtept:
        case Element::kTrkpt:
            FinishPoint();
            break;
        default:
            break;
        }
    }

    void Text(std::string_view text) {
        if (error_ || skipDepth_ > 0 || open_.empty()) {
            return;
        }
        // Text inside points, routes or containers is only the whitespace between tags and is
        // dropped.
        if (!HoldsText(open_.back())) {
            return;
        }
        // Keeps at most kKeptTextLength bytes across all the chunks expat delivers. E.g. with 1000
        // bytes kept and a 50-byte chunk, room is 24, 24 bytes are appended, and the other 26
        // matter only if they are not all blanks.
        const std::size_t room = kKeptTextLength - std::min(text_.size(), kKeptTextLength);
        text_.append(text.substr(0, room));
        // Blanks after what was kept do not make it longer: the text is trimmed.
        if (text.size() > room) {
            textRunsOn_ = textRunsOn_ || !Trimmed(text.substr(room)).empty();
        }
    }

    // Example: <gpx> in an unknown namespace U reads "das äußerste Element ist <gpx> im Namensraum
    // U, nicht <gpx> im Namensraum …"; for another element name the uri is left out.
    static std::string RootProblem(std::string_view uri, std::string_view name) {
        std::string problem = "das äußerste Element ist <";
        problem += name;
        problem += '>';
        if (uri.empty()) {
            problem += " ohne Namensraum";
        } else if (name == "gpx") {
            problem += " im Namensraum ";
            problem += uri;
        }
        problem += ", nicht <gpx> im Namensraum ";
        problem += kGpx11Namespace;
        return problem;
    }

    void BeginPoint(Element element, const XML_Char** attributes) {
        // Resets everything from the previous point, so no value carries over from one point into
        // the next.
        point_ = PendingPoint{};
        point_.element = element;
        nameRunsOn_ = cmtRunsOn_ = descRunsOn_ = false;
        const XML_Char* latText = nullptr;
        const XML_Char* lonText = nullptr;
        // Expat passes attributes as name, value pairs ending in a null name; unprefixed
        // attributes have no namespace, so "lat" and "lon" compare directly.
        for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            const std::string_view key(attribute[0]);
            if (key == "lat") {
                latText = attribute[1];
            } else if (key == "lon") {
                lonText = attribute[1];
            }
        }
        const std::int64_t line = XML_GetCurrentLineNumber(parser_);
        std::string tag = "<";
        tag += ElementName(element);
        tag += '>';
        // When both are missing, the message names lat, the one tested first.
        if (latText == nullptr || lonText == nullptr) {
            Stop(tag + " ohne " + (latText == nullptr ? "lat" : "lon"), line);
            return;
        }
        const std::optional<double> lat = ParseNumber(latText);
        const std::optional<double> lon = ParseNumber(lonText);
        // The message quotes the first of lat and lon that failed; e.g. lat="abc" gives ""abc" ist
        // keine Zahl in lat von <wpt>".
        if (!lat || !lon) {
            Stop(Quoted(lat ? lonText : latText) + " ist keine Zahl in " + (lat ? "lon" : "lat") + " von " +
                     tag,
                 line);
            return;
        }
        point_.lat = *lat;
        point_.lon = *lon;
        // GPX allows the poles and the 180° meridian; the range test moves them in.
        if (std::fabs(*lat) > 90.0 || std::fabs(*lon) > 180.0 || !CheckPosition(point_.lon, point_.lat)) {
            // Once error_ is set, the point's End returns early and the point is never added.
            Stop("Koordinaten außerhalb des gültigen Bereichs (lat=" + Quoted(latText) +
                     ", lon=" + Quoted(lonText) + ")",
                 line);
        }
    }

    void TakeAltitude() {
        const std::optional<double> ele = ParseNumber(text_);
        // A text longer than what was kept cannot be a plain number, so it is refused like an
        // unreadable one.
        if (!ele || textRunsOn_) {
            Stop(Quoted(text_) + " ist keine Höhe in <ele>", XML_GetCurrentLineNumber(parser_));
            return;
        }
        // Rounds to whole metres with ties to even, then limits to 16 bits. E.g. 2.5 becomes 2,
        // and 40000 is stored at the upper limit and counted once.
        const std::int64_t metres = RoundHalfEven(*ele);
        point_.alt = ClampToInt16(metres);
        losses_.altitudesLimited += point_.alt != metres ? 1 : 0;
    }

    void TakeProximity() {
        const std::optional<double> proximity = ParseNumber(text_);
        if (!proximity || textRunsOn_) {
            Stop(Quoted(text_) + " ist keine Entfernung in <gpxx:Proximity>",
                 XML_GetCurrentLineNumber(parser_));
            return;
        }
        // Kept as given; only waypoints and route points carry it into the model.
        point_.proximity = *proximity;
    }

    void TakeTime() {
        // Text that ran on is refused without parsing it.
        const std::optional<TDateTime> time = textRunsOn_ ? std::nullopt : ParseGpxTime(Trimmed(text_));
        if (!time) {
            Stop(Quoted(text_) + " ist keine Zeitangabe in <time>", XML_GetCurrentLineNumber(parser_));
            return;
        }
        point_.dateTime = *time;
    }

    // A text of the file in a field of `Capacity` Windows-1252 characters, counting what is cut.
    template <std::size_t Capacity>
    FixedString<Capacity> FieldText(std::string_view utf8, bool runsOn, int& cutCount) {
        // The conversion counts characters without a Windows-1252 form in charactersReplaced. The
        // cut is judged on the converted length, e.g. an 11-character name in a 10-character field
        // counts once in namesCut.
        const std::string cp1252 = Utf8ToCp1252(utf8, losses_.charactersReplaced);
        cutCount += runsOn || cp1252.size() > Capacity ? 1 : 0;
        return FixedString<Capacity>(cp1252);
    }

    void FinishPoint() {
        TGpsPoint point;
        point.Lon = point_.lon;
        point.Lat = point_.lat;
        point.Alt = point_.alt;
        point.DateTime = point_.dateTime;
        // Waypoints and route points always start a segment; only track points can continue one.
        int segmentDigit = kSegmentStart;
        if (point_.element == Element::kTrkpt) {
            sawTrackPoints_ = true;
            point.Kind = kTrackPointKind;
            // The first trkpt after a trkseg start tag starts the segment, and every later one
            // continues it.
            segmentDigit = segmentStarts_ ? kSegmentStart : kSegmentContinues;
            segmentStarts_ = false;
        } else {
            // Name, comment and proximity go only to waypoints and route points; a track point
            // keeps none.
            point.Kind = kWaypointKind;
            if (point_.name) {
                point.Ident = FieldText<10>(*point_.name, nameRunsOn_, losses_.namesCut);
            }
            if (point_.cmt || point_.desc) {
                // cmt wins whenever it closed, even when empty; desc is used only without cmt, and
                // either one counts in descriptionsCut.
                const bool fromCmt = point_.cmt.has_value();
                point.Comment = FieldText<40>(fromCmt ? *point_.cmt : *point_.desc,
                                              fromCmt ? cmtRunsOn_ : descRunsOn_, losses_.descriptionsCut);
            }
            point.Proximity = point_.proximity;
            if (point_.element == Element::kRtept) {
                sawRoutePoints_ = true;
                point.RouteName = RouteName();
            } else {
                sawWaypoints_ = true;
            }
        }
        DocumentModel& model = context_.model;
        point.ObjectTag = WithSegmentDigit(model.NextObjectId, segmentDigit);
        // A point the model cannot take is counted and skipped, and reading goes on with the next
        // one.
        if (!model.AddPoint(point)) {
            ++losses_.pointsDropped;
            return;
        }
        // Widens the extent by the point as the list's tail holds it, which is the one just added.
        const TGpsPoint& stored = model.PointList().Tail()->Item();
        model.DataExtent.Widen(stored.Lon, stored.Lat);
        ++pointsRead_;
    }

    // The route's name as its points carry it, made once per route (and counted as cut once).
    FixedString<20> RouteName() {
        // Converted at the route's first point only, so a cut route name counts once however many
        // points share it.
        if (!routeNameField_) {
            routeNameField_ = FieldText<20>(routeName_, routeNameRunsOn_, losses_.namesCut);
        }
        return *routeNameField_;
    }

    // Reading ends at `line` for `reason`; the first reason is the one told.
    void Fail(std::string reason, std::int64_t line) {
        // Later failures keep the first reason and line.
        if (!error_) {
            error_ = GpxReadError{line, std::move(reason)};
        }
    }

    // As Fail, from inside a handler of the parser, which then stops at once.
    void Stop(std::string reason, std::int64_t line) {
        Fail(std::move(reason), line);
        // Stops expat from inside a handler with no resuming; XML_ParseBuffer then fails, and
        // TakeParserError keeps the reason set here.
        XML_StopParser(parser_, XML_FALSE);
    }

    void TakeParserError(bool last) {
        if (error_) {
            return; // stopped by the reader itself
        }
        const XML_Error code = XML_GetErrorCode(parser_);
        error_ = GpxReadError{static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser_)),
                              ParserProblem(code, last)};
    }

    static std::string ParserProblem(XML_Error code, bool last) {
        switch (code) {
        case XML_ERROR_NO_MEMORY:
            return "der Speicher reicht nicht aus";
        case XML_ERROR_NO_ELEMENTS:
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_PARTIAL_CHAR:
        case XML_ERROR_UNCLOSED_CDATA_SECTION:
            // Whether an unfinished token means a cut-off file depends on whether the final block
            // was being parsed.
            return last ? "die Datei endet vorzeitig, sie ist wohl abgeschnitten"
                        : "das XML ist fehlerhaft (ein Element ist nicht abgeschlossen)";
        case XML_ERROR_INVALID_TOKEN:
            return "ein Zeichen, das im XML an dieser Stelle nicht stehen darf";
        case XML_ERROR_TAG_MISMATCH:
            return "ein Endtag passt nicht zum offenen Element";
        case XML_ERROR_DUPLICATE_ATTRIBUTE:
            return "ein Attribut steht doppelt in einem Element";
        case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
            return "nach dem Ende des GPX-Elements folgt noch Inhalt";
        case XML_ERROR_UNDEFINED_ENTITY:
            return "eine unbekannte Entität (&...;)";
        case XML_ERROR_BAD_CHAR_REF:
            return "ein Zeichenverweis (&#...;) auf ein unzulässiges Zeichen";
        case XML_ERROR_UNKNOWN_ENCODING:
            return "eine Zeichenkodierung, die Korvane nicht kennt (erwartet UTF-8)";
        case XML_ERROR_INCORRECT_ENCODING:
            return "die Bytes passen nicht zur angegebenen Zeichenkodierung";
        case XML_ERROR_UNBOUND_PREFIX:
            return "ein Namensraum-Präfix ohne Deklaration";
        case XML_ERROR_MISPLACED_XML_PI:
            return "die XML-Deklaration steht nicht am Anfang der Datei";
        default:
            return "das XML ist fehlerhaft";
        }
    }

    // The model the points go to, and the dialogs and progress used by ReadGpxFile.
    PointFileContext& context_;
    XML_Parser parser_;
    // Set once by Fail; handlers test it first and do nothing once it is set.
    std::optional<GpxReadError> error_;
    GpxReadLosses losses_;
    int pointsRead_ = 0;
    // The gap between these two is the measure for kLongestMarkup.
    std::int64_t fed_ = 0;
    std::int64_t lastEventEnd_ = 0;

    bool rootSeen_ = false;
    // The GPX namespace of the root, which every taken GPX child has to share.
    std::string namespace_;
    std::vector<Element> open_; // the elements taken that are open, the root first
    int skipDepth_ = 0;         // > 0 inside an element passed over

    std::string text_;
    bool textRunsOn_ = false; // the text went on beyond what was kept
    PendingPoint point_;
    bool nameRunsOn_ = false;
    bool cmtRunsOn_ = false;
    bool descRunsOn_ = false;
    // True from a trkseg start tag until its first track point is finished.
    bool segmentStarts_ = true;
    std::string routeName_;
    bool routeNameRunsOn_ = false;
    // The route's name converted to its field, made lazily by RouteName.
    std::optional<FixedString<20>> routeNameField_;

    // Which point elements were finished; Content decides the file's kind from these alone.
    bool sawTrackPoints_ = false;
    bool sawWaypoints_ = false;
    bool sawRoutePoints_ = false;
};

// Lets unique_ptr free the expat parser on every return from ReadGpxFile.
struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

} // namespace

GpxRead ReadGpxFile(const std::string& path, PointFileContext& context) {
    RegularFileReader file;
    // A file that cannot be opened shows a fixed message and returns the default result, in which
    // ok is false.
    if (file.Open(path) != 0) {
        ShowMessageCode(context.dialogs, kMsgCannotOpenFile);
        return {};
    }
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> expat(
        XML_ParserCreateNS(nullptr, kNamespaceSeparator));
    if (!expat) {
        // A parser that cannot be created is shown as an unknown file format.
        ShowMessageCode(context.dialogs, kMsgUnknownFileFormat);
        return {};
    }
    // Declared after `expat`, so it is destroyed before the parser it registered with.
    GpxParser parser(context, expat.get());
    std::int64_t read = 0;
    for (;;) {
        // Each block is read straight into expat's buffer rather than into a separate one.
        void* buffer = parser.Buffer();
        if (buffer == nullptr) {
            parser.FailForMemory();
            break;
        }
        const std::size_t count = file.Read(static_cast<char*>(buffer), kBlockSize);
        // On a read error only the system's reason is shown, with no GPX report, and the result is
        // the default one.
        if (file.Error() != 0) {
            context.dialogs.ShowErrorText(ReadErrorText(path, file.Error()));
            return {};
        }
        read += static_cast<std::int64_t>(count);
        // A file that grows while it is read must not push the bar beyond its end.
        context.progress.Report({std::min(read, file.Size()), file.Size()});
        // A zero count means the end of the file. It is fed as the final, empty block so expat can
        // check that the document closed, and the loop then ends either way.
        if (!parser.Feed(count, count == 0) || count == 0) {
            break;
        }
    }
    const std::optional<std::string> report =
        GpxReadReportText(PathFileName(path), parser.Error(), parser.PointsRead(), parser.Losses());
    if (report) {
        context.dialogs.ShowWarningText(*report);
    }
    return {!parser.Error() || parser.PointsRead() > 0, !parser.Error(), parser.Content()};
}

} // namespace korvane
