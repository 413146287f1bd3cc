#include "core/shell/file_commands.h"

#include <filesystem>

#include "core/base/command_numbers.h"
#include "core/base/path_parts.h"
#include "core/calibration/calibration_file.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/delete_points.h"
#include "core/model/point_list.h"
#include "core/settings/recent_files.h"
#include "core/shell/haupt.h"
#include "core/shell/program_info.h"
#include "core/shell/save_as_conversion.h"
#include "core/view/map_scale.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr std::string_view kBitmapExtension = ".BMP";

// The open dialog's filter index after a bitmap map was opened; a point file's is its kind + 2.
constexpr int kBitmapFilterIndex = 1;

const FileFilter kBitmapFilter{"Bitmap Dateien (*.bmp)", "*.bmp"};
const FileFilter kTrackFilter{"Track Dateien (*.trk)", "*.trk"};
const FileFilter kWaypointFilter{"Waypoint Dateien (*.wpt)", "*.wpt"};
const FileFilter kGarminFilter{"Garmin Dateien (*.grm)", "*.grm"};
const FileFilter kAllFilesFilter{"Alle Dateien (*.*)", "*.*"};

// The save-as dialog's filter index for an object saved so far under `path`.
int SaveAsFilterIndex(std::string_view path) {
    switch (KindFromExtension(path)) {
    case static_cast<int>(PointFileKind::kTrack):
        return 1;
    case static_cast<int>(PointFileKind::kWaypoint):
        return 2;
    case static_cast<int>(PointFileKind::kRoute):
        return 4;
    default:
        return 3;
    }
}

// What a reload keeps of the object it replaces.
void TakeStyle(TMapObject& object, const TMapObject& style) {
    object.LineColor = style.LineColor;
    object.LineWidth = style.LineWidth;
    object.WaypointColor = style.WaypointColor;
    object.FontName = style.FontName;
    object.FontSize = style.FontSize;
    object.FontStyle = style.FontStyle;
    object.SymbolNumber = style.SymbolNumber;
    object.WaypointStyleIndex = style.WaypointStyleIndex;
    object.LineStyleIndex = style.LineStyleIndex;
}

} // namespace

FileCommands::FileCommands(Haupt& main, BitmapImages& images)
    : main_(main), images_(images), caption_(std::string(kMainCaption)) {}

void FileCommands::Open() {
    MainWindowState& state = main_.state_;
    const std::optional<std::string> path = main_.dialogs_.ShowOpenDialog(
        {"Datei Öffnen",
         {kBitmapFilter, kTrackFilter, kWaypointFilter, kGarminFilter, kAllFilesFilter},
         state.defaultExtension,
         state.mapDirectory,
         {},
         {}});
    if (!path) {
        return;
    }
    if (ShowsOpenableFile(*path)) {
        OpenFile(*path);
    }
    state.mapDirectory = PathDirectory(*path);
    RebuildRecentFileMenu();
}

void FileCommands::OpenFromCommandLine(const std::string& path) {
    if (ShowsOpenableFile(path)) {
        OpenFile(path);
    }
}

// A point file or a bitmap map; anything else is refused with message 201.
bool FileCommands::ShowsOpenableFile(const std::string& path) {
    if (PointFileKindOfPath(path) || HasExtension(path, kBitmapExtension)) {
        return true;
    }
    // "Datei hat kein gültiges Format!"
    ShowMessageCode(main_.dialogs_, kMsgInvalidFormat);
    return false;
}

void FileCommands::OpenRecentFile(int command) {
    const std::vector<std::string>& recent = main_.state_.RecentFiles;
    const int entry = std::max(command - kCmdRecentFileFirst, 1);
    if (entry > static_cast<int>(recent.size())) {
        return;
    }
    const std::string path = recent[static_cast<std::size_t>(entry - 1)];
    if (OpenFile(path)) {
        RebuildRecentFileMenu();
    }
}

bool FileCommands::OpenFile(const std::string& path) {
    const bool bitmap = HasExtension(path, kBitmapExtension);
    const std::optional<Opening> opening = PrepareOpening(path, bitmap);
    if (!opening) {
        return false;
    }
    const MapExtent extentBefore = main_.model_.DataExtent;
    if (!ReadByExtension(path, bitmap)) {
        return false;
    }
    FinishOpening(path, bitmap, *opening, extentBefore);
    return true;
}

// Before a file is read: marks go, a file loaded already is read again only when the user
// wants it (its object goes, its style is kept), and a point file is added to a scaled map or
// replaces what is shown. Nothing when the user stopped the opening.
std::optional<FileCommands::Opening> FileCommands::PrepareOpening(const std::string& path, bool bitmap) {
    Haupt& main = main_;
    DocumentModel& model = main.model_;
    MainWindowState& state = main.state_;
    if (state.MarkedCount > 0) {
        // "Alle Markierungen werden gelöscht!"
        if (ShowMessageCode(main.dialogs_, kMsgUnmarkAll) != kButtonOk) {
            return std::nullopt;
        }
        main.UnmarkAll();
    }

    Opening opening;
    TMapObject* loaded = model.ObjectList.FindObjectByName(path).object;
    opening.reload = loaded != nullptr || (main.BitmapNamed() && path == state.BitmapFileName);
    if (opening.reload) {
        // "<name> bereits geladen! Erneut laden?"
        if (ShowMessageCode(main.dialogs_, kMsgAlreadyLoaded, PathFileName(path)) != kButtonYes) {
            return std::nullopt;
        }
        if (loaded != nullptr) {
            opening.keptStyle = *loaded;
            main.combo_.Select(loaded);
            if (!main.objectCommands_.RemoveObject(false)) {
                return std::nullopt; // its changes could not be saved
            }
            model.ClearUndo();
        }
    }

    if (!bitmap && !opening.reload && (!model.ObjectList.Empty() || state.BitmapOpen)) {
        int answer = kButtonNo;
        if (main.view_.ScaleState == kMapScaled) {
            // "Eine Datei ist bereits geladen, soll die Datei hinzugefügt werden?"
            answer = ShowMessageCode(main.dialogs_, kMsgAddFile);
        }
        if (answer == kButtonCancel || (answer == kButtonNo && !CloseAll())) {
            return std::nullopt;
        }
        opening.closed = answer == kButtonNo;
    }
    return opening;
}

// Reads the point file or opens the bitmap map; false when nothing was opened.
bool FileCommands::ReadByExtension(const std::string& path, bool bitmap) {
    Haupt& main = main_;
    MainWindowState& state = main.state_;
    if (bitmap) {
        state.defaultExtension = kBitmapFilterIndex;
        if (std::error_code error; !std::filesystem::exists(path, error)) {
            // "Datei kann nicht geöffnet werden!"
            ShowMessageCode(main.dialogs_, kMsgCannotOpenFile);
            return false;
        }
        return OpenBitmapMap(path) != BitmapOpening::Cancelled;
    }
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    if (!kind) {
        // "Datei hat kein gültiges Format!"
        ShowMessageCode(main.dialogs_, kMsgInvalidFormat);
        return false;
    }
    state.defaultExtension = static_cast<int>(*kind) + 2;
    if (!LoadPointFile(*kind, path)) {
        main.RefreshEditState();
        main.RefreshViewState();
        main.RepaintMap();
        return false;
    }
    return true;
}

// After a file was opened: menus, caption, the map shown, the recent files, the combo box with
// the new object selected (in the style of the object it replaced).
void FileCommands::FinishOpening(const std::string& path, bool bitmap, const Opening& opening,
                                 const MapExtent& extentBefore) {
    Haupt& main = main_;
    DocumentModel& model = main.model_;
    main.RefreshEditState();
    main.RefreshViewState();
    main.UpdateCursor();
    if (captionFollowsBitmap_ && bitmap) {
        caption_ = std::string(kMainCaption).append(PathFileName(path));
    }
    captionFollowsBitmap_ = false;

    if (main.view_.ScaleState == kMapScaled) {
        const bool keepZoom =
            model.DataExtent == extentBefore && !opening.reload && !opening.closed && !bitmap;
        ShowOpenedMap(keepZoom, bitmap);
        main.SwitchTool(kToolMarking);
        PutInRecentFiles(path);
    }

    main.combo_.Refresh(true, 0);
    if (opening.keptStyle) {
        if (TMapObject* current = model.ObjectList.CurrentObject()) {
            TakeStyle(*current, *opening.keptStyle);
            main.combo_.Refresh(true, 0);
        }
    }
    main.RefreshEditState();
    main.panels_.SetText(StatusPanel::Panel6, main.DatumText());
}

// The scaled map after a file was opened: a file within what was shown already only adds its
// object at the zoom as it is; anything else shows the map anew, a plain map of points fitted
// at zoom 1.
void FileCommands::ShowOpenedMap(bool keepZoom, bool bitmap) {
    Haupt& main = main_;
    ViewState& view = main.view_;
    MainWindowState& state = main.state_;
    main.menu_.SetChecked(kCmdRulers, state.rulersShown);
    main.menu_.SetChecked(kCmdGrid, state.GridShown);
    main.menu_.Button(ToolbarButton::SB_Netz).checked = state.GridShown;
    if (keepZoom) {
        ZoomBy(view, 1.0, main.BitmapNamed());
        main.RedrawCurrentObject();
        return;
    }
    if (view.ZoomFactor != 1.0 && !main.BitmapNamed()) {
        view.ZoomFactor = 1.0;
        main.FitViewToData();
    }
    ZoomBy(view, 1.0, main.BitmapNamed());
    if (!main.BitmapNamed()) {
        view.ScaleAtZoom1 = ComputeMapScale(view, main.Screen(), main.datum_) * view.ZoomFactor;
    }
    main.window_.ShowMapAt(bitmap ? PixelPoint{} : main.window_.Viewport().scroll);
}

bool FileCommands::LoadPointFile(PointFileKind kind, const std::string& path) {
    Haupt& main = main_;
    DocumentModel& model = main.model_;
    if (model.NextObjectId > kLastObjectId) {
        // No id is left for another object: the list of objects is as full as it can be.
        ShowMessageCode(main.dialogs_, kMsgUnknownFileFormat);
        return false;
    }
    const MapExtent extentBefore = model.DataExtent;
    if (!RunInProgressWindow({path, ReadOperationOf(kind), {}, {}})) {
        // What a failed read appended belongs to no object, and drawing would stop at it.
        DeletePoints(model, false, model.NextObjectId);
        model.DataExtent = extentBefore;
        return false;
    }
    const auto objectKind = static_cast<MapObjectKind>(kind);
    if (!main.BitmapNamed()) {
        main.state_.mapAreaShown = true;
        main.FitViewToData();
    }
    main.objectCommands_.AppendLoadedObject(path, objectKind);
    ShowContentOf(objectKind);
    if (kind == PointFileKind::kRoute) {
        main.RepaintMap();
    }
    return true;
}

// A loaded file's content switches its view on: tracks, or waypoints with their labels.
void FileCommands::ShowContentOf(MapObjectKind kind) {
    MainWindowState& state = main_.state_;
    if (KindHasTracks(kind)) {
        state.TracksShown = true;
        main_.menu_.SetChecked(kCmdShowTracks, true);
    }
    if (KindHasWaypoints(kind)) {
        state.WaypointsShown = true;
        state.LabelsShown = true;
        main_.menu_.SetChecked(kCmdShowWaypoints, true);
        main_.menu_.SetChecked(kCmdShowLabels, true);
    }
}

// The picture is read first: a file that is no bitmap, or one too large to hold, changes
// nothing. Then the calibration file decides, and what is loaded makes way for the map.
FileCommands::BitmapOpening FileCommands::OpenBitmapMap(const std::string& path) {
    Haupt& main = main_;
    ViewState& view = main.view_;
    MainWindowState& state = main.state_;
    std::unique_ptr<BitmapImage> image = images_.Load(path);
    if (!image) {
        // "Datei kann nicht geöffnet werden!"
        ShowMessageCode(main.dialogs_, kMsgCannotOpenFile);
        return BitmapOpening::Cancelled;
    }
    // The map shown is written when it is closed, which comes only after its file is read:
    // reopening it reads the scaling it has now, not the one it was opened with.
    if (path == state.BitmapFileName) {
        WriteCalibration();
    }
    const CalibrationFileRead read = ReadCalibrationFile(path, main.dialogs_, main.datum_);
    if (read.result == CalibrationReadResult::Cancelled || !CloseAll()) {
        return BitmapOpening::Cancelled;
    }

    BitmapOpening opening = BitmapOpening::Uncalibrated;
    if (read.result == CalibrationReadResult::Calibrated) {
        opening = BitmapOpening::Calibrated;
        const CalibratedView calibrated = ApplyCalibration(read.calibration);
        view.BaseDegX = calibrated.calibration.BaseDegX;
        view.BaseDegY = calibrated.calibration.BaseDegY;
        view.BaseOffsetX = calibrated.calibration.BaseOffsetX;
        view.BaseOffsetY = calibrated.calibration.BaseOffsetY;
        view.MapBox.west = calibrated.calibration.MapBoxWest;
        view.MapBox.north = calibrated.calibration.MapBoxNorth;
        view.DegX = calibrated.DegX;
        view.DegY = calibrated.DegY;
        view.OffsetX = calibrated.OffsetX;
        view.OffsetY = calibrated.OffsetY;
        state.BitmapFileName = path;
        LoadLinkedFiles(read.linkedFiles);
    } else if (read.result == CalibrationReadResult::ScaleNow) {
        opening = BitmapOpening::ScaleNow;
    }

    HoldBitmap(std::move(image), path);
    if (opening == BitmapOpening::Calibrated) {
        view.ScaleState = kMapScaled;
        main.combo_.Refresh(false, 0);
    } else {
        view.ScaleState = kMapNotScaled;
        state.bitmapAwaitingCalibration = path;
        main.SetRulersShown(false);
        main.SetGridShown(false);
        if (opening == BitmapOpening::ScaleNow) {
            main.scaling_.StartScaling();
        } else {
            main.panels_.SetText(StatusPanel::Panel4, std::string(kInvalidScalingText));
        }
    }
    SizeViewToBitmap();
    view.ScaleAtZoom1 = ComputeMapScale(view, main.Screen(), main.datum_) * view.ZoomFactor;
    main.window_.ShowMapAt({});
    return opening;
}

// The point files listed in the calibration file, after one question; each that cannot be read
// says so, and the others load all the same.
void FileCommands::LoadLinkedFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    // "Sollen die verknüpften Dateien geladen werden? Wenn nicht, werden die Verknüpfungen
    // gelöscht!"
    if (ShowMessageCode(main_.dialogs_, kMsgLoadLinkedFiles) != kButtonYes) {
        return;
    }
    for (const std::string& path : paths) {
        if (main_.model_.PointCount() >= kMaxListEntries || main_.model_.NextObjectId > kLastObjectId) {
            return; // nothing more fits
        }
        if (const std::optional<PointFileKind> kind = PointFileKindOfPath(path)) {
            LoadPointFile(*kind, path);
        }
    }
}

// The picture becomes the map's.
void FileCommands::HoldBitmap(std::unique_ptr<BitmapImage> image, const std::string& path) {
    MainWindowState& state = main_.state_;
    bitmap_ = std::move(image);
    state.BitmapFileName = path;
    state.BitmapOpen = true;
    state.mapAreaShown = true;
}

// The map shows the bitmap at its own size at zoom 1.
void FileCommands::SizeViewToBitmap() {
    ViewState& view = main_.view_;
    const PixelSize size = bitmap_->Size();
    view.BaseWidth = view.ViewWidth = size.width;
    view.BaseHeight = view.ViewHeight = size.height;
}

bool FileCommands::CloseAll() {
    Haupt& main = main_;
    DocumentModel& model = main.model_;
    MainWindowState& state = main.state_;
    state.bitmapAwaitingCalibration.clear();
    main.FinishPath();
    main.StopRealTimePlot();
    if (!main.objectCommands_.AskToSaveModifiedObjects()) {
        return false;
    }
    if (main.view_.ScaleState != kMapNotScaled) {
        WriteCalibration();
    }
    bitmap_.reset();
    state.BitmapOpen = false;
    state.mapAreaShown = false;
    main.view_ = ViewState{}; // not scaled, at zoom 1
    state.BitmapFileName.clear();
    state.LabelsShown = false;
    model.DataExtent = MapExtent{};
    model.ObjectList.FreeAllObjects();
    model.ClearPoints();
    model.ClearUndo();
    for (const StatusPanel panel : {StatusPanel::Panel4, StatusPanel::Panel7, StatusPanel::Panel8}) {
        main.panels_.SetText(panel, {});
    }
    main.SwitchTool(kToolMarking);
    model.NextObjectId = 0;
    captionFollowsBitmap_ = true;
    caption_ = std::string(kMainCaption);
    for (const int command : {kCmdShowTracks, kCmdShowWaypoints, kCmdShowLabels}) {
        main.menu_.SetChecked(command, false);
    }
    main.combo_.Fill();
    main.combo_.SyncCurrent();
    model.NonameCounter = 0;
    model.TrackStyleCounter = 0;
    model.WaypointStyleCounter = 0;
    state.MarkedCount = 0;
    main.RefreshEditState();
    main.RefreshViewState();
    main.RepaintMap();
    return true;
}

void FileCommands::SaveObject() {
    main_.combo_.SyncCurrent();
    TMapObject* object = main_.model_.ObjectList.CurrentObject();
    if (object == nullptr) {
        return;
    }
    if (object->Unnamed) {
        SaveObjectAs();
        return;
    }
    // A file that could not be written leaves the object changed, so that closing still asks.
    if (WriteObject(std::string(object->FileName.view()), *object)) {
        object->Modified = false;
    }
}

void FileCommands::SaveObjectAs() {
    Haupt& main = main_;
    DocumentModel& model = main.model_;
    MainWindowState& state = main.state_;
    main.combo_.SyncCurrent();
    TMapObject* object = model.ObjectList.CurrentObject();
    if (object == nullptr) {
        return;
    }
    for (;;) {
        const std::optional<std::string> chosen = main.dialogs_.ShowSaveDialog(SaveAsRequest(*object));
        if (!chosen) {
            return;
        }
        std::string name = *chosen;
        const ObjectSnapshot before(model, *object);
        const SaveConversion conversion = ConvertForSave(name, *object, model, main.settings_, main.dialogs_);
        if (conversion.answer == ConvertAnswer::AskAgain) {
            continue;
        }
        if (conversion.answer == ConvertAnswer::Stop) {
            return;
        }
        const int selected = main.combo_.SelectedIndex();
        if (!WriteObject(name, *object)) {
            // Not written: the object stays as it was, changed and under its old name and kind.
            before.Restore(model, *object);
            main.combo_.Refresh(false, selected);
            main.RefreshEditState();
            return;
        }
        const std::string oldName(object->FileName.view());
        object->FileName = name;
        object->Modified = false;
        object->Unnamed = false;
        main.combo_.Refresh(false, selected);
        RemoveRecentFile(state.RecentFiles, oldName);
        PutInRecentFiles(name);
        // The points show in their new kind.
        if (conversion.tracksBecameWaypoints || conversion.waypointsBecameTracks) {
            ShowContentOf(conversion.tracksBecameWaypoints ? MapObjectKind::Waypoint : MapObjectKind::Track);
            main.RepaintMap();
        }
        main.combo_.SyncCurrent();
        state.mapDirectory = PathDirectory(name);
        RebuildRecentFileMenu();
        main.RefreshEditState();
        return;
    }
}

FileDialogRequest FileCommands::SaveAsRequest(const TMapObject& object) const {
    const std::string_view path = object.FileName.view();
    const bool inMapDirectory = SameDirectory(PathDirectory(path), main_.state_.mapDirectory);
    return {"Datei Speichern unter",
            {kTrackFilter, kWaypointFilter, kGarminFilter},
            SaveAsFilterIndex(path),
            main_.state_.mapDirectory,
            std::string(inMapDirectory ? PathFileName(path) : path),
            {}};
}

bool FileCommands::WriteObject(const std::string& path, const TMapObject& object) {
    const auto system = static_cast<TCoordSystem>(main_.state_.CurrentCoordSystem);
    DocumentModel& model = main_.model_;
    NullProgress progress;
    PointFileContext context{model, main_.datum_, main_.dialogs_, progress};
    ProgressWindowRunner runner(context);
    return SaveByExtension(path, {object.ObjectId, kAllObjects}, WritableCoordForm(system), runner);
}

bool FileCommands::RunInProgressWindow(const FileOperation& operation) {
    NullProgress progress;
    PointFileContext context{main_.model_, main_.datum_, main_.dialogs_, progress};
    return ProgressWindowRunner(context).Run(operation);
}

void FileCommands::NewMap() {
    Haupt& main = main_;
    ViewState& view = main.view_;
    if (main.state_.mapAreaShown && !CloseAll()) {
        return;
    }
    view.ScaleState = kMapNotScaled;
    view.DegX = 1.0;
    view.DegY = 1.0;
    main.state_.mapAreaShown = true;
    const PixelSize client = main.window_.Viewport().client;
    view.BaseWidth = view.ViewWidth = client.width - 2;
    view.BaseHeight = view.ViewHeight = client.height - 2;
    // The object first: making it switches to the marking tool, and the map is to be scaled.
    main.objectCommands_.AddObject();
    main.scaling_.StartScaling();
    main.menu_.SetEnabled(kCmdBitmapFullView, false);
    main.window_.ShowMapAt({});
}

void FileCommands::MapFromClipboard() {
    Haupt& main = main_;
    if (!images_.ClipboardHasBitmap()) {
        // "Es befindet sich kein Bitmap in der Zwischenablage!"
        ShowMessageCode(main.dialogs_, kMsgNoClipboardBitmap);
        return;
    }
    std::string path;
    do {
        const std::optional<std::string> chosen = main.dialogs_.ShowSaveDialog(ClipboardMapRequest());
        if (!chosen) {
            return;
        }
        path = *chosen;
    } while (!HasExtension(path, kBitmapExtension) || !CloseAll());

    std::unique_ptr<BitmapImage> image = images_.SaveClipboardBitmap(path);
    if (!image) {
        // "Datei kann nicht geöffnet werden!"
        ShowMessageCode(main.dialogs_, kMsgCannotOpenFile);
        return;
    }
    HoldBitmap(std::move(image), path);
    main.view_.ScaleState = kMapNotScaled;
    main.state_.bitmapAwaitingCalibration = path;
    // A calibration file of an earlier map of that name does not belong to this one.
    std::error_code ignored;
    std::filesystem::remove(CalibrationFileName(path), ignored);
    main.SetGridShown(false);
    main.SetRulersShown(false);
    main.scaling_.StartScaling();
    SizeViewToBitmap();
    main.RefreshEditState();
    main.RefreshViewState();
    main.UpdateCursor();
    main.window_.ShowMapAt({});
}

FileDialogRequest FileCommands::ClipboardMapRequest() const {
    return {"Bitmap aus Zwischenablage speichern", {kBitmapFilter}, 1, main_.state_.mapDirectory, {}, "BMP"};
}

void FileCommands::WriteCalibration() {
    const ViewState& view = main_.view_;
    // Only a finished scaling is worth keeping: half way, the scales are still the old ones.
    if (!main_.BitmapNamed() || !main_.state_.BitmapOpen || view.ScaleState != kMapScaled) {
        return;
    }
    const Calibration calibration{view.BaseDegX,    view.BaseDegY,    view.BaseOffsetX,
                                  view.BaseOffsetY, view.MapBox.west, view.MapBox.north};
    WriteCalibrationFile(main_.state_.BitmapFileName, calibration, main_.DatumText(),
                         main_.model_.ObjectList);
}

void FileCommands::PutInRecentFiles(const std::string& path) {
    MainWindowState& state = main_.state_;
    PutRecentFileInFront(state.RecentFiles, path, state.recentFileLength);
    RebuildRecentFileMenu();
}

void FileCommands::RebuildRecentFileMenu() {
    std::vector<RecentFileItem> items;
    for (const std::string& path : main_.state_.RecentFiles) {
        if (static_cast<int>(items.size()) == kMaxRecentFiles) {
            break;
        }
        items.push_back({kCmdRecentFileFirst + 1 + static_cast<int>(items.size()),
                         RecentFileMenuText(path, main_.state_.mapDirectory)});
    }
    main_.menu_.SetRecentFiles(std::move(items));
}

} // namespace korvane
