#include "core/gps/download_file.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_format.h"
#include "core/files/pcx5_layout.h"
#include "core/geodesy/file_date_time.h"

namespace korvane {

namespace {

// The datum lines of a download name WGS 84 whatever the map datum, and end without a blank.
constexpr std::string_view kDatumLine =
    "M  G WGS 84               103 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00";
constexpr std::string_view kDegreeLine = "U  LAT LON DEG";
constexpr std::string_view kTrackHeader = "H  LATITUDE    LONGITUDE    DATE      TIME     ALT    ;track";
constexpr std::string_view kSymbolWaypointHeader =
    "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION                              "
    "PROXIMITY     SYMBOL ;waypts";
constexpr std::string_view kNoAltitude = "-9999";
constexpr std::string_view kNoProximity = "0.00000e+00";

std::string_view WithoutTrailingBlank(std::string_view text) {
    return !text.empty() && text.back() == ' ' ? text.substr(0, text.size() - 1) : text;
}

// "+" for zero and above, "-" below, then the degrees with 7 decimals and at least
// `integerDigits` whole digits.
void AppendSignedDegrees(std::string& line, double degrees, int integerDigits) {
    line += degrees < 0 ? '-' : '+';
    AppendFixed(line, std::fabs(degrees), 7, integerDigits);
}

} // namespace

std::string PartialDownloadPath(std::string_view path) {
    constexpr std::string_view kPartial = "-teilweise";
    constexpr std::size_t kLongestName = 255;
    const std::size_t nameStart = path.rfind('/') + 1; // 0 without a directory
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < nameStart) {
        dot = path.size();
    }
    std::string_view stem = path.substr(nameStart, dot - nameStart);
    const std::string_view extension = path.substr(dot);
    const std::size_t room = kLongestName - std::min(kLongestName, kPartial.size() + extension.size());
    if (stem.size() > room) {
        stem = stem.substr(0, room);
        // Not in the middle of a UTF-8 character.
        while (!stem.empty() &&
               (static_cast<unsigned char>(path[nameStart + stem.size()]) & 0xC0U) == 0x80U) {
            stem.remove_suffix(1);
        }
    }
    std::string partial(path.substr(0, nameStart));
    partial += stem;
    partial += kPartial;
    partial += extension;
    return partial;
}

void DownloadFile::WriteLine(std::string_view line) {
    writer_.Write(line);
    writer_.Write("\r\n");
}

void DownloadFile::WriteHead() {
    WriteLine("");
    WriteLine(kPcx5SoftwareLine);
    WriteLine(kPcx5VersionLine);
    WriteLine("");
    WriteLine(WithoutTrailingBlank(kPcx5DatumHeader));
    WriteLine(kDatumLine);
    WriteLine("");
    WriteLine(kPcx5CoordSystemHeader);
    WriteLine(kDegreeLine);
}

void DownloadFile::AppendPosition(double latitude, double longitude) {
    AppendSignedDegrees(line_, latitude, 2);
    line_ += ' ';
    AppendSignedDegrees(line_, longitude, 3);
    line_ += ' ';
}

void DownloadFile::WriteTrackPoint(double latitude, double longitude, TDateTime time, bool newTrack) {
    if (newTrack) {
        WriteLine("");
        WriteLine(kTrackHeader);
    }
    line_ = "T  ";
    AppendPosition(latitude, longitude);
    AppendFileDateTimeText(line_, time);
    line_ += ' ';
    line_ += kNoAltitude;
    WriteLine(line_);
}

void DownloadFile::WriteWaypoint(const WaypointRecord& record, double latitude, double longitude) {
    if (waypointHeaderDue_) {
        waypointHeaderDue_ = false;
        WriteLine("");
        WriteLine(record.hasSymbol ? kSymbolWaypointHeader : kPcx5WaypointHeader);
    }
    line_ = "W  ";
    line_ += record.Ident();
    line_ += ' ';
    AppendPosition(latitude, longitude);
    AppendFileDateTimeText(line_, DateTimeFromReceiverSeconds(record.time));
    line_ += ' ';
    line_ += kNoAltitude;
    line_ += ' ';
    line_ += record.Comment();
    line_ += ' ';
    line_ += kNoProximity;
    if (record.hasSymbol) {
        line_ += "   ";
        AppendInteger(line_, record.symbol);
    }
    WriteLine(line_);
}

void DownloadFile::WriteRouteHeader(std::uint8_t routeNumber) {
    WriteLine("");
    line_ = "R  ";
    AppendInteger(line_, routeNumber, 2);
    WriteLine(line_);
    waypointHeaderDue_ = true;
}

} // namespace korvane
