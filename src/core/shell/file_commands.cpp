#include "core/shell/file_commands.h"

#include <filesystem>

#include "core/base/command_numbers.h"
#include "core/base/path_parts.h"
#include "core/base/program_info.h"
#include "core/calibration/calibration_file.h"
#include "core/calibration/map_calibration.h"
#include "core/calibration/map_kinds.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/model/delete_points.h"
#include "core/model/point_list.h"
#include "core/settings/recent_files.h"
#include "core/shell/save_as_conversion.h"
#include "core/view/map_scale.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

// The open dialog's filter index after a bitmap map was opened; a PCX5 file's is its kind + 2,
// a GPX file's that of the GPX filter, another map's that of the maps, the last.
constexpr int kBitmapFilterIndex = 1;
constexpr int kGpxOpenFilterIndex = 6;
constexpr int kMapsOpenFilterIndex = 7;
// The GPX filter is the fourth of the save-as dialog.
constexpr int kGpxSaveFilterIndex = 4;

const FileFilter kBitmapFilter{"Bitmap Dateien (*.bmp)", "*.bmp"};
const FileFilter kAllFilesFilter{"Alle Dateien (*.*)", "*.*"};
const FileFilter kGpxFilter{"GPX-Dateien (*.gpx)", "*.gpx"};
const FileFilter kMapsFilter{"Karten (*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff)",
                             "*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff"};

// The open dialog's filter index after `path` was opened.
int OpenFilterIndex(std::string_view path, bool map) {
    if (map) {
        return IsBitmapPath(path) ? kBitmapFilterIndex : kMapsOpenFilterIndex;
    }
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    return kind ? static_cast<int>(*kind) + 2 : kGpxOpenFilterIndex;
}

// The save-as dialog's filter index for an object saved so far under `path`.
int SaveAsFilterIndex(std::string_view path) {
    switch (KindFromExtension(path)) {
    case static_cast<int>(PointFileKind::kTrack):
        return 1;
    case static_cast<int>(PointFileKind::kWaypoint):
        return 2;
    case static_cast<int>(PointFileKind::kRoute):
        return 4;
    case kGpxFileKind:
        return kGpxSaveFilterIndex;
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

FileCommands::FileCommands(const FileCommandParts& parts, FileCommandHost& host)
    : state_(parts.state), view_(parts.view), model_(parts.model), combo_(parts.combo),
      objects_(parts.objects), menu_(parts.menu), panels_(parts.panels), dialogs_(parts.dialogs),
      window_(parts.window), datum_(parts.datum), styles_(parts.styles), images_(parts.images), host_(host),
      caption_(std::string(kMainCaption)) {}

void FileCommands::RegisterCommands(CommandRegistry& commands) {
    commands.On(kCmdNew, [this] { NewMap(); });
    commands.On(kCmdOpen, [this] { Open(); });
    commands.On(kCmdClose, [this] { CloseAll(); });
    commands.On(kCmdCloseAll, [this] { CloseAll(); });
    commands.On(kCmdSave, [this] { SaveObject(); });
    commands.On(kCmdSaveAs, [this] { SaveObjectAs(); });
    for (int command = kCmdRecentFileFirst; command <= kCmdRecentFileLast; ++command) {
        commands.On(command, [this, command] { OpenRecentFile(command); });
    }
    commands.On(kCmdClipboardMap, [this] { MapFromClipboard(); });
}

void FileCommands::Open() {
    const std::optional<std::string> chosen =
        dialogs_.ShowOpenDialog({"Datei Öffnen",
                                 {kBitmapFilter, kTrackFileFilter, kWaypointFileFilter, kGarminFileFilter,
                                  kAllFilesFilter, kGpxFilter, kMapsFilter},
                                 state_.defaultExtension,
                                 MapDirectoryForDialogs(),
                                 {},
                                 {}});
    if (!chosen) {
        return;
    }
    const std::string path = AbsolutePath(*chosen);
    // The map directory follows only a file that was really opened.
    if (ShowsOpenableFile(path) && OpenFile(path)) {
        state_.mapDirectory = PathDirectory(path);
        RebuildRecentFileMenu();
    }
}

void FileCommands::OpenFromCommandLine(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const bool onScaledMap = BitmapNamed() && view_.ScaleState == kMapScaled;
        if (ShowsOpenableFile(path)) {
            OpenFile(path, onScaledMap && !IsMapPath(path));
        }
    }
}

// A point file or a scanned map; anything else is refused with message 201.
bool FileCommands::ShowsOpenableFile(const std::string& path) {
    if (IsPointFilePath(path) || IsMapPath(path)) {
        return true;
    }
    // "Datei hat kein gültiges Format!"
    ShowMessageCode(dialogs_, kMsgInvalidFormat);
    return false;
}

void FileCommands::OpenRecentFile(int command) {
    const std::vector<std::string>& recent = state_.RecentFiles;
    const int entry = std::max(command - kCmdRecentFileFirst, 1);
    if (entry > static_cast<int>(recent.size())) {
        return;
    }
    const std::string path = recent[static_cast<std::size_t>(entry - 1)];
    if (OpenFile(path)) {
        RebuildRecentFileMenu();
    }
}

bool FileCommands::OpenFile(const std::string& givenPath) {
    return OpenFile(givenPath, false);
}

bool FileCommands::OpenFile(const std::string& givenPath, bool addWithoutAsking) {
    const std::string path = AbsolutePath(givenPath);
    const bool bitmap = IsMapPath(path);
    const std::optional<Opening> opening = PrepareOpening(path, bitmap, addWithoutAsking);
    if (!opening) {
        return false;
    }
    const MapExtent extentBefore = model_.DataExtent;
    if (!ReadByExtension(path, bitmap)) {
        return false;
    }
    state_.defaultExtension = OpenFilterIndex(path, bitmap);
    FinishOpening(path, bitmap, *opening, extentBefore);
    return true;
}

// Before a file is read: marks go, a file loaded already is read again only when the user
// wants it (its object goes, its style is kept), and a point file is added to a scaled map or
// replaces what is shown, as the user answers or, with `addWithoutAsking`, added. Nothing when
// the user stopped the opening.
std::optional<FileCommands::Opening> FileCommands::PrepareOpening(const std::string& path, bool bitmap,
                                                                  bool addWithoutAsking) {
    if (model_.MarkedCount > 0) {
        // "Alle Markierungen werden gelöscht!"
        if (ShowMessageCode(dialogs_, kMsgUnmarkAll) != kButtonOk) {
            return std::nullopt;
        }
        host_.UnmarkAll();
    }

    Opening opening;
    TMapObject* loaded = model_.ObjectList.FindObjectByName(path).object;
    opening.reload = loaded != nullptr || (BitmapNamed() && path == state_.BitmapFileName);
    if (opening.reload) {
        // "<name> bereits geladen! Erneut laden?"
        if (ShowMessageCode(dialogs_, kMsgAlreadyLoaded, PathFileName(path)) != kButtonYes) {
            return std::nullopt;
        }
        if (loaded != nullptr) {
            opening.keptStyle = *loaded;
            combo_.Select(loaded);
            if (!objects_.RemoveObject(false)) {
                return std::nullopt; // its changes could not be saved
            }
            model_.ClearUndo();
        }
    }

    if (!bitmap && !opening.reload && (!model_.ObjectList.Empty() || state_.BitmapOpen)) {
        int answer = kButtonNo;
        if (view_.ScaleState == kMapScaled) {
            // "Eine Datei ist bereits geladen, soll die Datei hinzugefügt werden?"
            answer = addWithoutAsking ? kButtonYes : ShowMessageCode(dialogs_, kMsgAddFile);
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
    if (bitmap) {
        if (std::error_code error; !std::filesystem::exists(path, error)) {
            // "Datei kann nicht geöffnet werden!"
            ShowMessageCode(dialogs_, kMsgCannotOpenFile);
            return false;
        }
        return OpenBitmapMap(path) != BitmapOpening::Cancelled;
    }
    if (!IsPointFilePath(path)) {
        // "Datei hat kein gültiges Format!"
        ShowMessageCode(dialogs_, kMsgInvalidFormat);
        return false;
    }
    if (!LoadPointFile(path)) {
        host_.RepaintMap();
        return false;
    }
    return true;
}

// After a file was opened: menus, caption, the map shown, the recent files, the combo box with
// the new object selected (in the style of the object it replaced).
void FileCommands::FinishOpening(const std::string& path, bool bitmap, const Opening& opening,
                                 const MapExtent& extentBefore) {
    host_.UpdateCursor();
    if (captionFollowsBitmap_ && bitmap) {
        caption_ = std::string(kMainCaption).append(PathFileName(path));
    }
    captionFollowsBitmap_ = false;

    if (view_.ScaleState == kMapScaled) {
        const bool keepZoom =
            model_.DataExtent == extentBefore && !opening.reload && !opening.closed && !bitmap;
        ShowOpenedMap(keepZoom, bitmap);
        host_.SwitchTool(kToolMarking);
        PutInRecentFiles(path);
    }

    combo_.Refresh(true, 0);
    if (opening.keptStyle) {
        if (TMapObject* current = model_.ObjectList.CurrentObject()) {
            TakeStyle(*current, *opening.keptStyle);
            combo_.Refresh(true, 0);
        }
    }
    panels_.SetText(StatusPanel::Panel6, host_.DatumText());
}

// The scaled map after a file was opened: a file within what was shown already only adds its
// object at the zoom as it is; anything else shows the map anew, a plain map of points fitted
// at zoom 1.
void FileCommands::ShowOpenedMap(bool keepZoom, bool bitmap) {
    menu_.SetChecked(kCmdRulers, state_.rulersShown);
    menu_.SetChecked(kCmdGrid, state_.GridShown);
    menu_.Button(ToolbarButton::SB_Netz).checked = state_.GridShown;
    if (keepZoom) {
        ZoomBy(view_, 1.0, BitmapNamed());
        host_.RedrawCurrentObject();
        return;
    }
    if (view_.ZoomFactor != 1.0 && !BitmapNamed()) {
        view_.ZoomFactor = 1.0;
        host_.FitViewToData();
    }
    ZoomBy(view_, 1.0, BitmapNamed());
    if (!BitmapNamed()) {
        view_.ScaleAtZoom1 = ComputeMapScale(view_, host_.Screen(), datum_) * view_.ZoomFactor;
    }
    window_.ShowMapAt(bitmap ? PixelPoint{} : window_.Viewport().scroll);
}

// A PCX5 file is of the kind its extension names, a GPX file of the kind its content makes.
bool FileCommands::LoadPointFile(const std::string& path) {
    if (model_.NextObjectId > kLastObjectId) {
        // No id is left for another object: the list of objects is as full as it can be.
        ShowMessageCode(dialogs_, kMsgUnknownFileFormat);
        return false;
    }
    PointFileKind kind = PointFileKindOfPath(path).value_or(PointFileKind::kCombined);
    const FileOperation read = IsGpxPath(path)
                                   ? FileOperation{path, FileOperationCode::kReadGpx, {}, {}, {}, &kind}
                                   : FileOperation{path, ReadOperationOf(kind), {}, {}};
    const MapExtent extentBefore = model_.DataExtent;
    if (!RunInProgressWindow(read)) {
        // What a failed read appended belongs to no object, and drawing would stop at it.
        DeletePoints(model_, false, model_.NextObjectId);
        model_.DataExtent = extentBefore;
        return false;
    }
    const auto objectKind = static_cast<MapObjectKind>(kind);
    if (!BitmapNamed()) {
        state_.mapAreaShown = true;
        host_.FitViewToData();
    }
    objects_.AppendLoadedObject(path, objectKind);
    ShowContentOf(objectKind);
    if (kind == PointFileKind::kRoute) {
        host_.RepaintMap();
    }
    return true;
}

// A loaded file's content switches its view on: tracks, or waypoints with their labels.
void FileCommands::ShowContentOf(MapObjectKind kind) {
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

// The picture is read first: a file that is no bitmap, or one too large to hold, changes
// nothing. Then the calibration file decides, and what is loaded makes way for the map.
FileCommands::BitmapOpening FileCommands::OpenBitmapMap(const std::string& path) {
    std::unique_ptr<MapImage> image = images_.Open(path);
    if (!image) {
        // "Datei kann nicht geöffnet werden!"
        ShowMessageCode(dialogs_, kMsgCannotOpenFile);
        return BitmapOpening::Cancelled;
    }
    // The map shown is written when it is closed, which comes only after its file is read:
    // reopening it reads the scaling it has now, not the one it was opened with.
    if (path == state_.BitmapFileName) {
        WriteCalibration();
    }
    const MapCalibrationRead calibration = ReadMapCalibration(path, *image, dialogs_, datum_);
    const CalibrationFileRead& read = calibration.file;
    if (read.result == CalibrationReadResult::Cancelled || !CloseAll()) {
        return BitmapOpening::Cancelled;
    }

    BitmapOpening opening = BitmapOpening::Uncalibrated;
    if (read.result == CalibrationReadResult::Calibrated) {
        opening = BitmapOpening::Calibrated;
        ApplyMapCalibration(calibration, view_);
        state_.calibration = calibration.state;
        state_.calibration.largestResidual = LargestResidualOfView(state_.calibration.referencePoints, view_);
        state_.BitmapFileName = path;
        LoadLinkedFiles(read.linkedFiles);
    } else if (read.result == CalibrationReadResult::ScaleNow) {
        opening = BitmapOpening::ScaleNow;
    }

    HoldBitmap(std::move(image), path);
    if (opening == BitmapOpening::Calibrated) {
        view_.ScaleState = kMapScaled;
        combo_.Refresh(false, 0);
    } else {
        view_.ScaleState = kMapNotScaled;
        state_.bitmapAwaitingCalibration = path;
        host_.SetRulersShown(false);
        host_.SetGridShown(false);
        if (opening == BitmapOpening::ScaleNow) {
            host_.StartScaling();
        } else {
            panels_.SetText(StatusPanel::Panel4, std::string(kInvalidScalingText));
        }
    }
    SizeViewToBitmap();
    view_.ScaleAtZoom1 = ComputeMapScale(view_, host_.Screen(), datum_) * view_.ZoomFactor;
    window_.ShowMapAt({});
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
    if (ShowMessageCode(dialogs_, kMsgLoadLinkedFiles) != kButtonYes) {
        return;
    }
    for (const std::string& path : paths) {
        if (model_.PointCount() >= kMaxListEntries || model_.NextObjectId > kLastObjectId) {
            return; // nothing more fits
        }
        if (IsPointFilePath(path)) {
            LoadPointFile(path);
        }
    }
}

// The picture becomes the map's.
void FileCommands::HoldBitmap(std::unique_ptr<MapImage> image, const std::string& path) {
    bitmap_ = std::move(image);
    state_.BitmapFileName = path;
    state_.BitmapOpen = true;
    state_.mapAreaShown = true;
}

// The map shows the bitmap at its own size at zoom 1.
void FileCommands::SizeViewToBitmap() {
    const PixelSize size = bitmap_->Size();
    view_.BaseWidth = view_.ViewWidth = size.width;
    view_.BaseHeight = view_.ViewHeight = size.height;
}

bool FileCommands::CloseAll() {
    state_.bitmapAwaitingCalibration.clear();
    host_.StopRealTimePlot();
    if (!objects_.AskToSaveModifiedObjects()) {
        return false; // a path being drawn goes on
    }
    host_.FinishPath();
    if (view_.ScaleState != kMapNotScaled) {
        WriteCalibration();
    }
    bitmap_.reset();
    state_.BitmapOpen = false;
    state_.mapAreaShown = false;
    view_ = ViewState{}; // not scaled, at zoom 1
    state_.calibration = {};
    state_.BitmapFileName.clear();
    state_.LabelsShown = false;
    model_.DataExtent = MapExtent{};
    model_.ObjectList.FreeAllObjects();
    model_.ClearPoints();
    model_.ClearUndo();
    for (const StatusPanel panel : {StatusPanel::Panel4, StatusPanel::Panel7, StatusPanel::Panel8}) {
        panels_.SetText(panel, {});
    }
    host_.SwitchTool(kToolMarking);
    model_.NextObjectId = 0;
    captionFollowsBitmap_ = true;
    caption_ = std::string(kMainCaption);
    for (const int command : {kCmdShowTracks, kCmdShowWaypoints, kCmdShowLabels}) {
        menu_.SetChecked(command, false);
    }
    combo_.Fill();
    combo_.SyncCurrent();
    model_.NonameCounter = 0;
    model_.TrackStyleCounter = 0;
    model_.WaypointStyleCounter = 0;
    model_.MarkedCount = 0;
    host_.RepaintMap();
    return true;
}

void FileCommands::SaveObject() {
    combo_.SyncCurrent();
    TMapObject* object = model_.ObjectList.CurrentObject();
    if (object == nullptr) {
        return;
    }
    if (object->Unnamed) {
        SaveObjectAs();
        return;
    }
    // A file that could not be written leaves the object changed, so that closing still asks.
    if (WriteObject(object->FileName, *object)) {
        object->Modified = false;
    }
}

void FileCommands::SaveObjectAs() {
    combo_.SyncCurrent();
    TMapObject* object = model_.ObjectList.CurrentObject();
    if (object == nullptr) {
        return;
    }
    for (;;) {
        const std::optional<std::string> chosen = dialogs_.ShowSaveDialog(SaveAsRequest(*object));
        if (!chosen) {
            return;
        }
        std::string name = AbsolutePath(*chosen);
        const ObjectSnapshot before(model_, *object);
        const SaveConversion conversion = ConvertForSave(name, *object, model_, styles_, dialogs_);
        if (conversion.answer == ConvertAnswer::AskAgain) {
            continue;
        }
        if (conversion.answer == ConvertAnswer::Stop) {
            return;
        }
        const int selected = combo_.SelectedIndex();
        if (!WriteObject(name, *object)) {
            // Not written: the object stays as it was, changed and under its old name and kind.
            before.Restore(model_, *object);
            combo_.Refresh(false, selected);
            return;
        }
        const std::string oldName(object->FileName);
        object->FileName = name;
        object->Modified = false;
        object->Unnamed = false;
        combo_.Refresh(false, selected);
        RemoveRecentFile(state_.RecentFiles, oldName);
        PutInRecentFiles(name);
        // The points show in their new kind.
        if (conversion.tracksBecameWaypoints || conversion.waypointsBecameTracks) {
            ShowContentOf(conversion.tracksBecameWaypoints ? MapObjectKind::Waypoint : MapObjectKind::Track);
            host_.RepaintMap();
        }
        combo_.SyncCurrent();
        state_.mapDirectory = PathDirectory(name);
        RebuildRecentFileMenu();
        return;
    }
}

FileDialogRequest FileCommands::SaveAsRequest(const TMapObject& object) const {
    const std::string_view path = object.FileName;
    const bool inMapDirectory = SameDirectory(PathDirectory(path), MapDirectoryForDialogs());
    return {"Datei Speichern unter",
            {kTrackFileFilter, kWaypointFileFilter, kGarminFileFilter, kGpxFilter},
            SaveAsFilterIndex(path),
            MapDirectoryForDialogs(),
            std::string(inMapDirectory ? PathFileName(path) : path),
            {}};
}

bool FileCommands::WriteObject(const std::string& path, const TMapObject& object) {
    const auto system = static_cast<TCoordSystem>(state_.CurrentCoordSystem);
    NullProgress progress;
    PointFileContext context{model_, datum_, dialogs_, progress};
    ProgressWindowRunner runner(context);
    return SaveByExtension(path, {object.ObjectId, kEveryObjectId}, WritableCoordForm(system),
                           static_cast<PointFileKind>(object.ObjectKind), runner);
}

bool FileCommands::RunInProgressWindow(const FileOperation& operation) {
    NullProgress progress;
    PointFileContext context{model_, datum_, dialogs_, progress};
    return ProgressWindowRunner(context).Run(operation);
}

void FileCommands::NewMap() {
    if (state_.mapAreaShown && !CloseAll()) {
        return;
    }
    view_.ScaleState = kMapNotScaled;
    view_.DegX = 1.0;
    view_.DegY = 1.0;
    state_.mapAreaShown = true;
    const PixelSize client = window_.Viewport().client;
    view_.BaseWidth = view_.ViewWidth = client.width - 2;
    view_.BaseHeight = view_.ViewHeight = client.height - 2;
    // The object first: making it switches to the marking tool, and the map is to be scaled.
    objects_.AddObject();
    host_.StartScaling();
    window_.ShowMapAt({});
}

void FileCommands::MapFromClipboard() {
    if (!images_.ClipboardHasBitmap()) {
        // "Es befindet sich kein Bitmap in der Zwischenablage!"
        ShowMessageCode(dialogs_, kMsgNoClipboardBitmap);
        return;
    }
    std::string path;
    do {
        const std::optional<std::string> chosen = dialogs_.ShowSaveDialog(ClipboardMapRequest());
        if (!chosen) {
            return;
        }
        path = AbsolutePath(*chosen);
    } while (!IsBitmapPath(path) || !CloseAll());

    std::unique_ptr<MapImage> image = images_.SaveClipboardBitmap(path) ? images_.Open(path) : nullptr;
    if (!image) {
        // "Datei kann nicht geöffnet werden!"
        ShowMessageCode(dialogs_, kMsgCannotOpenFile);
        return;
    }
    HoldBitmap(std::move(image), path);
    view_.ScaleState = kMapNotScaled;
    state_.bitmapAwaitingCalibration = path;
    // A calibration file of an earlier map of that name does not belong to this one.
    std::error_code ignored;
    std::filesystem::remove(CalibrationFileName(path), ignored);
    host_.SetGridShown(false);
    host_.SetRulersShown(false);
    host_.StartScaling();
    SizeViewToBitmap();
    host_.UpdateCursor();
    window_.ShowMapAt({});
}

FileDialogRequest FileCommands::ClipboardMapRequest() const {
    return {"Bitmap aus Zwischenablage speichern", {kBitmapFilter}, 1, MapDirectoryForDialogs(), {}, "BMP"};
}

void FileCommands::WriteCalibration() {
    // Only a finished scaling is worth keeping: half way, the scales are still the old ones.
    if (!BitmapNamed() || !state_.BitmapOpen || view_.ScaleState != kMapScaled) {
        return;
    }
    Calibration calibration{view_.BaseDegX,    view_.BaseDegY,    view_.BaseOffsetX,
                            view_.BaseOffsetY, view_.MapBox.west, view_.MapBox.north};
    // More than two points: every reader finds the values per axis nearest to their fit, and
    // Korvane the points themselves.
    std::span<const ControlPoint> points = state_.calibration.referencePoints;
    const std::optional<Calibration> nearest =
        points.size() > 2 ? NearestPerAxisCalibration(points) : std::nullopt;
    if (nearest) {
        calibration = *nearest;
    } else {
        points = {};
    }
    WriteCalibrationFile(state_.BitmapFileName, calibration, host_.DatumText(), model_.ObjectList, points,
                         dialogs_);
}

// A stored map directory that names no directory (the default "E" of old settings files)
// counts as the home directory; the setting keeps what was stored until a file is opened.
std::string FileCommands::MapDirectoryForDialogs() const {
    return ExistingDirectoryOrHome(state_.mapDirectory);
}

void FileCommands::PutInRecentFiles(const std::string& path) {
    PutRecentFileInFront(state_.RecentFiles, path, state_.recentFileLength);
    RebuildRecentFileMenu();
}

void FileCommands::RebuildRecentFileMenu() {
    std::vector<RecentFileItem> items;
    for (const std::string& path : state_.RecentFiles) {
        if (static_cast<int>(items.size()) == kMaxRecentFiles) {
            break;
        }
        items.push_back({kCmdRecentFileFirst + 1 + static_cast<int>(items.size()),
                         RecentFileMenuText(path, state_.mapDirectory)});
    }
    menu_.SetRecentFiles(std::move(items));
}

} // namespace korvane
