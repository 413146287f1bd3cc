#pragma once

#include "core/base/command_registry.h"
#include "core/base/locale_info.h"
#include "core/geodesy/datum_record.h"
#include "core/settings/settings_file.h"
#include "core/shell/dialogs.h"
#include "core/shell/main_window_port.h"
#include "core/shell/main_window_state.h"
#include "core/shell/menu_state.h"
#include "core/view/map_window_services.h"
#include "core/view/view_state.h"

namespace korvane {

// What the view commands need from the main window besides the parts they change.
class ViewCommandHost : public virtual MapWindowServices {};

// The commands of the view menu that change only how the map is shown: the grid and the rulers,
// tracks, waypoints, labels and track dots, the toolbar, the crosshair, the units of distance
// and speed, and the scale and screen-size dialogs. Each keeps its menu tick and toolbar button
// with the state it changes.
class ViewCommands {
public:
    ViewCommands(MainWindowState& state, ViewState& view, MenuState& menu, Dialogs& dialogs,
                 MainWindowPort& window, const LocaleInfo& locale, const TDatumRecord& datum,
                 const SettingsFile& settings, ViewCommandHost& host)
        : state_(state), view_(view), menu_(menu), dialogs_(dialogs), window_(window), locale_(locale),
          datum_(datum), settings_(settings), host_(host) {}

    void RegisterCommands(CommandRegistry& registry);

    void SetGridShown(bool shown);
    // At zoom 1 the map grows to fill the scroll box, so the rulers have something to label.
    void SetRulersShown(bool shown);
    // Both on, with their ticks; drawn at the next repaint.
    void ShowTracksAndWaypoints();
    void ToggleCrosshair();
    void SetDistanceUnit(int unit);
    void SetSpeedUnit(int unit);
    // Pixels per millimetre from the screen's pixels and its size in millimetres; again after
    // the user gives a new screen size.
    void ComputePixelsPerMM();

private:
    void ToggleView(bool& shown, int command);
    void ToggleTrackDots();
    void ToggleToolbar();
    // The scale dialog: a new scale zooms the scaled map about the centre of the view.
    void ScaleDialog();
    // The screen size dialog: a new size changes the pixels per millimetre and the scale.
    void ScreenSizeDialog();

    MainWindowState& state_;
    ViewState& view_;
    MenuState& menu_;
    Dialogs& dialogs_;
    MainWindowPort& window_;
    const LocaleInfo& locale_;
    const TDatumRecord& datum_;
    const SettingsFile& settings_;
    ViewCommandHost& host_;
};

} // namespace korvane
