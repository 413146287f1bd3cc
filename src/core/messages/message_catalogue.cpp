/*
 * Holds the program's numbered messages, each a list of pieces (fixed text, the argument and line
 * breaks) with an icon and buttons. BuildMessage finds the entry by code and appends its pieces in
 * order. Every text piece and every appearance of the argument is cut to 125 characters.
 * ShowMessageCode builds and shows the box in one call and answers Cancel for an unknown code
 * without showing anything, so a caller waiting for Retry stops. The catalogue is built once, on
 * first use, as a function-local static.
 */
#include "core/messages/message_catalogue.h"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

// This limit applies to each piece and is counted in UTF-8 characters, not bytes; a whole message
// may be longer.
constexpr std::size_t kMaxPieceCharacters = 125;

enum class PieceKind { Text, Argument, LineBreak };

struct Piece {
    PieceKind kind;
    std::string_view text;
};

constexpr Piece T(std::string_view text) {
    return {PieceKind::Text, text};
}
// Every argument piece inserts the same argument, so an entry with two of them would repeat it.
constexpr Piece kArgument{PieceKind::Argument, {}};
constexpr Piece kBreak{PieceKind::LineBreak, {}};

struct Entry {
    int code;
    std::vector<Piece> pieces;
    MessageIcon icon;
    MessageButtons buttons;
};

using enum MessageIcon;
using enum MessageButtons;

const std::vector<Entry>& Catalogue() {
    // Lookup takes the first entry with a matching code. Codes 204 and 230 share their text but
    // differ in buttons.
    static const std::vector<Entry> kEntries = {
        {200, {T("Falsches Kartendatum!"), kBreak, T("Umwandlung nicht möglich!")}, Warning, Ok},
        {201, {T("Datei hat kein gültiges Format!")}, Warning, Ok},
        {202, {T("Unbekanntes Dateiformat! ")}, Warning, Ok},
        {203, {kArgument, T(" bereits geladen!"), kBreak, T("Erneut laden?")}, Question, YesNo},
        {204, {T("Möchten sie die Änderungen in "), kArgument, T(" speichern?")}, Question, YesNoCancel},
        {205,
         {T("Koordinatensystem ist noch nicht installiert!"), kBreak, T("Soll die Karte skaliert werden?")},
         Question,
         YesNoCancel},
        {206, {T("Zoom nicht möglich!")}, Warning, Ok},
        {207, {T("Koordinaten außerhalb des gültigen Bereichs!")}, Warning, Ok},
        {208,
         {T("Speicher nicht ausreichend um Rückgängig zu machen,"), kBreak, T("trotzdem löschen?")},
         Question,
         YesNo},
        {209, {T("Zum Skalieren werden alle Punkte entfernt!")}, Information, OkCancel},
        {210, {T("Kein Drucker vorhanden!")}, Warning, Ok},
        {212, {T("Es darf nur ein Punkt markiert sein!")}, Warning, Ok},
        {213, {T("Datei kann nicht geöffnet werden!")}, Warning, Ok},
        {214, {T("Trennen nicht möglich!")}, Warning, Ok},
        {215, {T("Es dürfen nur 2 Punkte markiert werden!")}, Warning, Ok},
        {216, {T("Kann nicht verbunden werden!")}, Warning, Ok},
        {217,
         {T("Entfernung kann nicht berechnet werden"), kBreak, T("da keine Punkte markiert sind!")},
         Warning,
         Ok},
        {218, {T("Breite muß ungleich Null sein!")}, Warning, Ok},
        {219, {T("Höhe muß ungleich Null sein!")}, Warning, Ok},
        {220, {T("Kein Maßstab vorhanden!")}, Warning, Ok},
        {221,
         {T("Alle Markierungen werden gelöscht,"), kBreak, T("soll Objekt gewechselt werden?")},
         Question,
         YesNo},
        {222,
         {T("Eine Datei ist bereits geladen"), kBreak, T("soll die Datei hinzugefügt werden?")},
         Question,
         YesNoCancel},
        {223,
         {T("Sollen die verknüpften Dateien geladen werden?"), kBreak,
          T("Wenn nicht, werden die Verknüpfungen gelöscht!")},
         Question,
         YesNo},
        {226, {T("Diese Funktion kann nicht rückgängig gemacht werden!")}, Warning, OkCancel},
        {227, {T("Einteilung fehlerhaft!")}, Warning, Ok},
        {229, {T("Skalierung unvollständig!"), kBreak, T("Trotzdem beenden?")}, Question, YesNo},
        {230, {T("Möchten sie die Änderungen in "), kArgument, T(" speichern?")}, Question, YesNo},
        {231,
         {kArgument, kBreak, T("besteht bereits."), kBreak, kBreak,
          T("Möchten Sie, daß diese Datei überschrieben wird?")},
         Warning,
         YesNoCancel},
        {232, {T("Unbekanntes Dateiformat!")}, Warning, OkCancel},
        {233, {T("Waypoint Bezeichnungen gehen beim Speichern verloren!")}, Warning, OkCancel},
        {234, {T("Kein Waypoint vorhanden.")}, Warning, Ok},
        {235, {T("Alle Markierungen werden gelöscht!")}, Warning, OkCancel},
        {236,
         {T("Die Punkte der Zwischenablage haben nicht alle Platz!"), kBreak, T("Freie Plätze für Punkte: "),
          kArgument, kBreak, T("Es wurde nichts eingefügt.")},
         Warning,
         Ok},
        {240, {T("Es befindet sich kein Bitmap in der Zwischenablage!")}, Warning, Ok},
        {250,
         {T("Verbinden Sie den GPS-Empfänger mit "), kArgument, T("."), kBreak,
          T("Kontrollieren Sie im GPS Setup, ob das "), kBreak, T("Protokoll 'GARMIN/GARMIN' aktiv ist."),
          kBreak},
         Information,
         Ok},
        {251,
         {T("Kommunikationsfehler!"), kBreak, T("Überprüfen Sie Anschluß und Protokoll!")},
         Warning,
         RetryCancel},
        {252,
         {T("Es ist ein Datenübertragungsfehler aufgetreten."), kBreak,
          T("Bitte starten Sie die Übertragung erneut!")},
         Warning,
         Ok},
        {253, {T("Datei konnte nicht geöffnet werden!")}, Warning, Ok},
        {254, {T("Fehler beim Speichern der Datei!")}, Warning, Ok},
        {255, {T("Datei konnte nicht eingelesen werden!")}, Warning, Ok},
        {256, {T("Fehlerhafte Daten wurden gesendet!")}, Warning, Ok},
        {257, {kArgument, T(" wurde übertragen.")}, Information, Ok},
        {258, {kArgument, T(" wurde empfangen.")}, Information, Ok},
        {259, {T("Schnittstelle konnte nicht geöffnet werden!")}, Warning, Ok},
        {260, {kArgument, T(" kann nicht übertragen werden!")}, Warning, Ok},
        {261, {T("Bitmaps können nicht gedruckt werden!")}, Information, Ok},
        {262,
         {T("Der horizontale Punktabstand ist zu gering."), kBreak,
          T("Bestimmen Sie den zweiten Punkt nochmals.")},
         Error,
         Ok},
        {263,
         {T("Der vertikale Punktabstand ist zu gering."), kBreak,
          T("Bestimmen Sie den zweiten Punkt nochmals.")},
         Error,
         Ok},
        {264,
         {T("Beim Bearbeiten gehen Symbolinformationen verloren!"), kBreak,
          T("Speichern Sie die Datei unter einem anderen Namen.")},
         Warning,
         Ok},
    };
    return kEntries;
}

// The first 125 characters of a UTF-8 text; a character is a lead byte with its continuation
// bytes, so the cut never splits one.
std::string_view CutToPieceLength(std::string_view text) {
    // Counts lead bytes only; at the 126th lead byte the text is cut just before it. For example,
    // 125 ASCII letters followed by "ä" are cut at byte 125, but any continuation bytes of the
    // 125th character are kept.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues the character before it.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
        if (!continuation && ++characters > kMaxPieceCharacters) {
            return text.substr(0, i);
        }
    }
    // A text of at most 125 characters is returned whole.
    return text;
}

} // namespace

std::optional<MessageBoxRequest> BuildMessage(int code, std::string_view argument) {
    const auto& entries = Catalogue();
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [code](const Entry& e) { return e.code == code; });
    if (entry == entries.end()) {
        // An unknown code gives nothing rather than an empty box.
        return std::nullopt;
    }
    MessageBoxRequest request;
    request.code = code;
    request.icon = entry->icon;
    request.buttons = entry->buttons;
    for (const Piece& piece : entry->pieces) {
        switch (piece.kind) {
        case PieceKind::Text:
            request.text += CutToPieceLength(piece.text);
            break;
        case PieceKind::Argument:
            // The argument is cut as well, so a long file name is shortened in the box.
            request.text += CutToPieceLength(argument);
            break;
        case PieceKind::LineBreak:
            // Lines are joined by CR LF, as MessageBoxRequest requires.
            request.text += "\r\n";
            break;
        }
    }
    return request;
}

int ShowMessageCode(MessageBoxes& dialogs, int code, std::string_view argument) {
    const std::optional<MessageBoxRequest> request = BuildMessage(code, argument);
    // An unknown code shows no box and answers Cancel, which ends retry loops such as the link
    // check.
    return request ? dialogs.ShowMessageBox(*request) : kButtonCancel;
}

} // namespace korvane
