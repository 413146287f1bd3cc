#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// What of a GPX file did not fit Korvane's points as it stood. Nothing is cut silently: the
// reader counts every cut and tells the user once, after reading.
struct GpxReadLosses {
    int pointsDropped = 0;      // not taken because the memory ran out
    int namesCut = 0;           // waypoint names beyond 10 characters, route names beyond 20
    int descriptionsCut = 0;    // beyond 40 characters
    int altitudesLimited = 0;   // beyond the whole metres a point holds (-32 768 to 32 767)
    int charactersReplaced = 0; // without a Windows-1252 form, now "?"

    bool Any() const {
        return pointsDropped + namesCut + descriptionsCut + altitudesLimited + charactersReplaced > 0;
    }
};

// Where and why the reader stopped before the end of a file.
struct GpxReadError {
    std::int64_t line = 0;
    std::string reason; // German, one sentence without its full stop
};

// The one message after a GPX file was read with a stop or with losses, e.g.
//     Die GPX-Datei TOUR.GPX ist ab Zeile 17 nicht lesbar: Koordinaten außerhalb des gültigen
//     Bereichs (lat="95.0").
//     Die 16 Punkte davor wurden geladen.
//     Nicht alles passte in die Punkte von Korvane:
//     - 2 Namen wurden gekürzt (Waypoints auf 10, Routen auf 20 Zeichen).
// Nothing when there is nothing to tell.
std::optional<std::string> GpxReadReportText(std::string_view fileName,
                                             const std::optional<GpxReadError>& error, int pointsRead,
                                             const GpxReadLosses& losses);

} // namespace korvane
