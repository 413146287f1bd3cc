/*
 * Turns an errno value into German text for the error messages by a linear search of a fixed table
 * of file-related reasons. A value not in the table is written as a generic text followed by its
 * number.
 */
#include "core/base/system_error_text.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "core/base/number_format.h"

namespace korvane {

namespace {

// One table row: an errno value and its text, which stays valid for the whole run of the program.
struct ErrorText {
    int number;
    std::string_view text;
};

// The reasons a user can meet when files are read or written; anything rarer is named by number.
constexpr std::array<ErrorText, 21> kErrorTexts = {{
    {EPERM, "Vorgang nicht erlaubt"},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EINTR, "Unterbrochener Systemaufruf"},
    {EIO, "Ein-/Ausgabefehler"},
    {ENXIO, "Gerät oder Adresse nicht gefunden"},
    {ENOMEM, "Nicht genügend Hauptspeicher verfügbar"},
    {EACCES, "Zugriff verweigert"},
    {EBUSY, "Gerät oder Ressource belegt"},
    {EEXIST, "Die Datei existiert bereits"},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {EISDIR, "Ist ein Verzeichnis"},
    {EINVAL, "Ungültiges Argument"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {EMFILE, "Zu viele offene Dateien"},
    {EFBIG, "Datei zu groß"},
    {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
    {EROFS, "Dateisystem ist nur lesbar"},
    {ENAMETOOLONG, "Dateiname zu lang"},
    {ELOOP, "Zu viele Ebenen aus symbolischen Links"},
    {EDQUOT, "Der zugewiesene Plattenplatz (Quota) ist überschritten"},
    {ESTALE, "Veraltete Dateizugriffsnummer (file handle)"},
}};

} // namespace

std::string SystemErrorText(int errorNumber) {
    // With 21 rows a linear search costs little; should a number appear twice, the first row wins.
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.number == errorNumber) {
            return std::string(entry.text);
        }
    }
    // A number missing from the table, 9999 for example, gives "Systemfehler 9999".
    std::string text = "Systemfehler ";
    AppendInteger(text, errorNumber);
    return text;
}

} // namespace korvane
