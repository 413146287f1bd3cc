#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/view/tool_mode.h"

namespace korvane {

// The speed buttons of the toolbar (Panel1), left to right.
enum class ToolbarButton {
    SB_Beenden,
    SB_Oeffnen,
    SB_Speichern,
    SB_Drucken,
    SB_Druckber,
    SB_Markieren,
    SB_PunktSetzen,
    SB_ZoomOut,
    SB_ZoomMin,
    SB_ZoomBereich,
    SB_Messen,
    SB_scaling,
    SB_Netz,
    SB_Skalierung,
    SB_Profil,
};
constexpr int kToolbarButtonCount = 15;

// Plain buttons run their command; the tool buttons form one radio group whose down button is
// the current tool; toggles stay down while their option is on.
enum class ButtonGroup { None, Tool, Toggle };

struct ToolbarButtonEntry {
    ToolbarButton button;
    std::string_view name;
    std::string_view tooltip;
    int command = 0; // what a click sends to the dispatcher
    ButtonGroup group = ButtonGroup::None;
    std::optional<ToolModeNumber> tool; // the tool of a tool button
};

std::span<const ToolbarButtonEntry> ToolbarButtons();

// Layout of the toolbar and its object combo box (ComboBox1).
constexpr int kToolbarHeight = 41;
constexpr int kToolbarButtonSize = 25;
constexpr int kObjectComboWidth = 137;
constexpr int kObjectComboDropDownCount = 10;
constexpr int kObjectComboFontPixels = 12;
constexpr std::string_view kObjectComboFont = "MS Sans Serif";
constexpr std::string_view kObjectComboTooltip = "Aktuelles Objekt";

} // namespace korvane
