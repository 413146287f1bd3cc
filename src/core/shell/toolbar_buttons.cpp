/*
 * Lists each toolbar button with its name, its tooltip, the command a click sends and its group.
 * Tool buttons also carry the tool mode they select; plain and toggle buttons leave it empty.
 * ToolbarButtons hands out the whole table as a read-only span.
 */
#include "core/shell/toolbar_buttons.h"

#include <array>

#include "core/analysis/profile_texts.h"
#include "core/base/command_numbers.h"

namespace korvane {

namespace {

using enum ToolbarButton;

// Entries follow the enum order, so an entry's position equals its button's value, which is the
// same index MenuState uses for its button states. As the fields show, SB_ZoomOut carries the
// zoom-in command and tool, and SB_ZoomMin carries the zoom-out ones.
constexpr std::array<ToolbarButtonEntry, kToolbarButtonCount> kButtons = {{
    {SB_Beenden, "SB_Beenden", "Beenden", kCmdExit, ButtonGroup::None, {}},
    {SB_Oeffnen, "SB_Oeffnen", "Datei öffnen", kCmdOpen, ButtonGroup::None, {}},
    {SB_Speichern, "SB_Speichern", "Datei speichern", kCmdSave, ButtonGroup::None, {}},
    {SB_Drucken, "SB_Drucken", "Drucken", kCmdPrint, ButtonGroup::None, {}},
    {SB_Druckber, "SB_Druckber", "Bereich Drucken", kCmdPrintArea, ButtonGroup::Tool, kToolPrintArea},
    {SB_Markieren, "SB_Markieren", "Markieren", kCmdMarkTool, ButtonGroup::Tool, kToolMarking},
    {SB_PunktSetzen, "SB_PunktSetzen", "Punkt setzen", kCmdSetPointTool, ButtonGroup::Tool, kToolSetPoints},
    {SB_ZoomOut, "SB_ZoomOut", "Vergrößern", kCmdZoomInTool, ButtonGroup::Tool, kToolZoomIn},
    {SB_ZoomMin, "SB_ZoomMin", "Verkleinern", kCmdZoomOutTool, ButtonGroup::Tool, kToolZoomOut},
    {SB_ZoomBereich, "SB_ZoomBereich", "Bereich zoomen", kCmdZoomAreaTool, ButtonGroup::Tool, kToolZoomArea},
    {SB_Messen, "SB_Messen", "Messen", kCmdMeasureTool, ButtonGroup::Tool, kToolMeasuring},
    {SB_scaling, "SB_scaling", "Neu Skalieren", kCmdScalingTool, ButtonGroup::Tool, kToolScaling},
    {SB_Netz, "SB_Netz", "Netz", kCmdGrid, ButtonGroup::Toggle, {}},
    {SB_Skalierung, "SB_Skalierung", "Koordinaten", kCmdRulers, ButtonGroup::Toggle, {}},
    {SB_Profil, "SB_Profil", ProfileTexts::kTooltip, kCmdProfile, ButtonGroup::None, {}},
}};

} // namespace

std::span<const ToolbarButtonEntry> ToolbarButtons() {
    return kButtons;
}

} // namespace korvane
