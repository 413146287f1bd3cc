/*
 * Builds the one German warning shown after a GPX file was read. It has a paragraph on where and
 * why reading stopped and how many points came before, then one dash line for each kind of loss
 * whose count is above zero. With neither a stop nor any loss there is no text, so the caller
 * shows no dialog.
 */
#include "core/files/gpx_read_report.h"

#include "core/base/number_format.h"

namespace korvane {

namespace {

// "1 Name wurde", "3 Namen wurden": the count with the noun and verb of its number.
void AppendCounted(std::string& text, int count, std::string_view one, std::string_view many,
                   std::string_view rest) {
    // Each counted loss is its own line, opened by CRLF and a dash, so the first one also breaks
    // away from the heading sentence before it.
    text += "\r\n- ";
    AppendInteger(text, count);
    text += ' ';
    // Only a count of exactly 1 takes the singular; 0 never reaches here because every caller
    // tests for a count above zero.
    text += count == 1 ? one : many;
    text += rest;
}

} // namespace

std::optional<std::string> GpxReadReportText(std::string_view fileName,
                                             const std::optional<GpxReadError>& error, int pointsRead,
                                             const GpxReadLosses& losses) {
    if (!error && !losses.Any()) {
        return std::nullopt;
    }
    std::string text;
    if (error) {
        text += "Die GPX-Datei ";
        text += fileName;
        text += " ist ab Zeile ";
        AppendInteger(text, error->line);
        text += " nicht lesbar: ";
        text += error->reason;
        text += ".\r\n";
        // The three cases pick the German grammar for the count: no point, "der eine Punkt", or
        // the number with the plural.
        if (pointsRead == 0) {
            text += "Es wurde kein Punkt geladen.";
        } else if (pointsRead == 1) {
            text += "Der eine Punkt davor wurde geladen.";
        } else {
            text += "Die ";
            AppendInteger(text, pointsRead);
            text += " Punkte davor wurden geladen.";
        }
    }
    // A stop without losses ends here, without the heading for losses.
    if (!losses.Any()) {
        return text;
    }
    // With both parts, this ends the point sentence so the losses heading starts its own line.
    if (error) {
        text += "\r\n";
    }
    text += "Nicht alles aus der GPX-Datei ";
    text += fileName;
    text += " passte in die Punkte von Korvane:";
    if (losses.pointsDropped > 0) {
        AppendCounted(text, losses.pointsDropped, "Punkt wurde", "Punkte wurden",
                      " nicht geladen, da der Speicher nicht ausreichte.");
    }
    if (losses.namesCut > 0) {
        AppendCounted(text, losses.namesCut, "Name wurde", "Namen wurden",
                      " gekürzt (Waypoints auf 10, Routen auf 20 Zeichen).");
    }
    if (losses.descriptionsCut > 0) {
        AppendCounted(text, losses.descriptionsCut, "Beschreibung wurde", "Beschreibungen wurden",
                      " auf 40 Zeichen gekürzt.");
    }
    if (losses.altitudesLimited > 0) {
        AppendCounted(text, losses.altitudesLimited, "Höhe wurde", "Höhen wurden",
                      " auf den Bereich von -32768 bis 32767 m begrenzt.");
    }
    if (losses.charactersReplaced > 0) {
        AppendCounted(text, losses.charactersReplaced, "Zeichen ohne Windows-1252-Form wurde",
                      "Zeichen ohne Windows-1252-Form wurden", " durch \"?\" ersetzt.");
    }
    return text;
}

} // namespace korvane
