#pragma once

namespace korvane {

// The numbers of the messages of the catalogue, named for what they say.
enum MessageCode : int {
    kMsgWrongDatum = 200,           // "Falsches Kartendatum!"
    kMsgInvalidFormat = 201,        // "Datei hat kein gültiges Format!"
    kMsgUnknownFileFormat = 202,    // "Unbekanntes Dateiformat! " (also: no room for more points)
    kMsgAlreadyLoaded = 203,        // «file» " bereits geladen!" / "Erneut laden?"
    kMsgSaveChanges = 204,          // "Möchten sie die Änderungen in …" Yes/No/Cancel
    kMsgNotCalibrated = 205,        // "Koordinatensystem ist noch nicht installiert!"
    kMsgZoomImpossible = 206,       // "Zoom nicht möglich!"
    kMsgOutOfRange = 207,           // "Koordinaten außerhalb des gültigen Bereichs!"
    kMsgNoUndoMemory = 208,         // "Speicher nicht ausreichend um Rückgängig zu machen,"
    kMsgScalingRemovesPoints = 209, // "Zum Skalieren werden alle Punkte entfernt!"
    kMsgNoPrinter = 210,            // "Kein Drucker vorhanden!"
    kMsgOnlyOnePoint = 212,         // "Es darf nur ein Punkt markiert sein!"
    kMsgCannotOpenFile = 213,       // "Datei kann nicht geöffnet werden!"
    kMsgCannotSplit = 214,          // "Trennen nicht möglich!"
    kMsgOnlyTwoPoints = 215,        // "Es dürfen nur 2 Punkte markiert werden!"
    kMsgCannotJoin = 216,           // "Kann nicht verbunden werden!"
    kMsgNoPointsMarked = 217,       // "Entfernung kann nicht berechnet werden"
    kMsgWidthZero = 218,            // "Breite muß ungleich Null sein!"
    kMsgHeightZero = 219,           // "Höhe muß ungleich Null sein!"
    kMsgNoScale = 220,              // "Kein Maßstab vorhanden!"
    kMsgChangeObjectUnmarks = 221, // "Alle Markierungen werden gelöscht," / "soll Objekt gewechselt werden?"
    kMsgAddFile = 222,             // "Eine Datei ist bereits geladen" / "soll die Datei hinzugefügt werden?"
    kMsgLoadLinkedFiles = 223,     // "Sollen die verknüpften Dateien geladen werden?"
    kMsgCannotBeUndone = 226,      // "Diese Funktion kann nicht rückgängig gemacht werden!"
    kMsgReferenceOrderWrong = 227, // "Einteilung fehlerhaft!"
    kMsgScalingIncomplete = 229,   // "Skalierung unvollständig!" / "Trotzdem beenden?"
    kMsgSaveChangesYesNo = 230,    // "Möchten sie die Änderungen in …" Yes/No
    kMsgFileExists = 231,          // «file» / "besteht bereits." …
    kMsgUnknownExtension = 232,    // "Unbekanntes Dateiformat!" OK/Cancel
    kMsgIdentsLost = 233,          // "Waypoint Bezeichnungen gehen beim Speichern verloren!"
    kMsgNoWaypoint = 234,          // "Kein Waypoint vorhanden."
    kMsgUnmarkAll = 235,           // "Alle Markierungen werden gelöscht!"
    kMsgPasteDoesNotFit = 236,     // "Die Punkte der Zwischenablage haben nicht alle Platz!" …
    kMsgNoClipboardBitmap = 240,   // "Es befindet sich kein Bitmap in der Zwischenablage!"
    kMsgConnectReceiver = 250,     // "Verbinden Sie den GPS-Empfänger mit …"
    kMsgCommunicationError = 251,  // "Kommunikationsfehler!"
    kMsgTransferError = 252,       // "Es ist ein Datenübertragungsfehler aufgetreten."
    kMsgFileCouldNotBeOpened = 253, // "Datei konnte nicht geöffnet werden!"
    kMsgSaveFailed = 254,           // "Fehler beim Speichern der Datei!"
    kMsgFileCouldNotBeRead = 255,   // "Datei konnte nicht eingelesen werden!"
    kMsgBadDataSent = 256,          // "Fehlerhafte Daten wurden gesendet!"
    kMsgTransmitted = 257,          // «what» " wurde übertragen."
    kMsgReceived = 258,             // «what» " wurde empfangen."
    kMsgPortNotOpened = 259,        // "Schnittstelle konnte nicht geöffnet werden!"
    kMsgCannotTransmit = 260,       // «what» " kann nicht übertragen werden!"
    kMsgBitmapsNotPrintable = 261,  // "Bitmaps können nicht gedruckt werden!"
    kMsgHorizontalTooClose = 262,   // "Der horizontale Punktabstand ist zu gering."
    kMsgVerticalTooClose = 263,     // "Der vertikale Punktabstand ist zu gering."
    kMsgSymbolsLost = 264,          // "Beim Bearbeiten gehen Symbolinformationen verloren!"
};

} // namespace korvane
