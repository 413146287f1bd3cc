#include "core/shell/status_panels.h"

namespace korvane {

namespace {

using enum StatusPanel;

constexpr std::array<StatusPanelSpec, kStatusPanelCount> kPanels = {{
    {Panel4, "Panel4", 248, 7, "Aktuelle Position", ""},
    {Panel5, "Panel5", 40, 7, "Koordinatensystem", ""},
    {Panel6, "Panel6", 168, 7, "Kartendatum", "Gesamtstrecke"},
    {Panel7, "Panel7", 120, 7, "Kartenmaßstab", "Großkreis"},
    {Panel8, "Panel8", 56, 12, "Anzahl markierter Punkte", "Kurs"},
}};

} // namespace

std::span<const StatusPanelSpec> StatusPanelSpecs() {
    return kPanels;
}

const StatusPanelSpec& PanelSpec(StatusPanel panel) {
    return kPanels[static_cast<std::size_t>(panel)];
}

std::string_view StatusPanels::Tooltip(StatusPanel panel) const {
    const StatusPanelSpec& spec = PanelSpec(panel);
    if (busy_ && !spec.busyTooltip.empty()) {
        return spec.busyTooltip;
    }
    const bool needsScale = panel == Panel4 || panel == Panel7 || panel == Panel8;
    return needsScale && !scaledTooltips_ ? std::string_view{} : spec.tooltip;
}

} // namespace korvane
