#include "core/shell/toolbar_buttons.h"

#include <array>

#include "core/shell/command_numbers.h"

namespace korvane {

namespace {

using enum ToolbarButton;
using enum MapTool;

constexpr std::array<ToolbarButtonSpec, kToolbarButtonCount> kButtons = {{
    {SB_Beenden, "SB_Beenden", "Beenden", kCmdExit, ButtonGroup::None, {}},
    {SB_Oeffnen, "SB_Oeffnen", "Datei öffnen", kCmdOpen, ButtonGroup::None, {}},
    {SB_Speichern, "SB_Speichern", "Datei speichern", kCmdSave, ButtonGroup::None, {}},
    {SB_Drucken, "SB_Drucken", "Drucken", kCmdPrint, ButtonGroup::None, {}},
    {SB_Druckber, "SB_Druckber", "Bereich Drucken", kCmdPrintArea, ButtonGroup::Tool, tmBereichDrucken},
    {SB_Markieren, "SB_Markieren", "Markieren", kCmdMarkTool, ButtonGroup::Tool, tmMarkieren},
    {SB_PunktSetzen, "SB_PunktSetzen", "Punkt setzen", kCmdSetPointTool, ButtonGroup::Tool, tmPunktSetzen},
    {SB_ZoomOut, "SB_ZoomOut", "Vergrößern", kCmdZoomInTool, ButtonGroup::Tool, tmVergroessern},
    {SB_ZoomMin, "SB_ZoomMin", "Verkleinern", kCmdZoomOutTool, ButtonGroup::Tool, tmVerkleinern},
    {SB_ZoomBereich, "SB_ZoomBereich", "Bereich zoomen", kCmdZoomAreaTool, ButtonGroup::Tool, tmZoomBereich},
    {SB_Messen, "SB_Messen", "Messen", kCmdMeasureTool, ButtonGroup::Tool, tmMessen},
    {SB_scaling, "SB_scaling", "Neu Skalieren", kCmdScalingTool, ButtonGroup::Tool, tmSkalieren},
    {SB_Netz, "SB_Netz", "Netz", kCmdGrid, ButtonGroup::Toggle, {}},
    {SB_Skalierung, "SB_Skalierung", "Koordinaten", kCmdRulers, ButtonGroup::Toggle, {}},
}};

} // namespace

std::span<const ToolbarButtonSpec> ToolbarButtons() {
    return kButtons;
}

const ToolbarButtonSpec& ButtonSpec(ToolbarButton button) {
    return kButtons[static_cast<std::size_t>(button)];
}

ToolbarButton ButtonOfTool(MapTool mode) {
    for (const ToolbarButtonSpec& spec : kButtons) {
        if (spec.tool == mode) {
            return spec.button;
        }
    }
    return SB_Markieren;
}

} // namespace korvane
