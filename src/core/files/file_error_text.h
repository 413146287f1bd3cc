#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The error box texts for a file that failed in the middle of being read or written: the
// file's path and the system's reason, e.g.
//     Fehler beim Schreiben der Datei /home/anna/TOUR.TRK:
//     Auf dem Gerät ist kein Speicherplatz mehr verfügbar
std::string ReadErrorText(std::string_view path, int errorNumber);
std::string WriteErrorText(std::string_view path, int errorNumber);

} // namespace korvane
