/*
 * Reads and writes the calibration file kept beside a bitmap under the same name ending in "INF".
 * The file holds six value lines (degrees per pixel on each axis, the pixel offsets of reference
 * point 1, and its longitude and latitude), then a datum line, then linked point-file lines and
 * reference-point lines in any mix. ReadCalibrationFile reads at most kMaxFileBytes, parses the
 * lines, checks the ranges and makes the links absolute; when any step fails it asks the user what
 * to do. CalibrationFileText writes the same layout, and WriteCalibrationFile replaces the file
 * with that text.
 */
#include "core/calibration/calibration_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <new>

#include "core/base/atomic_file.h"
#include "core/base/file_error_text.h"
#include "core/base/number_format.h"
#include "core/base/path_parts.h"
#include "core/base/real48.h"
#include "core/base/real_text.h"
#include "core/base/whole_number.h"
#include "core/geodesy/datum_record.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/map_object.h"

namespace korvane {

namespace {

// No more point files can be loaded than there are object ids.
constexpr std::size_t kMaxLinkedFiles = kLastObjectId / 10 + 1;
// The longest file Korvane writes is seven short lines and one path line per object.
constexpr std::size_t kMaxFileBytes = kMaxLinkedFiles * (kCalibrationLineCapacity + 2) + 1024;
// Written files end every line with CR LF; the reader accepts this as well as a plain LF.
constexpr std::string_view kLineEnd = "\r\n";

// Splits the bytes into lines ended by LF or CR LF; a last line without an ending counts, an
// ending at the very end starts no further line. Each line is cut to kCalibrationLineCapacity bytes.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }

    // For example, "a\r\nb" gives "a", then "b", and then AtEnd is true. A CR is stripped only
    // before an LF, so an unended last line keeps a trailing CR, which FirstWord treats as a
    // separator anyway.
    std::string_view Next() {
        const std::size_t newline = rest_.find('\n');
        std::string_view line = rest_.substr(0, newline);
        rest_.remove_prefix(newline == std::string_view::npos ? rest_.size() : newline + 1);
        if (newline != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // rest_ has already moved past the line ending, so cutting here drops the tail of a long
        // line without shifting the lines that follow.
        return line.substr(0, kCalibrationLineCapacity);
    }

private:
    std::string_view rest_;
};

bool IsSeparator(char c) {
    // Every control byte and the blank separate words; the unsigned cast keeps bytes of 0x80 and
    // above from counting as negative, so they belong to words.
    return static_cast<unsigned char>(c) <= ' ';
}

// The first word of a line: what the platform's number reading looks at. Leading blanks are
// skipped; the word ends at the next blank, and the rest of the line does not matter.
std::string_view FirstWord(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && IsSeparator(line[start])) {
        ++start;
    }
    std::size_t end = start;
    while (end < line.size() && !IsSeparator(line[end])) {
        ++end;
    }
    return line.substr(start, end - start);
}

std::optional<double> ReadRealLine(LineReader& lines) {
    if (lines.AtEnd()) {
        return std::nullopt;
    }
    // Only the first word is parsed, so any text after the number is ignored. A missing line, or a
    // word that is not a plain finite real, gives nothing.
    return ParseRealText(FirstWord(lines.Next()));
}

std::optional<std::int16_t> ReadOffsetLine(LineReader& lines) {
    if (lines.AtEnd()) {
        return std::nullopt;
    }
    std::string_view word = FirstWord(lines.Next());
    // from_chars accepts no leading '+', so it is dropped here; ParseWholeNumber then refuses
    // anything outside the int16 range, such as 40000.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    return ParseWholeNumber<std::int16_t>(word);
}

// A line of a reference point: nothing when the line is none, an empty point when its numbers
// do not read.
std::optional<std::optional<ControlPoint>> ReferencePointLine(std::string_view line) {
    // The outer optional tells whether this is a reference-point line at all, and the inner one
    // whether its four numbers read and lie in range. An empty inner value makes the whole file
    // fail.
    if (FirstWord(line) != kReferencePointKeyword) {
        return std::nullopt;
    }
    // Only separators can come before the first word, so this find lands on the keyword itself and
    // rest starts right after it.
    std::string_view rest = line.substr(line.find(kReferencePointKeyword) + kReferencePointKeyword.size());
    std::optional<double> values[4];
    for (std::optional<double>& value : values) {
        const std::string_view word = FirstWord(rest);
        value = ParseRealText(word);
        // Only separators precede the word within rest, so the cut moves past exactly that word.
        rest = rest.substr(rest.find(word) + word.size());
        if (!value || !std::isfinite(*value)) {
            return std::optional<ControlPoint>{};
        }
    }
    // The values are pixel x, pixel y, longitude and latitude, in the order ReferencePointText
    // writes them.
    if (std::fabs(*values[2]) > 180.0 || std::fabs(*values[3]) > 90.0) {
        return std::optional<ControlPoint>{};
    }
    return std::optional<ControlPoint>{ControlPoint{*values[0], *values[1], *values[2], *values[3]}};
}

std::string ReferencePointText(const ControlPoint& point) {
    // Pixels are written with 3 decimals and degrees with 10, separated by blanks, so that
    // ReferencePointLine can read the text back.
    return std::string(kReferencePointKeyword) + " " + FormatFixed(point.x, 3) + " " +
           FormatFixed(point.y, 3) + " " + FormatFixed(point.lon, 10) + " " + FormatFixed(point.lat, 10);
}

// The file names of the objects that have one: an object without a file of its own could never
// be loaded again from its name.
std::vector<std::string> LinkedFilesOf(const TObjectList& objects) {
    std::vector<std::string> links;
    for (const TMapObject& object : objects) {
        if (!object.Unnamed) {
            links.emplace_back(object.FileName);
        }
    }
    return links;
}

std::optional<std::string> ReadFilePrefix(const std::string& path) {
    std::error_code error;
    // Anything but a regular file (a directory, a pipe, a device) could block or never end.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream.is_open()) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // When the size cannot be read, the buffer takes the full limit. In either case no more than
    // kMaxFileBytes is read, and the rest of a larger file is never seen.
    std::string bytes(error ? kMaxFileBytes : std::min<std::uintmax_t>(size, kMaxFileBytes), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read sets only eof and fail, which are accepted here; gcount then trims the buffer
    // to the bytes that arrived.
    if (stream.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

} // namespace

std::string CalibrationFileName(std::string_view bitmapPath) {
    // The last three characters give way to "INF", so "map.bmp" becomes "map.INF"; a path shorter
    // than three characters gives just "INF".
    const std::size_t kept = bitmapPath.size() < 3 ? 0 : bitmapPath.size() - 3;
    return std::string(bitmapPath.substr(0, kept)) + "INF";
}

std::optional<CalibrationFileContents> ParseCalibrationFile(std::string_view bytes) {
    LineReader lines(bytes);
    const auto baseDegX = ReadRealLine(lines);
    const auto baseDegY = ReadRealLine(lines);
    const auto baseOffsetX = ReadOffsetLine(lines);
    const auto baseOffsetY = ReadOffsetLine(lines);
    const auto west = ReadRealLine(lines);
    const auto north = ReadRealLine(lines);
    // All six value lines are required, in this order; a missing or unreadable one rejects the
    // whole file.
    if (!baseDegX || !baseDegY || !baseOffsetX || !baseOffsetY || !west || !north) {
        return std::nullopt;
    }
    CalibrationFileContents contents;
    contents.calibration = {*baseDegX,    *baseDegY,          *baseOffsetX,
                            *baseOffsetY, RoundReal48(*west), RoundReal48(*north)};
    // The datum line is optional; without it, datumName keeps its default.
    if (!lines.AtEnd()) {
        contents.datumName = lines.Next();
    }
    // Reading stops once kMaxLinkedFiles links have been taken, so any later lines, reference
    // points included, are not read.
    while (!lines.AtEnd() && contents.linkedFiles.size() < kMaxLinkedFiles) {
        const std::string_view line = lines.Next();
        if (const std::optional<std::optional<ControlPoint>> point = ReferencePointLine(line)) {
            if (!*point) {
                return std::nullopt;
            }
            contents.referencePoints.push_back(**point);
        } else {
            contents.linkedFiles.emplace_back(line);
        }
    }
    return contents;
}

// Each scale must be nonzero and at most 360 (longitude) or 180 (latitude) degrees per pixel,
// whatever its sign. A NaN fails every comparison and is therefore refused.
bool IsUsableCalibration(const Calibration& calibration) {
    const double degX = std::fabs(calibration.BaseDegX);
    const double degY = std::fabs(calibration.BaseDegY);
    return degX > 0.0 && degX <= 360.0 && degY > 0.0 && degY <= 180.0 &&
           std::fabs(calibration.MapBoxWest) <= 180.0 && std::fabs(calibration.MapBoxNorth) <= 90.0;
}

std::optional<CalibrationFileRead> ReadValidCalibrationFile(std::string_view bitmapPath,
                                                            TDatumRecord& currentDatum) {
    std::optional<CalibrationFileContents> contents;
    // Only an allocation failure is caught, and it has a result of its own; a file that is
    // missing, not regular or unreadable simply gives no contents.
    try {
        if (const auto bytes = ReadFilePrefix(CalibrationFileName(bitmapPath))) {
            contents = ParseCalibrationFile(*bytes);
        }
    } catch (const std::bad_alloc&) {
        return CalibrationFileRead{CalibrationReadResult::OutOfMemory, {}, {}};
    }
    if (!contents) {
        return std::nullopt;
    }
    // The datum line names the datum the map was scaled in; Korvane knows only WGS 84.
    SetWgs84Datum(contents->datumName, currentDatum);
    // The datum has already been set by this point, so it changes even when the calibration is
    // then refused.
    if (!IsUsableCalibration(contents->calibration)) {
        return std::nullopt;
    }
    // Links written by hand or by older versions may be relative to the map's folder.
    const std::string bitmap = AbsolutePath(bitmapPath);
    for (std::string& link : contents->linkedFiles) {
        // Each link is resolved against the folder of the bitmap, whose path is made absolute
        // first.
        link = AbsolutePathFrom(PathDirectory(bitmap), link);
    }
    return CalibrationFileRead{CalibrationReadResult::Calibrated, contents->calibration,
                               std::move(contents->linkedFiles), std::move(contents->referencePoints)};
}

CalibrationReadResult AskWhatToDoWithoutCalibration(MessageBoxes& dialogs) {
    switch (ShowMessageCode(dialogs, kMsgNotCalibrated)) {
    // Yes scales the map now, No loads it uncalibrated, and any other answer cancels.
    case kButtonYes:
        return CalibrationReadResult::ScaleNow;
    case kButtonNo:
        return CalibrationReadResult::Uncalibrated;
    default:
        return CalibrationReadResult::Cancelled;
    }
}

CalibrationFileRead ReadCalibrationFile(std::string_view bitmapPath, MessageBoxes& dialogs,
                                        TDatumRecord& currentDatum) {
    // A valid file, or the out-of-memory result, returns without asking; every other failure leads
    // to the question.
    if (std::optional<CalibrationFileRead> read = ReadValidCalibrationFile(bitmapPath, currentDatum)) {
        return std::move(*read);
    }
    return {AskWhatToDoWithoutCalibration(dialogs), {}, {}};
}

std::string CalibrationFileText(const Calibration& calibration, std::string_view datumName,
                                std::span<const std::string> linkedFiles,
                                std::span<const ControlPoint> referencePoints) {
    std::string text;
    // The lines follow the order ParseCalibrationFile expects; links come before reference points,
    // and the reader accepts the two in any mix.
    AppendLine(text, FormatRealField23(calibration.BaseDegX));
    AppendLine(text, FormatRealField23(calibration.BaseDegY));
    // to_string writes the int16 offsets as plain signed integers, which ReadOffsetLine reads
    // back.
    AppendLine(text, std::to_string(calibration.BaseOffsetX));
    AppendLine(text, std::to_string(calibration.BaseOffsetY));
    AppendLine(text, FormatRealField23(calibration.MapBoxWest));
    AppendLine(text, FormatRealField23(calibration.MapBoxNorth));
    AppendLine(text, datumName);
    for (const std::string& link : linkedFiles) {
        AppendLine(text, link);
    }
    for (const ControlPoint& point : referencePoints) {
        AppendLine(text, ReferencePointText(point));
    }
    return text;
}

std::string CalibrationFileText(const Calibration& calibration, std::string_view datumName,
                                const TObjectList& objects, std::span<const ControlPoint> referencePoints) {
    return CalibrationFileText(calibration, datumName, LinkedFilesOf(objects), referencePoints);
}

bool WriteCalibrationFile(std::string_view bitmapPath, const Calibration& calibration,
                          std::string_view datumName, std::span<const std::string> linkedFiles,
                          std::span<const ControlPoint> referencePoints, MessageBoxes& messages) {
    // Both scales being zero is the state before any scaling; nothing is written and no message is
    // shown, and the function only returns false.
    if (calibration.BaseDegX == 0.0 && calibration.BaseDegY == 0.0) {
        return false;
    }
    const FileWriteResult problem =
        ReplaceFile(CalibrationFileName(bitmapPath),
                    CalibrationFileText(calibration, datumName, linkedFiles, referencePoints));
    // A FileWriteResult holds a problem only on failure; the user is then told why, and false is
    // returned.
    if (problem) {
        messages.ShowErrorText(FileWriteErrorText(*problem));
    }
    return !problem;
}

bool WriteCalibrationFile(std::string_view bitmapPath, const Calibration& calibration,
                          std::string_view datumName, const TObjectList& objects,
                          std::span<const ControlPoint> referencePoints, MessageBoxes& messages) {
    // The links come from the named objects only; unnamed objects are left out.
    return WriteCalibrationFile(bitmapPath, calibration, datumName, LinkedFilesOf(objects), referencePoints,
                                messages);
}

} // namespace korvane
