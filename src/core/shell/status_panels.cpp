/*
 * Holds the fixed table of status-bar panels and picks each panel's current tooltip from the busy
 * and scaled flags.
 */
#include "core/shell/status_panels.h"

namespace korvane {

namespace {

using enum StatusPanel;

// Entries are in enum order, because PanelEntry indexes the table by the enum value.
constexpr std::array<StatusPanelEntry, kStatusPanelCount> kPanels = {{
    {Panel4, "Panel4", 248, 7, "Aktuelle Position", ""},
    {Panel5, "Panel5", 40, 7, "Koordinatensystem", ""},
    {Panel6, "Panel6", 168, 7, "Kartendatum", "Gesamtstrecke"},
    {Panel7, "Panel7", 120, 7, "Kartenmaßstab", "Großkreis"},
    {Panel8, "Panel8", 56, 12, "Anzahl markierter Punkte", "Kurs"},
}};

} // namespace

std::span<const StatusPanelEntry> StatusPanelEntries() {
    return kPanels;
}

const StatusPanelEntry& PanelEntry(StatusPanel panel) {
    return kPanels[static_cast<std::size_t>(panel)];
}

std::string_view StatusPanels::Tooltip(StatusPanel panel) const {
    const StatusPanelEntry& entry = PanelEntry(panel);
    // A busy tool's tooltip wins over the scaling check. Panel4 and Panel5 have none, so they fall
    // through.
    if (busy_ && !entry.busyTooltip.empty()) {
        return entry.busyTooltip;
    }
    const bool needsScale = panel == Panel4 || panel == Panel7 || panel == Panel8;
    // For example, Panel7 on an unscaled map offers no tooltip unless a tool is busy.
    return needsScale && !scaledTooltips_ ? std::string_view{} : entry.tooltip;
}

} // namespace korvane
