#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/command_registry.h"
#include "core/files/file_operation.h"
#include "core/files/point_file_kind.h"
#include "core/geodesy/datum_record.h"
#include "core/model/map_object.h"
#include "core/model/map_styles.h"
#include "core/model/object_combo.h"
#include "core/model/object_commands.h"
#include "core/shell/dialogs.h"
#include "core/shell/main_window_port.h"
#include "core/shell/main_window_state.h"
#include "core/shell/menu_state.h"
#include "core/shell/status_panels.h"
#include "core/view/map_image.h"
#include "core/view/map_window_services.h"
#include "core/view/view_state.h"

namespace korvane {

// What the file commands work on, all owned by the main window.
struct FileCommandParts {
    MainWindowState& state;
    ViewState& view;
    DocumentModel& model;
    ObjectCombo& combo;
    ObjectCommands& objects;
    MenuState& menu;
    StatusPanels& panels;
    Dialogs& dialogs;
    MainWindowPort& window;
    TDatumRecord& datum;
    const StyleSource& styles;
    MapImages& images;
};

// What the file commands ask the main window to do.
class FileCommandHost : public virtual MapWindowServices {
public:
    virtual ~FileCommandHost() = default;
    virtual void SwitchTool(ToolModeNumber tool) = 0;
    virtual void UnmarkAll() = 0;
    virtual void RedrawCurrentObject() = 0;
    virtual void FitViewToData() = 0;
    virtual void SetGridShown(bool shown) = 0;
    virtual void SetRulersShown(bool shown) = 0;
    // The scaling tool for a map that is not scaled yet.
    virtual void StartScaling() = 0;
    // Ends what the point-setting tool and the real-time plot hold before everything closes.
    virtual void FinishPath() = 0;
    virtual void StopRealTimePlot() = 0;
    // The map datum's name, as the status bar and the calibration file show it.
    virtual std::string DatumText() const = 0;
};

// The file commands of the main window: new map, open (from the dialog, the recent files and
// the command line), close, save, save as and a new map from the clipboard's bitmap. They
// decide what is closed, added, replaced, converted or asked before and after a file is read
// or written, keep the recent-file list and the window caption, and hold the bitmap map's
// picture. Point files are read and written inside the progress window.
class FileCommands {
public:
    FileCommands(const FileCommandParts& parts, FileCommandHost& host);

    // Commands 101-112, 134, 150-160 and 240.
    void RegisterCommands(CommandRegistry& commands);

    // Command 102: the open dialog, then the chosen file; its directory becomes the map
    // directory.
    void Open();
    // The files named on the command line, opened in turn as the open command opens a chosen
    // file; a point file that follows a scaled map is added to it without asking.
    void OpenFromCommandLine(const std::vector<std::string>& paths);
    // Commands 150-160: entry (command - 150) of the recent files, 150 the first as well.
    void OpenRecentFile(int command);
    // Opens a point file as a new object, added to or replacing what is loaded, or a scanned
    // map with its calibration and linked point files. True when the file was opened.
    bool OpenFile(const std::string& givenPath);

    // Commands 103 and 134: asks about every modified object, then closes all objects, points
    // and the bitmap map. False when the user cancelled.
    bool CloseAll();
    // Command 111: writes the current object under its name, or asks for one.
    void SaveObject();
    // Command 112: writes the current object under a name the user chooses, converting it to
    // the kind of file chosen.
    void SaveObjectAs();
    // Command 101: a new empty map to be scaled.
    void NewMap();
    // Command 240: the clipboard's bitmap saved as a new bitmap map and scaling started.
    void MapFromClipboard();

    // Writes the calibration file of a scaled bitmap map, with the point files loaded over it.
    void WriteCalibration();
    // Makes `path` the first recent file and shows the menu again.
    void PutInRecentFiles(const std::string& path);
    std::string MapDirectoryForDialogs() const;
    void RebuildRecentFileMenu();

    const MapImage* Bitmap() const { return bitmap_.get(); }
    const std::string& Caption() const { return caption_; }

private:
    enum class BitmapOpening { Cancelled, Calibrated, ScaleNow, Uncalibrated };
    // What was there when a file was opened.
    struct Opening {
        bool reload = false;                 // the file was loaded already
        bool closed = false;                 // everything was closed for it
        std::optional<TMapObject> keptStyle; // the style of the object it replaces
    };

    bool ShowsOpenableFile(const std::string& path);
    std::optional<Opening> PrepareOpening(const std::string& path, bool bitmap, bool addWithoutAsking);
    bool OpenFile(const std::string& givenPath, bool addWithoutAsking);
    bool ReadByExtension(const std::string& path, bool bitmap);
    void FinishOpening(const std::string& path, bool bitmap, const Opening& opening,
                       const MapExtent& extentBefore);
    bool LoadPointFile(const std::string& path);
    BitmapOpening OpenBitmapMap(const std::string& path);
    void LoadLinkedFiles(const std::vector<std::string>& paths);
    void HoldBitmap(std::unique_ptr<MapImage> image, const std::string& path);
    void SizeViewToBitmap();
    void ShowContentOf(MapObjectKind kind);
    void ShowOpenedMap(bool keepZoom, bool bitmap);
    bool WriteObject(const std::string& path, const TMapObject& object);
    bool RunInProgressWindow(const FileOperation& operation);
    FileDialogRequest SaveAsRequest(const TMapObject& object) const;
    FileDialogRequest ClipboardMapRequest() const;

    bool BitmapNamed() const { return !state_.BitmapFileName.empty(); }

    MainWindowState& state_;
    ViewState& view_;
    DocumentModel& model_;
    ObjectCombo& combo_;
    ObjectCommands& objects_;
    MenuState& menu_;
    StatusPanels& panels_;
    Dialogs& dialogs_;
    MainWindowPort& window_;
    TDatumRecord& datum_;
    const StyleSource& styles_;
    MapImages& images_;
    FileCommandHost& host_;
    std::unique_ptr<MapImage> bitmap_;
    std::string caption_;
    // True at start and after closing: the next bitmap map opened names itself in the caption.
    bool captionFollowsBitmap_ = true;
};

} // namespace korvane
