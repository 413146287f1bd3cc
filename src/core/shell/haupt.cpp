#include "core/shell/haupt.h"

#include <array>
#include <filesystem>
#include <utility>

#include "core/base/progress.h"
#include "core/editing/delete_points.h"
#include "core/files/pcx5_reader.h"
#include "core/files/point_file_kind.h"
#include "core/settings/recent_files.h"
#include "core/shell/accelerator_table.h"
#include "core/shell/command_numbers.h"
#include "core/shell/message_catalogue.h"
#include "core/view/map_area_geometry.h"
#include "core/view/map_renderer.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr const char* kMainCaption = "Korvane 1.02 ";

// The menu items of the distance units 0 feet, 1 miles, 2 nautical miles, 3 metres,
// 4 kilometres and of the speed units 0 m/s, 1 km/h, 2 knots, 3 mph.
constexpr std::array kDistanceUnitCommands = {kCmdUnitFeet, kCmdUnitMiles, kCmdUnitNauticalMiles,
                                              kCmdUnitMetres, kCmdUnitKilometres};
constexpr std::array kSpeedUnitCommands = {kCmdSpeedMetresPerSecond, kCmdSpeedKilometresPerHour,
                                           kCmdSpeedKnots, kCmdSpeedMilesPerHour};

// The menu item whose tick shows each tool.
constexpr std::array kToolCommands = {kCmdMarkTool,    kCmdSetPointTool, kCmdZoomAreaTool, kCmdZoomInTool,
                                      kCmdZoomOutTool, kCmdScalingTool,  kCmdPrintArea,    kCmdMeasureTool};

// The most recent files the menu offers: the dispatcher opens entries 1 to 10.
constexpr int kMaxRecentFileItems = kCmdRecentFileLast - kCmdRecentFileFirst;

} // namespace

Haupt::Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale, std::string commandLineFile,
             Dialogs& dialogs, MainWindowPort& window)
    : settings_(std::move(settings)), display_(display), locale_(std::move(locale)),
      commandLineFile_(std::move(commandLineFile)), dialogs_(dialogs), window_(window),
      combo_(model_.ObjectList), objectCommands_(model_, combo_, settings_, dialogs_, *this),
      caption_(kMainCaption) {
    RegisterCommands();
}

void Haupt::FormCreate() {
    ApplyInterfaceSettings(settings_.LoadInterfaceSettings());
    ApplyViewSettings(settings_.LoadViewSettings());
    ApplySystemSettings(settings_.LoadSystemSettings(display_.MeasuredScreenSize()));
    ApplyRecentFiles(settings_.LoadRecentFiles());
    ComputePixelsPerMM();
    coordinates_ = CoordinateFormat(state_.CurrentCoordSystem, state_.LetterMode);
    panels_.SetText(StatusPanel::Panel5, std::string(coordinates_.statusName()));
    panels_.SetText(StatusPanel::Panel6, DatumText());
    ApplyStartTicks();
    // The toolbar shows only what applies to an empty window; the menu stays as shipped.
    RefreshViewState();
    UpdateCursor();
}

void Haupt::FormPaint() {
    if (!state_.startupPending) {
        return;
    }
    if (state_.showInfoAtStart) {
        state_.showInfoAtStart = false;
        dialogs_.ShowInfoBox();
    }
    if (!commandLineFile_.empty()) {
        OpenFile(commandLineFile_);
    }
    state_.startupPending = false;
    state_.firstPaintDone = true;
}

bool Haupt::FormCloseQuery() {
    StopRealTimePlot();
    // Written first, so the options survive even when the user then keeps the window open.
    settings_.SaveSystemSettings(CurrentSystemSettings(), CurrentViewSettings());
    if (state_.ToolMode == kToolScaling) {
        // "Skalierung unvollständig! Trotzdem beenden?"
        if (ShowMessageCode(dialogs_, 229) == kButtonNo) {
            return false;
        }
    }
    if (!AskToSaveModifiedObjects()) {
        return false;
    }
    if (BitmapNamed() && view_.ScaleState != 0) {
        WriteCalibration();
    }
    settings_.SaveRecentFiles(state_.recentFileLength, state_.RecentFiles);
    settings_.SaveInterfaceSettings(CurrentInterfaceSettings());
    return true;
}

void Haupt::ExecuteCommand(int command) {
    const auto handler = handlers_.find(command);
    if (handler != handlers_.end()) {
        handler->second();
    }
}

bool Haupt::KeyDown(const KeyPress& press) {
    if (const std::optional<int> command = FindAccelerator(press)) {
        ExecuteCommand(*command);
        return true;
    }
    if (press.key != Key::Space || press.alt || view_.ScaleState != kMapScaled) {
        return false;
    }
    const MapViewport viewport = window_.Viewport();
    if (press.ctrl) {
        ShowZoom(ZoomOutAtCentre(view_, viewport.scroll, viewport.client, BitmapNamed()));
    } else if (press.shift) {
        ShowZoom(ResetZoom(view_, viewport.scroll, BitmapNamed()));
    } else {
        ShowZoom(ZoomInAtCentre(view_, viewport.scroll, viewport.client, BitmapNamed()));
    }
    return true;
}

void Haupt::PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client) {
    const MapScene scene{
        .model = model_,
        .view = view_,
        .flags = {.TracksShown = state_.TracksShown,
                  .WaypointsShown = state_.WaypointsShown,
                  .LabelsShown = state_.LabelsShown,
                  .TrackDotsHidden = state_.TrackDotsHidden,
                  .GridShown = state_.GridShown,
                  .RulersShown = state_.rulersShown,
                  .ShowCrosshair = state_.ShowCrosshair,
                  .ShowLineWidths = state_.ShowLineWidths,
                  .OpaqueLabels = state_.OpaqueLabels},
        .CrossPos = state_.CrossPos,
        .ToolMode = static_cast<int>(state_.ToolMode),
        .pathInProgress = false,
        .realTimeRunning = state_.RealTimeRunning,
        .scroll = scroll,
        .client = client,
        .screen = Screen(),
        .thousandsSeparator = locale_.thousandsSeparator,
        .bitmapNamed = BitmapNamed(),
        .bitmap = std::nullopt,
    };
    const PaintOutcome outcome = PaintMap(canvas, scene, overlays_);
    view_.ScaleNumber = outcome.ScaleNumber;
    if (outcome.Panel7) {
        panels_.SetText(StatusPanel::Panel7, *outcome.Panel7);
    }
    rulers_ = outcome.rulers;
}

void Haupt::MapAreaResized() {
    if (RefitsOnResize(view_, BitmapNamed(), state_.BitmapOpen, model_.RecomputeExtent())) {
        FitViewToData();
    }
}

// Fits the view to DataExtent at zoom 1 and shows the whole map from its top left.
void Haupt::FitViewToData() {
    const MapViewport viewport = window_.Viewport();
    FitToData(view_, model_.DataExtent, viewport.scrollBox, Screen(), datum_);
    ZoomBy(view_, 1.0, BitmapNamed());
    window_.ShowMapAt({0, 0});
}

bool Haupt::RulersVisible() const {
    return state_.rulersShown && state_.mapAreaShown && view_.ScaleState == kMapScaled;
}

ScreenMeasures Haupt::Screen() const {
    return {display_.screenWidthPixels, display_.screenHeightPixels, state_.ScreenWidthMM,
            state_.ScreenHeightMM};
}

void Haupt::ObjectComboPicked(int index) {
    objectCommands_.ChangeCurrentObject(index);
}

void Haupt::PanelDoubleClicked(StatusPanel panel) {
    switch (panel) {
    case StatusPanel::Panel5:
        ExecuteCommand(kCmdCoordSystemDialog);
        break;
    case StatusPanel::Panel6:
        if (!panels_.PanelsBusy()) {
            ExecuteCommand(kCmdDatumDialog);
        }
        break;
    case StatusPanel::Panel7:
        if (!panels_.PanelsBusy()) {
            ExecuteCommand(kCmdScaleDialog);
        }
        break;
    case StatusPanel::Panel4:
    case StatusPanel::Panel8:
        break;
    }
}

void Haupt::SwitchTool(ToolModeNumber tool) {
    const ToolModeNumber old = state_.ToolMode;
    const bool panelTool = old == kToolMeasuring || old == kToolSetPoints;
    if (panelTool && tool != old) {
        RestoreStatusPanels();
        SetTrackWaypointItems();
    }
    if (tool == kToolMeasuring && old != kToolMeasuring) {
        panels_.SetPanelsBusy(true);
    }
    state_.ToolMode = tool;
    UpdateCursor();
    for (std::size_t mode = 0; mode < kToolCommands.size(); ++mode) {
        menu_.SetChecked(kToolCommands[mode], mode == static_cast<std::size_t>(tool));
    }
    for (const ToolbarButtonEntry& button : ToolbarButtons()) {
        if (button.group == ButtonGroup::Tool) {
            menu_.Button(button.button).checked = button.tool == tool;
        }
    }
}

void Haupt::RefreshEditState() {
    const MenuFacts facts = Facts();
    panels_.SetText(StatusPanel::Panel8, MarkedCountText());
    ApplyEditRules(menu_, facts);
    if (model_.ObjectList.Empty()) {
        model_.NextObjectId = 0;
    }
}

void Haupt::RefreshViewState() {
    const MenuFacts facts = Facts();
    ApplyViewRules(menu_, facts);
    panels_.SetScaledTooltips(facts.Scaled());
}

void Haupt::UpdateCursor() {
    cursor_ = CursorForTool(state_.ToolMode, view_.ScaleState, state_.ShowCrosshair, state_.RealTimeRunning);
}

void Haupt::SetTransferItems(bool enabled) {
    for (const int command : {kCmdDownloadTrack, kCmdDownloadWaypoints, kCmdDownloadRoute, kCmdUploadTrack,
                              kCmdUploadWaypoints, kCmdUploadRoute}) {
        menu_.SetEnabled(command, enabled);
    }
}

void Haupt::SetTrackWaypointItems() {
    menu_.SetEnabled(kCmdShowTracks, true);
    menu_.SetEnabled(kCmdShowWaypoints, true);
}

void Haupt::SetSearchItem(bool enabled) {
    menu_.SetEnabled(kCmdSearch, enabled);
}

void Haupt::SetAutopilotCheck(bool on) {
    menu_.SetChecked(kCmdAutopilot, on);
}

void Haupt::ComputePixelsPerMM() {
    const ScreenMeasures screen = Screen();
    state_.PixelsPerMMX = screen.PixelsPerMMX();
    state_.PixelsPerMMY = screen.PixelsPerMMY();
}

void Haupt::UnmarkAll() {
    for (TGpsPoint& point : model_.PointList()) {
        point.Marked = 0;
    }
    state_.MarkedCount = 0;
    RepaintMap();
    RefreshEditState();
}

bool Haupt::FileExistsInCurrentDirectory(const std::string& fileName) const {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::current_path(error) / fileName, error);
}

void Haupt::CloseAll() {
    StopRealTimePlot();
    if (!AskToSaveModifiedObjects()) {
        return;
    }
    if (view_.ScaleState != 0) {
        WriteCalibration();
    }
    state_.BitmapOpen = false;
    state_.mapAreaShown = false;
    view_ = ViewState{}; // not scaled, at zoom 1
    state_.BitmapFileName.clear();
    state_.LabelsShown = false;
    model_.DataExtent = MapExtent{};
    model_.ObjectList.FreeAllObjects();
    model_.ClearPoints();
    model_.ClearUndo();
    for (const StatusPanel panel : {StatusPanel::Panel4, StatusPanel::Panel7, StatusPanel::Panel8}) {
        panels_.SetText(panel, {});
    }
    SwitchTool(kToolMarking);
    model_.NextObjectId = 0;
    caption_ = kMainCaption;
    for (const int command : {kCmdShowTracks, kCmdShowWaypoints, kCmdShowLabels}) {
        menu_.SetChecked(command, false);
    }
    combo_.Fill();
    combo_.SyncCurrent();
    model_.NonameCounter = 0;
    model_.TrackStyleCounter = 0;
    model_.WaypointStyleCounter = 0;
    state_.MarkedCount = 0;
    RefreshEditState();
    RefreshViewState();
    RepaintMap();
}

void Haupt::RegisterCommands() {
    On(kCmdExit, [this] { window_.CloseMainWindow(); });
    On(kCmdClose, [this] { CloseAll(); });
    On(kCmdCloseAll, [this] { CloseAll(); });
    On(kCmdAddObject, [this] {
        SwitchTool(kToolMarking);
        objectCommands_.AddObject();
    });
    On(kCmdRemoveObject, [this] { objectCommands_.RemoveObject(true); });
    On(kCmdCombineObjects, [this] { objectCommands_.CombineObjects(); });
    On(kCmdPrintArea, [this] { PrintAreaTool(); });
    On(kCmdUnmarkAll, [this] { UnmarkAll(); });
    On(kCmdMarkTool, [this] { SwitchTool(kToolMarking); });
    On(kCmdSetPointTool, [this] { SetPointTool(); });
    On(kCmdMeasureTool, [this] { SwitchTool(kToolMeasuring); });
    On(kCmdRepaint, [this] { RepaintMap(); });
    On(kCmdGrid, [this] { ToggleGrid(); });
    On(kCmdRulers, [this] { ToggleRulers(); });
    On(kCmdShowTracks, [this] { ToggleView(state_.TracksShown, kCmdShowTracks); });
    On(kCmdShowWaypoints, [this] { ToggleView(state_.WaypointsShown, kCmdShowWaypoints); });
    On(kCmdShowLabels, [this] { ToggleView(state_.LabelsShown, kCmdShowLabels); });
    On(kCmdTrackDots, [this] { ToggleTrackDots(); });
    On(kCmdToolbar, [this] { ToggleToolbar(); });
    On(kCmdCrosshair, [this] { ToggleCrosshair(); });
    On(kCmdZoomInTool, [this] { SwitchTool(kToolZoomIn); });
    On(kCmdZoomOutTool, [this] { SwitchTool(kToolZoomOut); });
    On(kCmdZoomAreaTool, [this] { SwitchTool(kToolZoomArea); });
    On(kCmdRealSize, [this] { ShowZoom(RealSize(view_, window_.Viewport().scroll, BitmapNamed())); });
    On(kCmdBitmapFullView,
       [this] { ShowZoom(BitmapFullView(view_, window_.Viewport().scrollBox, BitmapNamed())); });
    for (std::size_t unit = 0; unit < kDistanceUnitCommands.size(); ++unit) {
        On(kDistanceUnitCommands[unit], [this, unit] { SetDistanceUnit(static_cast<int>(unit)); });
    }
    for (std::size_t unit = 0; unit < kSpeedUnitCommands.size(); ++unit) {
        On(kSpeedUnitCommands[unit], [this, unit] { SetSpeedUnit(static_cast<int>(unit)); });
    }
    On(kCmdHelpContents, [this] { window_.OpenHelp(0); });
    On(kCmdHelpContentsAlias, [this] { window_.OpenHelp(0); });
    On(kCmdInfo, [this] { dialogs_.ShowInfoBox(); });
    On(kCmdCredits, [this] { dialogs_.ShowCreditsBox(); });

    // Commands of features still to come: they are known, and do nothing visible until their
    // features fill them in.
    for (const int command : {kCmdNew,
                              kCmdOpen,
                              kCmdSave,
                              kCmdSaveAs,
                              kCmdDownloadTrack,
                              kCmdDownloadWaypoints,
                              kCmdDownloadRoute,
                              kCmdUploadTrack,
                              kCmdUploadWaypoints,
                              kCmdUploadRoute,
                              kCmdSelectObject,
                              kCmdPrint,
                              kCmdUndo,
                              kCmdCut,
                              kCmdCopy,
                              kCmdPaste,
                              kCmdDelete,
                              kCmdSearch,
                              kCmdMarkObject,
                              kCmdMarkSegment,
                              kCmdMarkEndPoints,
                              kCmdClipboardMap,
                              kCmdJoinTracks,
                              kCmdSplitTrack,
                              kCmdCalculate,
                              kCmdAutopilot,
                              kCmdRealSize,
                              kCmdBitmapFullView,
                              kCmdScaleDialog,
                              kCmdDatumDialog,
                              kCmdCoordSystemDialog,
                              kCmdInterfaceDialog,
                              kCmdScalingTool,
                              kCmdObjectProperties,
                              kCmdScreenSizeDialog,
                              kCmdRecordingDialog}) {
        On(command, [] {});
    }
    for (int command = kCmdRecentFileFirst; command <= kCmdRecentFileLast; ++command) {
        On(command, [] {});
    }
}

void Haupt::On(int command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
}

// The ticks that follow the settings, and the recent files of the "&Datei" menu.
void Haupt::ApplyStartTicks() {
    SetAutopilotCheck(false);
    menu_.ObjectCombo().enabled = true;
    menu_.SetChecked(kCmdToolbar, true);
    menu_.SetChecked(kCmdTrackDots, !state_.TrackDotsHidden);
    SetDistanceUnit(state_.distanceUnit);
    SetSpeedUnit(state_.speedUnit);
    menu_.Button(ToolbarButton::SB_Netz).checked = state_.GridShown;
    menu_.Button(ToolbarButton::SB_Skalierung).checked = state_.rulersShown;
    if (state_.ShowCrosshair) {
        menu_.SetChecked(kCmdCrosshair, true);
        state_.CrossPos = kNoCrossPos;
    }
    RebuildRecentFileMenu();
}

void Haupt::RebuildRecentFileMenu() {
    std::vector<RecentFileItem> items;
    for (const std::string& path : state_.RecentFiles) {
        if (static_cast<int>(items.size()) == kMaxRecentFileItems) {
            break;
        }
        items.push_back({kCmdRecentFileFirst + 1 + static_cast<int>(items.size()),
                         RecentFileMenuText(path, state_.mapDirectory)});
    }
    menu_.SetRecentFiles(std::move(items));
}

MenuFacts Haupt::Facts() const {
    MenuFacts facts;
    facts.scaleState = view_.ScaleState;
    facts.objectCount = model_.ObjectList.Count();
    facts.bitmapNamed = BitmapNamed();
    facts.bitmapOpen = state_.BitmapOpen;
    facts.realTimeRunning = state_.RealTimeRunning;
    facts.pointCount = model_.PointCount();
    facts.undoCount = model_.UndoCount();
    facts.clipCount = model_.ClipCount();
    facts.markedCount = state_.MarkedCount;
    return facts;
}

bool Haupt::AskToSaveModifiedObjects() {
    for (int index = 0; index < model_.ObjectList.Count(); ++index) {
        TMapObject* object = model_.ObjectList.At(index);
        if (!object->Modified) {
            continue;
        }
        combo_.Select(object);
        // "Möchten sie die Änderungen in <name> speichern?"
        const int answer = ShowMessageCode(dialogs_, 204, object->BareFileName());
        if (answer == kButtonCancel) {
            return false;
        }
        if (answer == kButtonYes) {
            SaveCurrentObject();
            if (object->Modified) { // the save was cancelled
                return false;
            }
        }
    }
    return true;
}

std::string Haupt::MarkedCountText() const {
    return view_.ScaleState == kMapScaled ? std::to_string(state_.MarkedCount) : std::string();
}

void Haupt::RestoreStatusPanels() {
    panels_.SetPanelsBusy(false);
    panels_.SetText(StatusPanel::Panel6, DatumText());
    const bool scaled = view_.ScaleState == kMapScaled;
    panels_.SetText(StatusPanel::Panel7,
                    scaled ? ScaleText(view_.ScaleNumber, locale_.thousandsSeparator) : "");
    panels_.SetText(StatusPanel::Panel8, MarkedCountText());
}

std::string Haupt::DatumText() const {
    std::string name(datum_.Name.view());
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void Haupt::SetPointTool() {
    if (model_.ObjectList.Empty()) {
        SwitchTool(kToolMarking);
        objectCommands_.AddObject();
    }
    if (!state_.TracksShown || !state_.WaypointsShown) {
        state_.TracksShown = true;
        state_.WaypointsShown = true;
        RepaintMap();
    }
    SetTrackWaypointItems();
    menu_.SetChecked(kCmdShowTracks, true);
    menu_.SetChecked(kCmdShowWaypoints, true);
    SwitchTool(kToolSetPoints);
}

void Haupt::PrintAreaTool() {
    if (BitmapNamed()) {
        // "Bitmaps können nicht gedruckt werden!"
        ShowMessageCode(dialogs_, 261);
        SwitchTool(kToolMarking);
        return;
    }
    SwitchTool(kToolPrintArea);
}

void Haupt::ToggleGrid() {
    state_.GridShown = !state_.GridShown;
    menu_.Button(ToolbarButton::SB_Netz).checked = state_.GridShown;
    menu_.SetChecked(kCmdGrid, state_.GridShown);
    RepaintMap();
}

void Haupt::ToggleRulers() {
    state_.rulersShown = !state_.rulersShown;
    // At zoom 1 the map grows to fill the scroll box, so the rulers have something to label.
    RaiseViewForRulers(view_, window_.Viewport().scrollBox, std::nullopt);
    menu_.Button(ToolbarButton::SB_Skalierung).checked = state_.rulersShown;
    menu_.SetChecked(kCmdRulers, state_.rulersShown);
    RepaintMap();
}

void Haupt::ToggleView(bool& shown, int command) {
    shown = !shown;
    menu_.SetChecked(command, shown);
    RepaintMap();
}

void Haupt::ToggleTrackDots() {
    state_.TrackDotsHidden = !state_.TrackDotsHidden;
    menu_.SetChecked(kCmdTrackDots, !state_.TrackDotsHidden);
    RepaintMap();
}

void Haupt::ToggleToolbar() {
    menu_.SetToolbarVisible(!menu_.ToolbarVisible());
    menu_.SetChecked(kCmdToolbar, menu_.ToolbarVisible());
}

void Haupt::ToggleCrosshair() {
    state_.ShowCrosshair = !state_.ShowCrosshair;
    menu_.SetChecked(kCmdCrosshair, state_.ShowCrosshair);
    // Either way the old position is forgotten: nothing is drawn until the mouse moves.
    state_.CrossPos = kNoCrossPos;
    UpdateCursor();
    RepaintMap();
}

void Haupt::SetDistanceUnit(int unit) {
    state_.distanceUnit = unit;
    for (std::size_t index = 0; index < kDistanceUnitCommands.size(); ++index) {
        menu_.SetChecked(kDistanceUnitCommands[index], static_cast<int>(index) == unit);
    }
}

void Haupt::ShowZoom(const ZoomOutcome& outcome) {
    if (outcome.Accepted()) {
        window_.ShowMapAt(outcome.scroll);
    } else if (outcome.Refused()) {
        // "Zoom nicht möglich!"
        ShowMessageCode(dialogs_, 206);
    }
}

void Haupt::SetSpeedUnit(int unit) {
    state_.speedUnit = unit;
    for (std::size_t index = 0; index < kSpeedUnitCommands.size(); ++index) {
        menu_.SetChecked(kSpeedUnitCommands[index], static_cast<int>(index) == unit);
    }
}

void Haupt::ApplyInterfaceSettings(const InterfaceSettings& settings) {
    state_.PortIndex = settings.portIndex;
    state_.DeviceModel = settings.deviceModel;
    state_.portDevices = settings.portDevices;
}

void Haupt::ApplyViewSettings(const ViewSettings& view) {
    state_.GridShown = view.gridShown;
    state_.rulersShown = view.rulersShown;
    state_.LetterMode = view.letterMode;
    state_.TrackDotsHidden = view.trackDotsHidden;
    state_.printLandscape = view.printLandscape;
    state_.OpaqueLabels = view.opaqueLabels;
}

void Haupt::ApplySystemSettings(const SystemSettings& system) {
    state_.mapDirectory = system.mapDirectory;
    state_.defaultExtension = system.defaultExtension;
    state_.ScreenWidthMM = system.screenSize.width;
    state_.ScreenHeightMM = system.screenSize.height;
    state_.CurrentCoordSystem = system.coordSystem;
    state_.distanceUnit = system.distanceUnit;
    state_.speedUnit = system.speedUnit;
    state_.windowPlacement = system.window;
    state_.ShowCrosshair = system.showCrosshair;
    state_.sa = system.sa;
    state_.ShowLineWidths = system.showLineWidths;
    state_.PlotOn = system.plotOn;
    state_.RecordInterval = system.recordInterval;
}

void Haupt::ApplyRecentFiles(RecentFileSettings recent) {
    state_.recentFileLength = recent.listLength;
    state_.RecentFiles = std::move(recent.paths);
}

SystemSettings Haupt::CurrentSystemSettings() const {
    SystemSettings system;
    system.mapDirectory = state_.mapDirectory;
    system.defaultExtension = state_.defaultExtension;
    system.screenSize = {state_.ScreenWidthMM, state_.ScreenHeightMM};
    system.coordSystem = state_.CurrentCoordSystem;
    system.distanceUnit = state_.distanceUnit;
    system.speedUnit = state_.speedUnit;
    system.window = state_.windowPlacement;
    system.showCrosshair = state_.ShowCrosshair;
    system.sa = state_.sa;
    system.showLineWidths = state_.ShowLineWidths;
    system.plotOn = state_.PlotOn;
    system.recordInterval = state_.RecordInterval;
    return system;
}

ViewSettings Haupt::CurrentViewSettings() const {
    ViewSettings view;
    view.gridShown = state_.GridShown;
    view.rulersShown = state_.rulersShown;
    view.letterMode = state_.LetterMode;
    view.trackDotsHidden = state_.TrackDotsHidden;
    view.printLandscape = state_.printLandscape;
    view.opaqueLabels = state_.OpaqueLabels;
    return view;
}

InterfaceSettings Haupt::CurrentInterfaceSettings() const {
    return InterfaceSettings{state_.PortIndex, state_.DeviceModel, state_.portDevices};
}

// Opens a point file as a new object on an empty map, as the start does with the file named on
// the command line. The open command of the file commands takes over with its whole sequence:
// bitmap maps, adding to or replacing what is loaded, reloading, progress and recent files.
void Haupt::OpenFile(const std::string& path) {
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    if (!kind) {
        // "Datei hat kein gültiges Format!"
        ShowMessageCode(dialogs_, 201);
        return;
    }
    NullProgress progress;
    PointFileContext context{model_, datum_, dialogs_, progress};
    if (!ReadPointFile(*kind, path, context)) {
        // What a failed read appended belongs to no object.
        DeletePoints(model_, false, model_.NextObjectId);
        model_.RecomputeExtent();
        return;
    }
    const auto objectKind = static_cast<MapObjectKind>(*kind);
    state_.mapAreaShown = true;
    FitViewToData();
    objectCommands_.AppendLoadedObject(path, objectKind);
    ShowContentOf(objectKind);
    menu_.SetChecked(kCmdRulers, state_.rulersShown);
    menu_.SetChecked(kCmdGrid, state_.GridShown);
    SwitchTool(kToolMarking);
    RefreshEditState();
    RefreshViewState();
    panels_.SetText(StatusPanel::Panel6, DatumText());
}

// A loaded file's content switches its view on: tracks, or waypoints with their labels.
void Haupt::ShowContentOf(MapObjectKind kind) {
    if (KindHasTracks(kind)) {
        state_.TracksShown = true;
        menu_.SetChecked(kCmdShowTracks, true);
    }
    if (KindHasWaypoints(kind)) {
        state_.WaypointsShown = true;
        state_.LabelsShown = true;
        menu_.SetChecked(kCmdShowWaypoints, true);
        menu_.SetChecked(kCmdShowLabels, true);
    }
}

// Hooks that the features still to come fill in. Their callers already call them where the
// main window's sequences need them.

// The save command: writes the current object, or asks for a name when it has none.
void Haupt::SaveCurrentObject() {}

// The point-setting tool: ends the path it is drawing.
void Haupt::FinishPath() {}

// The live NMEA plot: stops its timer, closes the port and the real-time window.
void Haupt::StopRealTimePlot() {}

// Bitmap maps: writes the calibration file beside the bitmap.
void Haupt::WriteCalibration() {}

} // namespace korvane
