#pragma once

#include <string_view>

namespace korvane {

// The window's caption and the names of its modes, in the order of ProfileMode.
struct ProfileTexts {
    static constexpr std::string_view kCaption = "Profil";
    static constexpr std::string_view kMenuItem = "&Profil…";
    static constexpr std::string_view kTooltip = "Profil";
    static constexpr std::string_view kModes[] = {"Höhe über Strecke", "Höhe über Zeit",
                                                  "Geschwindigkeit über Strecke"};
    static constexpr std::string_view kWholeColumn = "Ganzes Objekt";
    static constexpr std::string_view kMarkedColumn = "Markierter Teil";
    // Under the graph while the mouse is not over it.
    static constexpr std::string_view kHint =
        "Die Maus über dem Profil zeigt den Punkt auf der Karte; Ziehen markiert einen Abschnitt.";
    static constexpr int kHelpContext = 351;
};

} // namespace korvane
