#pragma once

#include <string>

namespace korvane {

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

// Where every subsystem's warnings and questions go. The application shows modal boxes, the
// command-line tool prints them, tests script the answers. The dialog ports of the subsystems
// build on it, so whoever shows a subsystem's windows also shows its messages.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows the box modally and returns the pressed button (a DialogButton value).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;

    // Reports a failure that has no catalogue message, such as a file that could not be read
    // or written and the system's reason (German, UTF-8): an error box with OK, which
    // ShowMessageBox shows like every other box, with the code kErrorTextCode.
    void ShowErrorText(const std::string& text) {
        ShowMessageBox({kErrorTextCode, text, MessageIcon::Error, MessageButtons::Ok});
    }

    // Tells of something that went partly wrong but left the work done (a file read with parts
    // of it cut): a warning box with OK and the code kErrorTextCode.
    void ShowWarningText(const std::string& text) {
        ShowMessageBox({kErrorTextCode, text, MessageIcon::Warning, MessageButtons::Ok});
    }

    // The warning beep with which some dialogs refuse an input instead of a message; silent
    // unless overridden.
    virtual void Beep() {}
};

// The answer given to a box that nobody can see (the screenshot mode, the command-line tool):
// its first button, except that a Retry/Cancel box is cancelled, so an unattended run never
// retries for ever.
int UnattendedAnswer(MessageButtons buttons);

} // namespace korvane
