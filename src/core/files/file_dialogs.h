#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/progress_window.h"
#include "core/messages/message_box.h"

namespace korvane {

// One entry of a file dialog's type list: the text shown and the pattern of the names it
// lists ("Track Dateien (*.trk)", "*.trk"). Patterns match names in any letter case.
struct FileFilter {
    std::string text;
    std::string pattern;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The type list entries of the point files.
inline const FileFilter kTrackFileFilter{"Track Dateien (*.trk)", "*.trk"};
inline const FileFilter kWaypointFileFilter{"Waypoint Dateien (*.wpt)", "*.wpt"};
inline const FileFilter kGarminFileFilter{"Garmin Dateien (*.grm)", "*.grm"};
inline const FileFilter kRouteFileFilter{"Route Dateien (*.rte)", "*.rte"};

// What an open or save dialog shows when it opens. Paths are the system's bytes.
struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 1; // the type chosen at first, counting from 1
    std::string initialDirectory;
    std::string fileName;         // the name proposed
    std::string defaultExtension; // added to a name typed without one ("BMP"); empty: none
};

// The windows of reading and writing files: the standard open and save dialogs, the progress
// window in which point files are read and written, and the messages of both.
class FileDialogs : public virtual MessageBoxes, public virtual ProgressWindows {
public:
    // The path the user chose, nothing when the dialog was cancelled. The save dialog itself
    // asks before a file is overwritten. Where nobody can choose (a command-line run) they are
    // cancelled: that is what these do unless overridden.
    virtual std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request);
    virtual std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request);
};

} // namespace korvane
