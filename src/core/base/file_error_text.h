#pragma once

#include <string>
#include <string_view>

#include "core/base/atomic_file.h"

namespace korvane {

// The error box texts for a file that failed in the middle of being read or written: the
// file's path and the system's reason, e.g.
//     Fehler beim Schreiben der Datei /home/anna/TOUR.TRK:
//     Auf dem Gerät ist kein Speicherplatz mehr verfügbar
std::string ReadErrorText(std::string_view path, int errorNumber);
std::string WriteErrorText(std::string_view path, int errorNumber);

// What stopped a replacement, for its error box: the write error text above, or for a backup
// that could not be made
//     Die Sicherungskopie /home/anna/TOUR.TR kann nicht angelegt werden:
//     Ist ein Verzeichnis
//     Es wurde nichts gespeichert; die Datei ist unverändert.
// or for an output that is the input file
//     Die Datei /home/anna/TOUR.TRK ist die Eingabedatei und wird nicht überschrieben.
std::string FileWriteErrorText(const FileWriteError& error);

} // namespace korvane
