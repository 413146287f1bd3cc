/*
 * Builds the main window's controller, which wires the file, scaling, geodesy, style, view, tool,
 * printing, real-time and profile parts over one shared state, document model, view, menu and
 * status panels. The constructor registers each command number in handlers_. ExecuteCommand runs a
 * command's handler and then reapplies the edit and view rules to menus and panels. FormCreate
 * loads the settings, the first FormPaint opens the command-line files, and FormCloseQuery stops,
 * asks, then saves before the window may close. SwitchTool keeps the status panels, cursor, menu
 * ticks and toolbar buttons in step with ToolMode, and CurrentTool maps that mode to its tool
 * object.
 */
#include "core/shell/haupt.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "core/base/command_numbers.h"
#include "core/base/path_parts.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/shell/accelerator_table.h"
#include "core/view/map_area_geometry.h"
#include "core/view/map_renderer.h"
#include "core/view/map_scale.h"
#include "core/view/view_transform.h"
#include "core/view/zeichnen.h"

namespace korvane {

namespace {

// The menu item whose tick shows each tool.
constexpr std::array kToolCommands = {kCmdMarkTool,    kCmdSetPointTool, kCmdZoomAreaTool, kCmdZoomInTool,
                                      kCmdZoomOutTool, kCmdScalingTool,  kCmdPrintArea,    kCmdMeasureTool};

} // namespace

// An empty name gives an empty file list, and any other name gives a list of one. Everything else
// is left to the constructor below.
Haupt::Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale,
             const std::string& commandLineFile, Dialogs& dialogs, MainWindowPort& window, MapImages& images,
             GpsPlatform gps)
    : Haupt(std::move(settings), display, std::move(locale),
            commandLineFile.empty() ? std::vector<std::string>{} : std::vector<std::string>{commandLineFile},
            dialogs, window, images, gps) {}

// Several parts get *this as their host. The zoom and area tools get a lambda rather than a value,
// so BitmapNamed is read each time they ask and still holds after a bitmap map is opened later.
Haupt::Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale,
             std::vector<std::string> commandLineFiles, Dialogs& dialogs, MainWindowPort& window,
             MapImages& images, GpsPlatform gps)
    : settings_(std::move(settings)), display_(display), locale_(std::move(locale)), gps_(gps),
      commandLineFiles_(std::move(commandLineFiles)), dialogs_(dialogs), window_(window),
      combo_(model_.ObjectList), objectCommands_(model_, combo_, settings_, dialogs_, *this),
      fileCommands_({state_, view_, model_, combo_, objectCommands_, menu_, panels_, dialogs_, window_,
                     datum_, settings_, images},
                    *this),
      scaling_(view_, model_, dialogs_, coordinates_, window_, *this),
      geodesy_(dialogs_, settings_, coordinates_, *this),
      transfers_(state_.serial, state_.mapDirectory, dialogs_, gps_),
      styles_(dialogs_, dialogs_, settings_, model_.ObjectList, combo_, *this),
      viewCommands_(state_, view_, menu_, dialogs_, window_, locale_, datum_, settings_, *this),
      zoomIn_(ZoomClickTool::Direction::In, view_, window_, dialogs_, [this] { return BitmapNamed(); }),
      zoomOut_(ZoomClickTool::Direction::Out, view_, window_, dialogs_, [this] { return BitmapNamed(); }),
      band_(view_.ZoomArea, window_, state_.ShowCrosshair),
      markers_(view_, window_, state_.ShowCrosshair, state_.RealTimeRunning, state_.CrossPos),
      editing_(model_, combo_, view_, settings_, dialogs_, window_, *this),
      mouse_(view_, window_, dialogs_, coordinates_, band_, markers_, *this),
      marking_(model_, view_, band_, markers_, window_, window_, *this),
      zoomArea_(AreaTool::Purpose::Zoom, view_, window_, dialogs_, band_, [this] { return BitmapNamed(); }),
      printArea_(
          AreaTool::Purpose::Print, view_, window_, dialogs_, band_, [this] { return BitmapNamed(); },
          [this] { PrintRegion(); }),
      messen_(view_, window_, dialogs_, datum_, state_.distanceUnit, coordinates_, *this),
      pfad_(model_, view_, window_, dialogs_, datum_, state_.distanceUnit, coordinates_, *this, gps_.clock,
            *this),
      toolWindows_(model_, view_, window_, datum_, state_.distanceUnit, coordinates_, dialogs_, *this),
      printing_(*this, dialogs_, settings_, locale_, clock_, window_),
      realtime_(
          {model_, view_, coordinates_, state_.serial, gps_, window_, window_, dialogs_, settings_, state_},
          *this),
      profile_({model_, view_, window_, state_.distanceUnit, state_.speedUnit}, *this, window_) {
    // Absolute from where they enter: the same files later, from any working directory.
    for (std::string& path : commandLineFiles_) {
        path = AbsolutePath(path);
    }
    // The live marker and the profile cursor are handed over in the body, after every member is
    // built; in the initialiser list markers_ comes before realtime_ and profile_.
    markers_.SetLiveMarker(&realtime_.Marker());
    markers_.SetProfileCursor(&profile_.Cursor());
    // From here on, settings that fail to load or save are reported through the dialogs.
    settings_.ReportFailuresTo(dialogs_);
    // Registered last, because the handlers call into parts that must all exist already.
    RegisterCommands();
}

void Haupt::FormCreate() {
    // Each static_cast assigns only that base slice of state_, so the view, system and recent-file
    // settings can load separately without overwriting one another.
    state_.serial = LoadInterfaceSettings(settings_, gps_.ports);
    static_cast<ViewSettings&>(state_) = settings_.LoadViewSettings();
    static_cast<SystemSettings&>(state_) = settings_.LoadSystemSettings(display_.MeasuredScreenSize());
    static_cast<RecentFileSettings&>(state_) = settings_.LoadRecentFiles();
    // Runs after the system settings, which supply the screen size in millimetres that the pixel
    // density is derived from.
    viewCommands_.ComputePixelsPerMM();
    // Pushes the stored system into the coordinate converter and panel 5; state_ is written again
    // with the same values.
    ApplyCoordinateSystem(state_.CurrentCoordSystem, state_.LetterMode);
    panels_.SetText(StatusPanel::Panel6, DatumText());
    ApplyStartTicks();
    // The toolbar shows only what applies to an empty window; the menu stays as shipped.
    RefreshViewState();
    UpdateCursor();
}

// Only the first paint with startupPending set does the start-up work; every later paint returns
// at once.
void Haupt::FormPaint() {
    if (!state_.startupPending) {
        return;
    }
    // Cleared first: the modal windows below let paints through, and none may start again.
    state_.startupPending = false;
    if (state_.showInfoAtStart) {
        state_.showInfoAtStart = false;
        dialogs_.ShowInfoBox();
    }
    // The command-line files open only after the optional info box has been closed.
    fileCommands_.OpenFromCommandLine(commandLineFiles_);
    RefreshMenusAndPanels();
    state_.firstPaintDone = true;
}

// Returning false keeps the window open.
bool Haupt::FormCloseQuery() {
    // The real-time plot stops even when the user then cancels the close.
    StopRealTimePlot();
    // Written first, so the options survive even when the user then keeps the window open.
    settings_.SaveSystemSettings(state_, state_);
    if (state_.ToolMode == kToolScaling) {
        // "Skalierung unvollständig! Trotzdem beenden?"
        if (ShowMessageCode(dialogs_, kMsgScalingIncomplete) == kButtonNo) {
            return false;
        }
    }
    // Cancelling any save question here keeps the window open, and nothing below is saved.
    if (!objectCommands_.AskToSaveModifiedObjects()) {
        return false;
    }
    // A calibration is written only for a named bitmap map that is not in the not-scaled state.
    if (BitmapNamed() && view_.ScaleState != kMapNotScaled) {
        fileCommands_.WriteCalibration();
    }
    // Recent files and interface settings are written only once closing is certain.
    settings_.SaveRecentFiles(state_);
    SaveInterfaceSettings(settings_, state_.serial);
    return true;
}

// A command number without a handler is ignored, and no refresh follows.
void Haupt::ExecuteCommand(int command) {
    const auto handler = handlers_.find(command);
    if (handler != handlers_.end()) {
        handler->second();
        RefreshMenusAndPanels();
        // This runs after the refresh, so it overrides what the view rules just enabled for an
        // unscaled map that has no bitmap.
        if (command == kCmdNew && !BitmapNamed() && view_.ScaleState == kMapNotScaled) {
            // A new map waits for its scaling with "Bitmap Vollbild" grayed; the rules offer it
            // again at a later refresh.
            menu_.SetEnabled(kCmdBitmapFullView, false);
        }
    }
}

// Accelerators win over everything else. The space key zooms only on a scaled map and never with
// Alt: Ctrl zooms out, Shift resets the zoom, and plain space zooms in, each about the visible
// centre. False leaves the key unhandled.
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

// The scene is assembled afresh on every paint from the current flags, view and bitmap, so nothing
// stale from an earlier paint is drawn.
void Haupt::PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client, std::optional<PixelRect> part) {
    // Set first: the measurement drawn at the end of the paint draws its legs by the scale.
    view_.ScaleNumber = CurrentScaleNumber(view_);
    // The point cache is rebuilt from the model before drawing, so edits made since the last paint
    // appear.
    mapPoints_.Refresh(model_);
    const MapScene scene{
        .model = model_,
        .points = &mapPoints_,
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
        .pathInProgress = pfad_.Active(),
        .realTimeRunning = state_.RealTimeRunning,
        .scroll = scroll,
        .client = client,
        .screen = Screen(),
        .thousandsSeparator = locale_.thousandsSeparator,
        .bitmapNamed = BitmapNamed(),
        .bitmap =
            fileCommands_.Bitmap() != nullptr ? std::optional(fileCommands_.Bitmap()->View()) : std::nullopt,
        .calibrationResidual = state_.calibration.largestResidual,
        .part = part,
    };
    // The paint reports back what it found: an altitude to offer to the path tool, a text for
    // panel 7, and the rulers it drew, which are kept in rulers_.
    const PaintOutcome outcome = PaintMap(canvas, scene,
                                          MapOverlays{.livePath = &realtime_.Path(),
                                                      .livePosition = &realtime_.Marker(),
                                                      .measuring = &messen_,
                                                      .path = &pfad_,
                                                      .rubberBand = &band_,
                                                      .profileCursor = &profile_.Cursor()});
    if (outcome.defaultAltitude) {
        pfad_.OfferAltitude(*outcome.defaultAltitude);
    }
    if (outcome.Panel7) {
        panels_.SetText(StatusPanel::Panel7, *outcome.Panel7);
    }
    rulers_ = outcome.rulers;
}

// True only for a vector map without a bitmap whose view is per-axis.
bool Haupt::MapPictureMoves() const {
    return !BitmapNamed() && IsPerAxis(view_);
}

// The reach around a point in pixels: the widest line width (only while line widths are shown), at
// least kMarkerReach, plus 2. With objects of 1 and 6 pixels and kMarkerReach below 6, the reach
// is 6 + 2 = 8.
int Haupt::MapPointReach() const {
    int widest = 1;
    if (state_.ShowLineWidths) {
        for (const TMapObject& object : model_.ObjectList) {
            widest = std::max(widest, MmToPixels(Screen().PixelsPerMMX(), object.LineWidth));
        }
    }
    return std::max(widest, kMarkerReach) + 2;
}

void Haupt::WindowResized() {
    // The model's extent is recomputed on every resize and handed over; RefitsOnResize decides
    // whether the view is fitted again.
    if (RefitsOnResize(view_, BitmapNamed(), state_.BitmapOpen, model_.RecomputeExtent())) {
        FitViewToData();
    }
}

// Fits the view to DataExtent at zoom 1 and shows the whole map from its top left.
void Haupt::FitViewToData() {
    // Laid out first, so the viewport read next has the current size of the map area.
    window_.LayOutMapArea();
    const MapViewport viewport = window_.Viewport();
    FitToData(view_, model_.DataExtent, viewport.scrollBox, Screen(), datum_);
    // A zoom by 1.0 leaves the zoom where FitToData put it, but recomputes what ZoomBy derives
    // from it.
    ZoomBy(view_, 1.0, BitmapNamed());
    window_.ShowMapAt({0, 0});
}

bool Haupt::RulersVisible() const {
    // Rulers show only when all three hold: they are switched on, the map area is shown, and the
    // map is scaled.
    return state_.rulersShown && state_.mapAreaShown && view_.ScaleState == kMapScaled;
}

// The pixel counts come from the display; the millimetre sizes come from the settings held in
// state_.
ScreenMeasures Haupt::Screen() const {
    return {display_.screenWidthPixels, display_.screenHeightPixels, state_.ScreenWidthMM,
            state_.ScreenHeightMM};
}

// Modes without a tool object here give nullptr, so callers must check for it.
MapTool* Haupt::CurrentTool() {
    switch (state_.ToolMode) {
    case kToolMarking:
        return &marking_;
    case kToolZoomArea:
        return &zoomArea_;
    case kToolPrintArea:
        return &printArea_;
    case kToolZoomIn:
        return &zoomIn_;
    case kToolZoomOut:
        return &zoomOut_;
    case kToolScaling:
        return &scaling_;
    case kToolMeasuring:
        return &messen_;
    case kToolSetPoints:
        return &pfad_;
    default:
        return nullptr;
    }
}

void Haupt::MapMouseDown(MouseButton button, PixelPoint at) {
    mouse_.MouseDown(button, at);
}

void Haupt::MapMouseMove(PixelPoint at) {
    mouse_.MouseMove(at);
}

void Haupt::MapMouseUp(MouseButton button, PixelPoint at) {
    mouse_.MouseUp(button, at);
}

// The refresh follows because the menu facts depend on the current object, for example whether it
// can be searched.
void Haupt::ObjectComboPicked(int index) {
    objectCommands_.ChangeCurrentObject(index);
    RefreshMenusAndPanels();
}

// Panels 6 and 7 ignore double-clicks while a tool holds the panels, because they then show that
// tool's texts and not the datum or scale. Panel 5 always opens its dialog.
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
    // Measuring and setting points are the two tools that take over panels 6 to 8; leaving either
    // one gives the panels back.
    const bool panelTool = old == kToolMeasuring || old == kToolSetPoints;
    if (panelTool && tool != old) {
        RestoreStatusPanels();
        SetTrackWaypointItems();
    }
    if (tool == kToolMeasuring && old != kToolMeasuring) {
        TakeOverPanels();
        messen_.ShowTexts();
    }
    // The path tool takes the panels only when a path is already under way; a fresh path takes
    // them when it starts.
    if (tool == kToolSetPoints && old != kToolSetPoints && pfad_.Active()) {
        TakeOverPanels();
        pfad_.ShowTexts();
    }
    // The marking tool and every tool numbered from kToolScaling upwards finish an open path, so
    // this relies on the order of the ToolModeNumber values.
    if ((tool == kToolMarking || tool >= kToolScaling) && pfad_.Active()) {
        pfad_.Finish();
        RestoreStatusPanels();
    }
    // The zoom tools leave a measurement running; marking, setting points, scaling and the print
    // area end it.
    const bool endsMeasurement =
        tool == kToolMarking || tool == kToolSetPoints || tool == kToolScaling || tool == kToolPrintArea;
    if (endsMeasurement && messen_.Active()) {
        messen_.Finish();
        RestoreStatusPanels();
    }
    // Check points belong to scaling, so any other tool ends them.
    if (tool != kToolScaling) {
        scaling_.EndCheckPoints();
    }
    state_.ToolMode = tool;
    UpdateCursor();
    // kToolCommands is indexed by tool number, so its order must match ToolModeNumber. For
    // example, tool 2 ticks kCmdZoomAreaTool and clears the other seven.
    for (std::size_t mode = 0; mode < kToolCommands.size(); ++mode) {
        menu_.SetChecked(kToolCommands[mode], mode == static_cast<std::size_t>(tool));
    }
    // Only buttons in the tool group follow the tool; other toolbar buttons keep their state.
    for (const ToolbarButtonEntry& button : ToolbarButtons()) {
        if (button.group == ButtonGroup::Tool) {
            menu_.Button(button.button).checked = button.tool == tool;
        }
    }
}

void Haupt::RefreshEditState() {
    const MenuFacts facts = Facts();
    // While the measuring or path tool holds the panels, the last one shows its course.
    if (!panels_.PanelsBusy()) {
        panels_.SetText(StatusPanel::Panel8, MarkedCountText());
    }
    // The edit rules decide enabled items from a snapshot taken before any change made here.
    ApplyEditRules(menu_, facts);
    // Ids start again at 0 once no object is left, unless undo may still bring a removed object
    // back: a new object must not take its id, or the two would share their points.
    if (model_.ObjectList.Empty() && model_.UndoCount() == 0) {
        model_.NextObjectId = 0;
    }
}

void Haupt::RefreshViewState() {
    const MenuFacts facts = Facts();
    ApplyViewRules(menu_, facts);
    // The panel tooltips differ between a scaled and an unscaled map.
    panels_.SetScaledTooltips(facts.Scaled());
}

void Haupt::RefreshMenusAndPanels() {
    RefreshEditState();
    RefreshViewState();
}

void Haupt::UpdateCursor() {
    cursor_ = CursorForTool(state_.ToolMode, view_.ScaleState, state_.ShowCrosshair, state_.RealTimeRunning);
}

// All six download and upload items change together.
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

void Haupt::UnmarkAll() {
    editing_.UnmarkAll();
}

// The file dialogs start in the map directory, so a new object's name is proposed there when it
// is first saved.
bool Haupt::FileExistsInMapDirectory(const std::string& fileName) const {
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::path(ExistingDirectoryOrHome(state_.mapDirectory)) / fileName, error);
}

// The cancel result is dropped here; CloseAllForPaste returns it, so a paste can stop when the
// user cancels.
void Haupt::CloseAll() {
    fileCommands_.CloseAll();
}

bool Haupt::CloseAllForPaste() {
    return fileCommands_.CloseAll();
}

void Haupt::SaveCurrentObject() {
    fileCommands_.SaveObject();
}

// On replaces any earlier handler for the same number, so a later registration here overrides an
// earlier one.
void Haupt::RegisterCommands() {
    fileCommands_.RegisterCommands(*this);
    transfers_.RegisterCommands(*this);
    On(kCmdExit, [this] { window_.CloseMainWindow(); });
    On(kCmdScalingTool, [this] { scaling_.StartScaling(); });
    On(kCmdCheckPoints, [this] { scaling_.StartCheckPoints(); });
    geodesy_.RegisterCommands(*this);
    styles_.RegisterCommands(*this);
    viewCommands_.RegisterCommands(*this);
    // Switching to the marking tool first ends any path or measurement before the new object is
    // added.
    On(kCmdAddObject, [this] {
        SwitchTool(kToolMarking);
        objectCommands_.AddObject();
    });
    On(kCmdRemoveObject, [this] { objectCommands_.RemoveObject(true); });
    On(kCmdCombineObjects, [this] { objectCommands_.CombineObjects(); });
    On(kCmdPrintArea, [this] { PrintAreaTool(); });
    printing_.RegisterCommands(*this);
    editing_.RegisterCommands(*this);
    realtime_.RegisterCommands(*this);
    toolWindows_.RegisterCommands(*this);
    profile_.RegisterCommands(*this);
    On(kCmdMarkTool, [this] { MarkingToolButton(); });
    On(kCmdSetPointTool, [this] { SetPointTool(); });
    On(kCmdMeasureTool, [this] { SwitchTool(kToolMeasuring); });
    On(kCmdRepaint, [this] { RepaintMap(); });
    On(kCmdZoomInTool, [this] { SwitchTool(kToolZoomIn); });
    On(kCmdZoomOutTool, [this] { SwitchTool(kToolZoomOut); });
    On(kCmdZoomAreaTool, [this] { SwitchTool(kToolZoomArea); });
    On(kCmdRealSize, [this] { ShowZoom(RealSize(view_, window_.Viewport().scroll, BitmapNamed())); });
    On(kCmdBitmapFullView,
       [this] { ShowZoom(BitmapFullView(view_, window_.Viewport().scrollBox, BitmapNamed())); });
    On(kCmdHelpContents, [this] { window_.OpenHelp(0); });
    On(kCmdHelpContentsAlias, [this] { window_.OpenHelp(0); });
    On(kCmdInfo, [this] { dialogs_.ShowInfoBox(); });
    On(kCmdCredits, [this] { dialogs_.ShowCreditsBox(); });
}

void Haupt::On(int command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
}

// The ticks that follow the settings, and the recent files of the "&Datei" menu.
void Haupt::ApplyStartTicks() {
    // The autopilot always starts unticked; the other ticks and buttons follow the loaded
    // settings.
    SetAutopilotCheck(false);
    menu_.ObjectCombo().enabled = true;
    menu_.SetChecked(kCmdToolbar, true);
    menu_.SetChecked(kCmdTrackDots, !state_.TrackDotsHidden);
    viewCommands_.SetDistanceUnit(state_.distanceUnit);
    viewCommands_.SetSpeedUnit(state_.speedUnit);
    menu_.Button(ToolbarButton::SB_Netz).checked = state_.GridShown;
    menu_.Button(ToolbarButton::SB_Skalierung).checked = state_.rulersShown;
    if (state_.ShowCrosshair) {
        menu_.SetChecked(kCmdCrosshair, true);
        // With the crosshair on, no position is held from before, so none is drawn until one is
        // set.
        state_.CrossPos = kNoCrossPos;
    }
    fileCommands_.RebuildRecentFileMenu();
}

// A snapshot of counts and states that the edit and view rules read; nothing in it changes the
// model.
MenuFacts Haupt::Facts() const {
    MenuFacts facts;
    facts.scaleState = view_.ScaleState;
    facts.objectCount = model_.ObjectList.Count();
    facts.bitmapNamed = BitmapNamed();
    facts.bitmapOpen = state_.BitmapOpen;
    facts.realTimeRunning = state_.RealTimeRunning;
    facts.pointCount = model_.PointCount();
    facts.undoCount = model_.UndoCount();
    facts.redoCount = model_.RedoCount();
    facts.clipCount = model_.ClipCount();
    facts.markedCount = model_.MarkedCount;
    const TMapObject* current = model_.ObjectList.CurrentObject();
    // Without a current object the object is not searchable.
    facts.currentSearchable = current != nullptr && KindIsSearchable(current->ObjectKind);
    return facts;
}

std::string Haupt::MarkedCountText() const {
    // Empty on an unscaled map, so panel 8 shows no count there.
    return view_.ScaleState == kMapScaled ? std::to_string(model_.MarkedCount) : std::string();
}

void Haupt::ShowToolTexts(const ToolTexts& texts) {
    panels_.SetText(StatusPanel::Panel6, texts.total);
    panels_.SetText(StatusPanel::Panel7, texts.distance);
    panels_.SetText(StatusPanel::Panel8, texts.course);
}

// Clears the busy flag first, so later refreshes may write panel 8 again. Panel 7 shows the scale
// with its calibration residual only on a scaled map and is empty otherwise.
void Haupt::RestoreStatusPanels() {
    panels_.SetPanelsBusy(false);
    panels_.SetText(StatusPanel::Panel6, DatumText());
    const bool scaled = view_.ScaleState == kMapScaled;
    panels_.SetText(StatusPanel::Panel7, scaled ? ScaleText(view_.ScaleNumber, locale_.thousandsSeparator,
                                                            state_.calibration.largestResidual)
                                                : "");
    panels_.SetText(StatusPanel::Panel8, MarkedCountText());
}

std::string Haupt::DatumText() const {
    std::string name(datum_.Name.view());
    // Trims trailing spaces from the fixed-width name. For "ab  " the last non-space is at 1, so
    // erasing starts at 2; an all-space name gives npos, which wraps to 0 after the +1, so the
    // result is empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void Haupt::MarkingToolButton() {
    SwitchTool(kToolMarking);
    // An unscaled map with both base degree values non-zero is taken as scaled; if either is zero,
    // all four degree values are reset to 0.
    if (view_.ScaleState != kMapScaled) {
        if (view_.BaseDegX != 0.0 && view_.BaseDegY != 0.0) {
            view_.ScaleState = kMapScaled;
            ZoomBy(view_, 1.0, BitmapNamed());
            RepaintMap();
        } else {
            // "Kein Maßstab vorhanden!"
            ShowMessageCode(dialogs_, kMsgNoScale);
            view_.BaseDegX = view_.BaseDegY = 0.0;
            view_.DegX = view_.DegY = 0.0;
        }
    }
    UpdateCursor();
}

void Haupt::SetPointTool() {
    // On an empty list an object is added first, so the new points have an object to go into.
    if (model_.ObjectList.Empty()) {
        SwitchTool(kToolMarking);
        objectCommands_.AddObject();
    }
    // Tracks and waypoints are forced on, because points being set would otherwise not be drawn.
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
    // A named bitmap map refuses the print area and falls back to the marking tool.
    if (BitmapNamed()) {
        // "Bitmaps können nicht gedruckt werden!"
        ShowMessageCode(dialogs_, kMsgBitmapsNotPrintable);
        SwitchTool(kToolMarking);
        return;
    }
    SwitchTool(kToolPrintArea);
}

std::optional<PixelSize> Haupt::BitmapSize() const {
    // Both the name and a loaded picture are needed; a name whose picture is not held gives no
    // size.
    if (!BitmapNamed() || fileCommands_.Bitmap() == nullptr) {
        return std::nullopt;
    }
    return fileCommands_.Bitmap()->Size();
}

void Haupt::FinishPath() {
    if (pfad_.Active()) {
        pfad_.Finish();
        RestoreStatusPanels();
    }
}

// An undo that takes the only point of a path ends the path, and the panels show their own
// texts again, as after a right click.
void Haupt::StepBackPath() {
    const bool active = pfad_.Active();
    pfad_.StepBack();
    // The panels are restored only when this step ended a path that was active before it.
    if (active && !pfad_.Active()) {
        RestoreStatusPanels();
    }
}

PointLook Haupt::CurrentPointLook() const {
    return {state_.ShowLineWidths, state_.LabelsShown, state_.OpaqueLabels, state_.TrackDotsHidden,
            state_.PixelsPerMMX};
}

void Haupt::PrintRegion() {
    printing_.PrintCommand(true);
}

// The printout uses the visible part of the window and the same display flags as the screen.
PrintableMap Haupt::MapToPrint() const {
    const MapViewport viewport = window_.Viewport();
    return PrintableMap{
        .model = model_,
        .view = view_,
        .TracksShown = state_.TracksShown,
        .WaypointsShown = state_.WaypointsShown,
        .LabelsShown = state_.LabelsShown,
        .TrackDotsHidden = state_.TrackDotsHidden,
        .datumText = DatumText(),
        .datum = datum_,
        .paintBox = PaintBoxSize(view_, viewport.client),
        .visible = {viewport.scroll, viewport.client},
        .bitmap =
            fileCommands_.Bitmap() != nullptr ? std::optional(fileCommands_.Bitmap()->View()) : std::nullopt,
    };
}

void Haupt::SetShowLineWidths(bool on) {
    state_.ShowLineWidths = on;
    RepaintMap();
}

void Haupt::StopRealTimePlot() {
    realtime_.Stop();
}

void Haupt::SwitchCrosshairOff() {
    // Goes through the toggle only when the crosshair is on, so this never switches it on.
    if (state_.ShowCrosshair) {
        viewCommands_.ToggleCrosshair();
    }
}

void Haupt::ShowScalingStarted() {
    // Panels 4, 7 and 8 are emptied because they show values that do not apply while scaling.
    for (const StatusPanel panel : {StatusPanel::Panel4, StatusPanel::Panel7, StatusPanel::Panel8}) {
        panels_.SetText(panel, {});
    }
    RefreshEditState();
    RefreshViewState();
    // Grid and rulers are switched off during scaling.
    SetGridShown(false);
    SetRulersShown(false);
    UpdateCursor();
}

void Haupt::ApplyCoordinateSystem(int coordSystem, bool letterMode) {
    state_.CurrentCoordSystem = coordSystem;
    state_.LetterMode = letterMode;
    coordinates_.SelectCoordSystem(coordSystem);
    coordinates_.SetSignMode(letterMode);
    // Panel 5 takes the converter's name for the system just selected.
    panels_.SetText(StatusPanel::Panel5, std::string(coordinates_.statusName()));
}

void Haupt::CalibrationChanged() {
    // The computed scale is multiplied by the zoom factor to give the value at zoom 1. For
    // example, 25000 at ZoomFactor 2 stores 50000.
    view_.ScaleAtZoom1 = ComputeMapScale(view_, Screen(), datum_) * view_.ZoomFactor;
    RefreshEditState();
    RefreshViewState();
    RepaintMap();
}

void Haupt::MapScaled() {
    // A bitmap waiting for calibration goes into the recent files only once it is scaled, and only
    // once, since the name is cleared.
    if (!state_.bitmapAwaitingCalibration.empty()) {
        fileCommands_.PutInRecentFiles(state_.bitmapAwaitingCalibration);
        state_.bitmapAwaitingCalibration.clear();
    }
    view_.ScaleAtZoom1 = ComputeMapScale(view_, Screen(), datum_) * view_.ZoomFactor;
    // Scaling ends by returning to the marking tool, which also ends the check points.
    SwitchTool(kToolMarking);
    RefreshEditState();
    RefreshViewState();
    RepaintMap();
    // The map was scaled in a datum; the user may check which.
    if (!panels_.PanelsBusy()) {
        ExecuteCommand(kCmdDatumDialog);
    }
}

} // namespace korvane
