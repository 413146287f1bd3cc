/*
 * Builds the side name for a cut-short download and writes PCX5 download files, with the line
 * writer writing through the atomic writer it is built on. Create and WriteHead come first, then
 * the records, then Commit or CommitPartial.
 */
#include "core/gps/download_file.h"

#include <algorithm>
#include <optional>

#include "core/geodesy/datum_record.h"

namespace korvane {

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
    // Room left for the stem: with ".TRK" it is 255 - (10 + 4) = 241; std::min keeps an extension
    // longer than 245 bytes from wrapping the unsigned subtraction, and gives 0.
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

// writer_ is declared before lines_, so it is built first and lines_ receives a writer that
// already exists.
DownloadFile::DownloadFile(const std::string& path)
    : writer_(path, {.keepBackup = true}), lines_(writer_, kPcx5DownloadLayout, FileCoordForm::kDeg) {}

// A download names WGS 84 whatever the map datum.
void DownloadFile::WriteHead() {
    lines_.WriteHead(Wgs84DatumRecord());
}

void DownloadFile::WriteTrackPoint(double latitude, double longitude, TDateTime time, bool newTrack) {
    if (newTrack) {
        lines_.WriteTrackHeader();
    }
    TGpsPoint point;
    point.Lat = latitude;
    point.Lon = longitude;
    point.DateTime = time;
    point.Alt = kMissingAltitude;
    lines_.WriteTrackPoint(point);
}

void DownloadFile::WriteWaypoint(const WaypointRecord& record, double latitude, double longitude) {
    // Cleared after the first waypoint and set again by WriteRouteHeader, so each group of
    // waypoints gets one header.
    if (waypointHeaderDue_) {
        waypointHeaderDue_ = false;
        lines_.WriteWaypointHeader(record.hasSymbol);
    }
    TGpsPoint point;
    point.Kind = kWaypointKind;
    point.Ident = record.Ident();
    point.Lat = latitude;
    point.Lon = longitude;
    point.DateTime = DateTimeFromReceiverSeconds(record.time);
    point.Alt = kMissingAltitude;
    point.Comment = record.Comment();
    lines_.WriteWaypoint(point, record.hasSymbol ? std::optional<std::uint8_t>(record.symbol) : std::nullopt);
}

void DownloadFile::WriteRouteHeader(std::uint8_t routeNumber) {
    lines_.WriteRouteLine(routeNumber, {});
    waypointHeaderDue_ = true;
}

} // namespace korvane
