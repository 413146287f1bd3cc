/*
 * Handles the view menu and its toolbar toggles: grid, rulers, shown layers, track dots, toolbar,
 * crosshair, units, map scale and screen size. Each handler changes the shared view state and
 * mirrors it into MenuState ticks and button states. Where the map looks different, it asks the
 * window to lay out or repaint. RegisterCommands has to run before the menu commands can reach
 * these handlers.
 */
#include "core/shell/view_commands.h"

#include <array>

#include "core/base/command_numbers.h"
#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"
#include "core/view/map_area_geometry.h"
#include "core/view/map_scale.h"
#include "core/view/zoom_click_tool.h"
#include "core/view/zoom_operations.h"

namespace korvane {

namespace {

// The menu items of the distance units 0 feet, 1 miles, 2 nautical miles, 3 metres,
// 4 kilometres and of the speed units 0 m/s, 1 km/h, 2 knots, 3 mph.
constexpr std::array kDistanceUnitCommands = {kCmdUnitFeet, kCmdUnitMiles, kCmdUnitNauticalMiles,
                                              kCmdUnitMetres, kCmdUnitKilometres};
// Both tables are indexed by unit number, and the registered lambdas and the tick loops rely on
// that order.
constexpr std::array kSpeedUnitCommands = {kCmdSpeedMetresPerSecond, kCmdSpeedKilometresPerHour,
                                           kCmdSpeedKnots, kCmdSpeedMilesPerHour};

} // namespace

void ViewCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdScaleDialog, [this] { ScaleDialog(); });
    registry.On(kCmdScreenSizeDialog, [this] { ScreenSizeDialog(); });
    // Grid and rulers go through setters that also set their toolbar button down or up, unlike the
    // other view toggles.
    registry.On(kCmdGrid, [this] { SetGridShown(!state_.GridShown); });
    registry.On(kCmdRulers, [this] { SetRulersShown(!state_.rulersShown); });
    registry.On(kCmdShowTracks, [this] { ToggleView(state_.TracksShown, kCmdShowTracks); });
    registry.On(kCmdShowWaypoints, [this] { ToggleView(state_.WaypointsShown, kCmdShowWaypoints); });
    registry.On(kCmdShowLabels, [this] { ToggleView(state_.LabelsShown, kCmdShowLabels); });
    registry.On(kCmdTrackDots, [this] { ToggleTrackDots(); });
    registry.On(kCmdToolbar, [this] { ToggleToolbar(); });
    registry.On(kCmdCrosshair, [this] { ToggleCrosshair(); });
    for (std::size_t unit = 0; unit < kDistanceUnitCommands.size(); ++unit) {
        // The unit is captured by value, so each command keeps its own number: the fourth entry
        // sets distance unit 3.
        registry.On(kDistanceUnitCommands[unit], [this, unit] { SetDistanceUnit(static_cast<int>(unit)); });
    }
    for (std::size_t unit = 0; unit < kSpeedUnitCommands.size(); ++unit) {
        registry.On(kSpeedUnitCommands[unit], [this, unit] { SetSpeedUnit(static_cast<int>(unit)); });
    }
}

void ViewCommands::SetGridShown(bool shown) {
    // The change is noted before the write, so a call with the current value updates the ticks
    // without repainting.
    const bool changed = state_.GridShown != shown;
    state_.GridShown = shown;
    menu_.Button(ToolbarButton::SB_Netz).checked = shown;
    menu_.SetChecked(kCmdGrid, shown);
    if (changed) {
        window_.RepaintMap();
    }
}

void ViewCommands::SetRulersShown(bool shown) {
    const bool changed = state_.rulersShown != shown;
    state_.rulersShown = shown;
    menu_.Button(ToolbarButton::SB_Skalierung).checked = shown;
    menu_.SetChecked(kCmdRulers, shown);
    if (changed) {
        // The map area is laid out first, so the scroll box handed to RaiseViewForRulers already
        // accounts for the rulers.
        window_.LayOutMapArea();
        RaiseViewForRulers(view_, window_.Viewport().scrollBox, host_.BitmapSize());
        window_.RepaintMap();
    }
}

// Turns both layers on and ticks them, without asking for a repaint.
void ViewCommands::ShowTracksAndWaypoints() {
    state_.TracksShown = true;
    state_.WaypointsShown = true;
    menu_.SetChecked(kCmdShowTracks, true);
    menu_.SetChecked(kCmdShowWaypoints, true);
}

void ViewCommands::ToggleCrosshair() {
    state_.ShowCrosshair = !state_.ShowCrosshair;
    menu_.SetChecked(kCmdCrosshair, state_.ShowCrosshair);
    // Either way the old position is forgotten: nothing is drawn until the mouse moves.
    state_.CrossPos = kNoCrossPos;
    // The cursor is updated because the crosshair setting has changed.
    host_.UpdateCursor();
    window_.RepaintMap();
}

void ViewCommands::SetDistanceUnit(int unit) {
    state_.distanceUnit = unit;
    for (std::size_t index = 0; index < kDistanceUnitCommands.size(); ++index) {
        // Ticks only the chosen unit. A number outside 0-4 is still stored but leaves no item
        // ticked.
        menu_.SetChecked(kDistanceUnitCommands[index], static_cast<int>(index) == unit);
    }
}

void ViewCommands::SetSpeedUnit(int unit) {
    state_.speedUnit = unit;
    for (std::size_t index = 0; index < kSpeedUnitCommands.size(); ++index) {
        menu_.SetChecked(kSpeedUnitCommands[index], static_cast<int>(index) == unit);
    }
}

void ViewCommands::ComputePixelsPerMM() {
    // ScreenSizeDialog calls this after storing a new screen size.
    const ScreenMeasures screen = host_.Screen();
    state_.PixelsPerMMX = screen.PixelsPerMMX();
    state_.PixelsPerMMY = screen.PixelsPerMMY();
}

void ViewCommands::ToggleView(bool& shown, int command) {
    shown = !shown;
    menu_.SetChecked(command, shown);
    window_.RepaintMap();
}

void ViewCommands::ToggleTrackDots() {
    state_.TrackDotsHidden = !state_.TrackDotsHidden;
    // The flag stores "hidden" while the tick shows "shown", hence the negation.
    menu_.SetChecked(kCmdTrackDots, !state_.TrackDotsHidden);
    window_.RepaintMap();
}

void ViewCommands::ToggleToolbar() {
    // Only the menu state changes here; no repaint is requested.
    menu_.SetToolbarVisible(!menu_.ToolbarVisible());
    menu_.SetChecked(kCmdToolbar, menu_.ToolbarVisible());
}

void ViewCommands::ScaleDialog() {
    // The old scale is kept because ZoomToScale needs both values. The view is zoomed only when
    // the dialog reports a change and the map is scaled.
    const double oldScale = view_.ScaleNumber;
    double scale = oldScale;
    const bool changed = RunScaleDialog(dialogs_, settings_, locale_, scale);
    if (changed && view_.ScaleState == kMapScaled) {
        const MapViewport viewport = window_.Viewport();
        ShowZoomOutcome(
            ZoomToScale(view_, oldScale, scale, viewport.scroll, viewport.client, host_.BitmapNamed()),
            window_, dialogs_);
    }
}

void ViewCommands::ScreenSizeDialog() {
    double width = state_.ScreenWidthMM;
    double height = state_.ScreenHeightMM;
    // A cancelled dialog leaves the size, the pixel densities and the scale untouched.
    if (!RunScreenSizeDialog(dialogs_, locale_, width, height)) {
        return;
    }
    state_.ScreenWidthMM = width;
    state_.ScreenHeightMM = height;
    ComputePixelsPerMM();
    // The freshly computed scale is multiplied by ZoomFactor: 50000 at a zoom factor of 2 gives a
    // ScaleAtZoom1 of 100000.
    view_.ScaleAtZoom1 = ComputeMapScale(view_, host_.Screen(), datum_) * view_.ZoomFactor;
    window_.RepaintMap();
}

} // namespace korvane
