#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "core/analysis/track_profile.h"
#include "core/base/command_registry.h"
#include "core/base/locale_info.h"
#include "core/base/system_clock.h"
#include "core/calibration/map_scaling.h"
#include "core/controls/style_commands.h"
#include "core/editing/area_tool.h"
#include "core/editing/editing_commands.h"
#include "core/editing/editing_host.h"
#include "core/editing/map_mouse.h"
#include "core/editing/marking_tool.h"
#include "core/editing/messen.h"
#include "core/editing/pfad_zeichnen.h"
#include "core/editing/position_markers.h"
#include "core/editing/rubber_band.h"
#include "core/editing/tool_panels.h"
#include "core/editing/tool_window_commands.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/datum_record.h"
#include "core/geodesy/geodesy_commands.h"
#include "core/gps/gps_platform.h"
#include "core/gps/realtime_host.h"
#include "core/gps/realtime_plot.h"
#include "core/gps/transfer_commands.h"
#include "core/model/document_model.h"
#include "core/model/object_combo.h"
#include "core/model/object_command_host.h"
#include "core/model/object_commands.h"
#include "core/printing/print_commands.h"
#include "core/printing/print_host.h"
#include "core/settings/settings_file.h"
#include "core/shell/dialogs.h"
#include "core/shell/display_facts.h"
#include "core/shell/file_commands.h"
#include "core/shell/key_press.h"
#include "core/shell/main_window_port.h"
#include "core/shell/main_window_state.h"
#include "core/shell/map_cursor.h"
#include "core/shell/menu_refresh.h"
#include "core/shell/menu_state.h"
#include "core/shell/status_panels.h"
#include "core/shell/view_commands.h"
#include "core/view/map_image.h"
#include "core/view/map_scene.h"
#include "core/view/mouse_button.h"
#include "core/view/point_geometry.h"
#include "core/view/ruler_values.h"
#include "core/view/view_state.h"
#include "core/view/zoom_click_tool.h"
#include "core/view/zoom_operations.h"

namespace korvane {

// The core of the main window: its state, what happens when it is created, first painted and
// asked to close, the command dispatcher and the rules that keep menus, toolbar, status panels
// and cursor up to date. It coordinates; the features live in the classes it owns, each
// registering its own commands and reaching back only through its host interface. The map's
// mouse events go to the tool of the current tool mode. The Qt window (TBtnForm) owns one,
// passes user input in and shows the state after every call.
class Haupt final : public CommandRegistry,
                    public ObjectCommandHost,
                    public FileCommandHost,
                    public MapScalingHost,
                    public EditingHost,
                    public MapMouseHost,
                    public MarkingToolHost,
                    public ToolPanels,
                    public PathHost,
                    public ToolWindowHost,
                    public GeodesyHost,
                    public StyleHost,
                    public RealtimeHost,
                    public PrintHost,
                    public ProfileHost,
                    public ViewCommandHost {
public:
    Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale,
          std::vector<std::string> commandLineFiles, Dialogs& dialogs, MainWindowPort& window,
          MapImages& images, GpsPlatform gps = SystemGpsPlatform());
    // With one file (or none, "") on the command line.
    Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale, const std::string& commandLineFile,
          Dialogs& dialogs, MainWindowPort& window, MapImages& images, GpsPlatform gps = SystemGpsPlatform());
    Haupt(const Haupt&) = delete;
    Haupt& operator=(const Haupt&) = delete;

    // Reads the settings and applies them to the state, the menu ticks and the status panels.
    void FormCreate();
    // The start-up actions of the first paint, once: the information box, then the files named
    // on the command line.
    void FormPaint();
    // Writes the settings the window carries before anything may still refuse the close, asks
    // about an unfinished scaling and about every modified object, and, when the window closes,
    // writes the recent files and the interface. True when the window may close.
    bool FormCloseQuery();

    // The dispatcher: menu items, accelerators, toolbar buttons and pop-up items all come here.
    // After the command, menus, toolbar and panels follow the state it left, so a handler need
    // not refresh them. A number no command has is ignored.
    void ExecuteCommand(int command);
    bool HandlesCommand(int command) const { return handlers_.contains(command); }
    // CommandRegistry: the features put their commands here.
    void On(int command, std::function<void()> handler) override;
    // A key pressed while the main window is active: the accelerator table first, then the
    // keyboard zoom of a scaled map. True when the key was used.
    bool KeyDown(const KeyPress& press);

    // Paints the visible part of the map (the paint box's paint event) and takes over what the
    // paint says for the scale panel and the rulers.
    void PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client,
                      std::optional<PixelRect> part = std::nullopt);
    // Whether a picture of the map moved by whole pixels is the map at the new place: not over
    // a bitmap map, whose scaling depends on the part shown, nor on a turned map, whose slanted
    // lines are cut at the visible area.
    bool MapPictureMoves() const;
    // How far from its pixel a point's line and cross can reach on the map.
    int MapPointReach() const;
    // The main window changed its size: a plain map of points at zoom 1 is fitted again.
    void WindowResized();
    // The rulers are shown while the "Koordinaten" button is down on a scaled, shown map; their
    // values come from the last paint.
    bool RulersVisible() const;
    const std::optional<RulerSettings>& Rulers() const { return rulers_; }
    // The mouse on the map, at paint-box pixels: each event goes to the tool of the current
    // tool mode, then the steps common to every mode run.
    void MapMouseDown(MouseButton button, PixelPoint at);
    void MapMouseMove(PixelPoint at);
    void MapMouseUp(MouseButton button, PixelPoint at);
    // The user picked the item at `index` in the object combo box.
    void ObjectComboPicked(int index);
    // A double click on a status panel opens the dialog of what it shows; the datum and the
    // scale only while the panels show their own texts.
    void PanelDoubleClicked(StatusPanel panel);

    // The tool switch: panels, unfinished measurements and paths, the tool, cursor and ticks.
    void SwitchTool(ToolModeNumber tool) override;

    // WindowServices and MapWindowServices: what every feature may ask of the window.
    void RepaintMap() override { window_.RepaintMap(); }
    void UpdateCursor() override;
    void RefreshEditState() override;
    void RefreshViewState() override;
    bool BitmapNamed() const override { return !state_.BitmapFileName.empty(); }
    bool BitmapOpen() const override { return state_.BitmapOpen; }
    std::optional<PixelSize> BitmapSize() const override;
    // The screen's pixels and millimetres, as the scale and the 30-mm spacings need them.
    ScreenMeasures Screen() const override;

    // Enables or grays the download and upload commands.
    void SetTransferItems(bool enabled) override;
    // Enables the track and waypoint view items.
    void SetTrackWaypointItems();
    void SetSearchItem(bool enabled) override;
    void SetAutopilotCheck(bool on) override;

    ViewState& View() { return view_; }
    const ViewState& View() const { return view_; }
    MainWindowState& State() { return state_; }
    const MainWindowState& State() const { return state_; }
    DocumentModel& Model() { return model_; }
    const DocumentModel& Model() const { return model_; }
    ObjectCombo& Combo() { return combo_; }
    EditingCommands& Editing() { return editing_; }
    const RubberBand& Band() const { return band_; }
    // The figures that mark positions on the map; the real-time plot hands them its live marker.
    PositionMarkers& Markers() { return markers_; }
    const MenuState& Menu() const { return menu_; }
    const StatusPanels& Panels() const { return panels_; }
    MapCursor Cursor() const { return cursor_; }
    const std::string& Caption() const { return fileCommands_.Caption(); }

    // ObjectCommandHost: what the object commands need from the main window.
    void SwitchToMarkingTool() override { SwitchTool(kToolMarking); }
    void RedrawCurrentObject() override { window_.RepaintMap(); }
    void FitViewToData() override;
    void UnmarkAll() override;
    void FinishPath() override;
    bool FileExistsInMapDirectory(const std::string& fileName) const override;
    void SaveCurrentObject() override;
    void CloseAll() override;

    // EditingHost.
    bool CloseAllForPaste() override;
    bool AddEmptyObject() override { return objectCommands_.AddObject(); }
    void ShowMapArea() override { state_.mapAreaShown = true; }
    void ShowTracksAndWaypoints() override { viewCommands_.ShowTracksAndWaypoints(); }
    void StepBackPath() override;

    // MapMouseHost and MarkingToolHost.
    MapTool* CurrentTool() override;
    bool RealTimeRunning() const override { return state_.RealTimeRunning; }
    void SetRealTimeRunning(bool running) override { state_.RealTimeRunning = running; }
    void ShowMousePosition(std::string text) override {
        panels_.SetText(StatusPanel::Panel4, std::move(text));
    }
    void OpenMapPopup(PixelPoint at) override { window_.OpenMapPopup(at); }
    bool TrackDotsHidden() const override { return state_.TrackDotsHidden; }

    // RealtimeHost.
    void SwitchCrosshairOff() override;
    void SetObjectBoxEnabled(bool enabled) override { menu_.ObjectCombo().enabled = enabled; }
    void ShowLivePosition(std::string text) override {
        panels_.SetText(StatusPanel::Panel4, std::move(text));
    }
    // The live NMEA plot and its recording.
    RealtimePlot& Realtime() { return realtime_; }
    const RealtimePlot& Realtime() const { return realtime_; }
    // The current object's profile and figures, as the "Profil" window shows them.
    TrackProfile& Profile() { return profile_; }
    // ToolPanels: panels 6, 7 and 8 for the measuring and path tools.
    void ShowToolTexts(const ToolTexts& texts) override;
    void TakeOverPanels() override { panels_.SetPanelsBusy(true); }
    void RestorePanels() override { RestoreStatusPanels(); }
    const TMessen& Measuring() const { return messen_; }
    const TPfadZeichnen& PathTool() const { return pfad_; }
    // PathHost.
    PointLook CurrentPointLook() const override;
    // The altitude the point dialog offers for the next point set.
    std::int16_t LastAltitude() const { return pfad_.LastAltitude(); }
    // ToolWindowHost.
    void PickObject(int index) override { ObjectComboPicked(index); }

    // The print-region tool has zoomed to the rectangle: the map is printed as now shown.
    void PrintRegion();
    PrintCommands& Printing() { return printing_; }

    // PrintHost.
    PrintableMap MapToPrint() const override;
    bool ShowLineWidths() const override { return state_.ShowLineWidths; }
    void SetShowLineWidths(bool on) override;
    bool PrintLandscape() const override { return state_.printLandscape; }
    void SetPrintLandscape(bool landscape) override { state_.printLandscape = landscape; }

    // FileCommandHost: what the file commands need besides the above.
    void SetGridShown(bool shown) override { viewCommands_.SetGridShown(shown); }
    void SetRulersShown(bool shown) override { viewCommands_.SetRulersShown(shown); }
    void StartScaling() override { scaling_.StartScaling(); }
    void StopRealTimePlot() override;
    std::string DatumText() const override;

    // MapScalingHost.
    ToolModeNumber ToolMode() const override { return state_.ToolMode; }
    bool RemoveCurrentObject() override { return objectCommands_.RemoveObject(false); }
    void ShowScalingStarted() override;
    void MapScaled() override;
    MapCalibrationState& Calibration() override { return state_.calibration; }
    void CalibrationChanged() override;

    // GeodesyHost.
    void ApplyCoordinateSystem(int coordSystem, bool letterMode) override;

    // StyleHost.
    StyleOptions CurrentStyleOptions() const override { return {state_.ShowLineWidths, state_.OpaqueLabels}; }
    void SetStyleOptions(StyleOptions options) override {
        state_.ShowLineWidths = options.showLineWidths;
        state_.OpaqueLabels = options.opaqueLabels;
    }
    double PixelsPerMMX() const override { return state_.PixelsPerMMX; }

private:
    void RegisterCommands();
    void ApplyStartTicks();
    MenuFacts Facts() const;
    // Menus, pop-up, toolbar and panels after a command or a pick in the object box.
    void RefreshMenusAndPanels();
    std::string MarkedCountText() const;
    void RestoreStatusPanels();

    // Command handlers of the main window's own commands.
    // The marking tool's button: a map whose scaling was left unfinished takes its former
    // calibration back when there is one.
    void MarkingToolButton();
    void SetPointTool();
    void PrintAreaTool();
    void ShowZoom(const ZoomOutcome& outcome) { ShowZoomOutcome(outcome, window_, dialogs_); }

    SettingsFile settings_;
    DisplayFacts display_;
    LocaleInfo locale_;
    GpsPlatform gps_;
    std::vector<std::string> commandLineFiles_;
    Dialogs& dialogs_;
    MainWindowPort& window_;
    MainWindowState state_;
    ViewState view_;
    std::optional<RulerSettings> rulers_;
    CoordinateFormat coordinates_;            // how positions are shown; Panel5 names its system
    TDatumRecord datum_ = Wgs84DatumRecord(); // the map datum, always WGS 84
    DocumentModel model_;
    PointGeometry mapPoints_; // the points as the map paints them
    ObjectCombo combo_;
    ObjectCommands objectCommands_;
    MenuState menu_;
    StatusPanels panels_;
    MapCursor cursor_ = MapCursor::Arrow;
    std::unordered_map<int, std::function<void()>> handlers_;
    FileCommands fileCommands_;
    MapScaling scaling_;
    GeodesyCommands geodesy_;
    TransferCommands transfers_;
    StyleCommands styles_;
    ViewCommands viewCommands_;
    ZoomClickTool zoomIn_;
    ZoomClickTool zoomOut_;
    RubberBand band_;
    PositionMarkers markers_;
    EditingCommands editing_;
    MapMouse mouse_;
    MarkingTool marking_;
    AreaTool zoomArea_;
    AreaTool printArea_;
    TMessen messen_;
    TPfadZeichnen pfad_;
    ToolWindowCommands toolWindows_;
    SystemClock clock_;
    PrintCommands printing_;
    RealtimePlot realtime_;
    TrackProfile profile_;
};

} // namespace korvane
