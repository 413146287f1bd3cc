#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/progress.h"

namespace korvane {

// One text of a progress window's row, named as the window's control is.
struct ProgressLabel {
    std::string objectName;
    std::string text;
    bool rightAligned = false;
};

// What a modal progress window shows when it opens: its caption, one row of labels (a file's
// name, a record count) and a percentage bar below them. `objectName` names the window
// ("BtnDateiLaden", "Import"). A window with a `cancelCaption` has a button of that caption
// under the bar: it, Escape and the window's close button ask the work to stop.
struct ProgressWindowSetup {
    std::string objectName;
    std::string caption;
    std::vector<ProgressLabel> labels;
    int helpContext = 0;
    std::string cancelCaption{}; // none: the window cannot be cancelled
};

// What the work running inside a progress window may change while it runs: the bar (Report)
// and the window's texts. The window takes a change of the bar only when its percentage
// changes, so the work may report after every line or record.
class ProgressWindowControl : public Progress {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // The text of the setup's label at `index`.
    virtual void SetLabelText(int index, const std::string& text) = 0;
    // True once the user has asked the work to stop; the work may ask from its own thread and
    // then returns as soon as it can.
    virtual bool CancelRequested() const { return false; }
};

// Where the work runs while its window is shown. On the interface's thread the work lets the
// interface breathe whenever the bar moves; it may touch everything the main window holds.
// Off the interface's thread the window stays fully alive; such work must touch nothing the
// interface reads meanwhile (a transfer only reads its port and writes its file), and its
// messages are shown on the interface's thread while it waits for the answer.
enum class ProgressWork { OnInterfaceThread, OffInterfaceThread };

// Runs long work inside a modal progress window that opens with `setup`, starts the work once
// it is shown, cannot be closed by the user (who can only ask the work to stop, where the setup
// offers that) and closes itself when the work has returned. The result is the work's. Where no window can be
// shown (the command-line tool), the work runs directly: that is what this does unless overridden.
class ProgressWindows {
public:
    virtual ~ProgressWindows() = default;
    using Work = std::function<bool(ProgressWindowControl& window)>;
    virtual bool RunProgressWindow(const ProgressWindowSetup& setup, ProgressWork where, const Work& work);
};

// A control that shows nothing, for work run without a window.
class NullProgressWindowControl final : public ProgressWindowControl {
public:
    void Report(ProgressStep) override {}
    void SetCaption(const std::string&) override {}
    void SetLabelText(int, const std::string&) override {}
};

} // namespace korvane
