#pragma once

#include <QTranslator>

namespace korvane {

// Loads Qt's own German texts (the standard buttons "Ja", "Nein", "Abbrechen", …) into the
// translator and installs it; the translator must live as long as the application. False
// when the translation is not installed on this system, and Qt's English texts stay.
bool InstallQtGermanTexts(QTranslator& translator);

} // namespace korvane
