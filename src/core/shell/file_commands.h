#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_operation.h"
#include "core/files/point_file_kind.h"
#include "core/model/map_object.h"
#include "core/shell/dialogs.h"
#include "core/view/bitmap_images.h"

namespace korvane {

class Haupt;

// The file commands of the main window: new map, open (from the dialog, the recent files and
// the command line), close, save, save as and a new map from the clipboard's bitmap. They
// decide what is closed, added, replaced, converted or asked before and after a file is read
// or written, keep the recent-file list and the window caption, and hold the bitmap map's
// picture. Point files are read and written inside the progress window.
class FileCommands {
public:
    FileCommands(Haupt& main, BitmapImages& images);

    // Command 102: the open dialog, then the chosen file; its directory becomes the map
    // directory.
    void Open();
    // The file named on the command line, opened as the open command opens a chosen file.
    void OpenFromCommandLine(const std::string& path);
    // Commands 150-160: entry (command - 150) of the recent files, 150 the first as well.
    void OpenRecentFile(int command);
    // Opens a point file as a new object, added to or replacing what is loaded, or a bitmap
    // map with its calibration file and linked point files. True when the file was opened.
    bool OpenFile(const std::string& path);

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
    void RebuildRecentFileMenu();

    const BitmapImage* Bitmap() const { return bitmap_.get(); }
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
    std::optional<Opening> PrepareOpening(const std::string& path, bool bitmap);
    bool ReadByExtension(const std::string& path, bool bitmap);
    void FinishOpening(const std::string& path, bool bitmap, const Opening& opening,
                       const MapExtent& extentBefore);
    bool LoadPointFile(PointFileKind kind, const std::string& path);
    BitmapOpening OpenBitmapMap(const std::string& path);
    void LoadLinkedFiles(const std::vector<std::string>& paths);
    void HoldBitmap(std::unique_ptr<BitmapImage> image, const std::string& path);
    void SizeViewToBitmap();
    void ShowContentOf(MapObjectKind kind);
    void ShowOpenedMap(bool keepZoom, bool bitmap);
    bool WriteObject(const std::string& path, const TMapObject& object);
    bool RunInProgressWindow(const FileOperation& operation);
    FileDialogRequest SaveAsRequest(const TMapObject& object) const;
    FileDialogRequest ClipboardMapRequest() const;

    Haupt& main_;
    BitmapImages& images_;
    std::unique_ptr<BitmapImage> bitmap_;
    std::string caption_;
    // True at start and after closing: the next bitmap map opened names itself in the caption.
    bool captionFollowsBitmap_ = true;
};

} // namespace korvane
