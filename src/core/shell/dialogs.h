#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct FileOperation;
struct PointFileContext;
class ScalingDialogModel;
class ScaleDialogModel;
class ScreenSizeDialogModel;

enum class MessageIcon { Warning, Question, Information, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

// The pressed button, numbered as the standard message box answers.
enum DialogButton : int { kButtonOk = 1, kButtonCancel = 2, kButtonRetry = 4, kButtonYes = 6, kButtonNo = 7 };

// The code of a box whose text is not from the message catalogue (an error report).
inline constexpr int kErrorTextCode = 0;

// One message box as the catalogue builds it: the text (UTF-8, lines joined by "\r\n"),
// its icon and buttons. The caption is always the program name.
struct MessageBoxRequest {
    int code = 0;
    std::string text;
    MessageIcon icon = MessageIcon::Warning;
    MessageButtons buttons = MessageButtons::Ok;
};

// One entry of a file dialog's type list: the text shown and the pattern of the names it
// lists ("Track Dateien (*.trk)", "*.trk"). Patterns match names in any letter case.
struct FileFilter {
    std::string text;
    std::string pattern;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// What an open or save dialog shows when it opens. Paths are the system's bytes.
struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 1; // the type chosen at first, counting from 1
    std::string initialDirectory;
    std::string fileName;         // the name proposed
    std::string defaultExtension; // added to a name typed without one ("BMP"); empty: none
};

// Everything modal that core asks of the user. The Qt application shows real windows;
// tests script the answers. Each dialog window gets its own call, holding the dialog's
// form model, as the features that own them arrive.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the box modally and returns the pressed button (a DialogButton value).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;

    // The information box (a picture, the program's name and version, "OK"), shown at start
    // and by the "Info" command, and the credits box (a read-only text and "OK"). They only
    // inform, so a run without windows (the command-line tool) leaves them out.
    virtual void ShowInfoBox() {}
    virtual void ShowCreditsBox() {}

    // Reports a failure that has no catalogue message, such as a file that could not be read
    // or written and the system's reason (German, UTF-8): an error box with OK, which
    // ShowMessageBox shows like every other box, with the code kErrorTextCode.
    void ShowErrorText(const std::string& text) {
        ShowMessageBox({kErrorTextCode, text, MessageIcon::Error, MessageButtons::Ok});
    }

    // The dialog windows. Each shows the window of a form model that the caller has just
    // activated and returns when the window is closed; the model then holds the outcome. Where
    // nobody can answer a window (a command-line run), it is not shown and the model is
    // cancelled: that is what these do unless overridden.
    virtual void RunScalingDialog(ScalingDialogModel& model);       // "Karte skalieren"
    virtual void RunScaleDialog(ScaleDialogModel& model);           // "Maßstabseinstellung"
    virtual void RunScreenSizeDialog(ScreenSizeDialogModel& model); // "Bildschirmgröße"

    // The standard file dialogs: the path the user chose, nothing when the dialog was
    // cancelled. The save dialog itself asks before a file is overwritten. Where nobody can
    // choose (a command-line run) they are cancelled.
    virtual std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request);
    virtual std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request);

    // Runs a point file's reader or writer inside the load and save progress window
    // "Datei Laden" / "Datei Speichern", which shows the file's name and how far the operation
    // is and closes itself when it has returned. The result is the operation's. Where no
    // window can be shown, the operation runs directly.
    virtual bool RunFileOperationWindow(const FileOperation& operation, PointFileContext& context);

    // The warning beep with which some dialogs refuse an input instead of a message; silent
    // unless overridden.
    virtual void Beep() {}
};

} // namespace korvane
