/*
 * Plays scripted user steps against real form models and answers message boxes from a queue,
 * failing the test where the two disagree. Message expectations and window scripts sit in two
 * separate deques that the Expect methods fill. ShowMessageBox and NextWindow each pop the front
 * entry only when it matches what the code under test opened. Play routes each DialogStep to
 * overloaded TypeInto, ClickCloses, DoubleClickOn and PressOk helpers; the templated fallbacks of
 * TypeInto, ClickOn and DoubleClickOn fail the test for models without that kind of control. What
 * is shown is recorded for later inspection, and the destructor runs Verify to catch leftover
 * expectations.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "core/calibration/point_dialog_model.h"
#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"
#include "core/calibration/symbol_dialog_model.h"
#include "core/controls/colour_dialog_model.h"
#include "core/controls/style_dialog_model.h"
#include "core/editing/object_dialog_model.h"
#include "core/editing/search_dialog_model.h"
#include "core/geodesy/coord_system_dialog_model.h"
#include "core/geodesy/map_datum_dialog_model.h"
#include "core/gps/interface_dialog_model.h"
#include "core/gps/record_dialog_model.h"
#include "core/printing/print_settings_model.h"

namespace korvane::testing {

namespace {

// How a typed text, a click and a double click reach each form model.
void TypeInto(ScalingDialogModel& model, const DialogStep& step) {
    // step.index carries the field enum as an int, as DialogStep::Type stored it; the cast turns
    // it back.
    model.SetText(static_cast<ScalingField>(step.index), step.text);
}
void TypeInto(ScaleDialogModel& model, const DialogStep& step) {
    // The scale dialog has one edit field, so the index is not used.
    model.SetEditText(step.text);
}
void TypeInto(ScreenSizeDialogModel& model, const DialogStep& step) {
    model.SetText(static_cast<ScreenSizeField>(step.index), step.text);
}
// The recording dialog's spin editors take a number, its check boxes "1" or "0".
void TypeInto(RecordDialogModel& model, const DialogStep& step) {
    using Control = RecordDialogModel::Control;
    // std::stoi throws on text that is not a number, for check boxes as well; any non-zero number
    // ticks a box.
    const int value = std::stoi(step.text);
    // An index that matches none of the five controls falls through the switch and changes
    // nothing.
    switch (static_cast<Control>(step.index)) {
    case Control::Hours:
        model.SetHours(value);
        break;
    case Control::Minutes:
        model.SetMinutes(value);
        break;
    case Control::Seconds:
        model.SetSeconds(value);
        break;
    case Control::Save:
        model.SetSave(value != 0);
        break;
    case Control::Plot:
        model.SetPlot(value != 0);
        break;
    }
}

void TypeInto(PrintSettingsModel& model, const DialogStep& step) {
    const auto field = static_cast<PrintSettingsField>(step.index);
    model.SetText(field, step.text);
    // Every typed field sets the scale box focus: on for the Scale field, off for any other.
    model.SetScaleBoxFocused(field == PrintSettingsField::Scale);
}

void TypeInto(ColourDialogModel& model, const DialogStep& step) {
    // The colour dialog's only typed value is the line width, so the index is not used.
    model.SetWidth(std::stoi(step.text));
}
void TypeInto(InterfaceDialogModel& model, const DialogStep& step) {
    // Here the index names the port whose device path changes.
    model.SetDevicePath(step.index, step.text);
}

// Overload resolution prefers the exact non-template overloads, so this one only catches models
// that have none; it fails the test and leaves the model untouched.
template <typename Model> void TypeInto(Model&, const DialogStep&) {
    ADD_FAILURE() << "This window has no field to type into";
}

void ClickOn(ScaleDialogModel& model, const DialogStep& step) {
    model.ClickItem(step.index);
}
void ClickOn(PrintSettingsModel& model, const DialogStep& step) {
    model.Click(static_cast<PrintSettingsControl>(step.index));
    // The focus is taken off the scale box after the click has been handled.
    model.SetScaleBoxFocused(false);
}
void TypeInto(PointDialogModel& model, const DialogStep& step) {
    model.SetText(static_cast<PointField>(step.index), step.text);
}
// A click in the point dialog: 1 the waypoint choice, 2 the track choice, 3 ticks and 4 clears
// "Track bestätigen".
void ClickOn(PointDialogModel& model, const DialogStep& step) {
    if (step.index == 3 || step.index == 4) {
        // 3 ticks and 4 clears the confirmation; any other index goes to SelectMode.
        model.SetConfirm(step.index == 3);
    } else {
        model.SelectMode(step.index);
    }
}
void ClickOn(SymbolDialogModel& model, const DialogStep& step) {
    model.ClickItem(step.index);
}
bool DoubleClickOn(ScaleDialogModel& model, const DialogStep& step, Dialogs& dialogs) {
    return model.DoubleClickItem(step.index, dialogs);
}
void ClickOn(CoordSystemDialogModel& model, const DialogStep& step) {
    // Indexes 9 and up are the sign buttons: 9 passes true, 10 or more passes false; lower indexes
    // are system numbers.
    if (step.index >= ScriptedDialogs::kLetterModeButton) {
        model.ClickSign(step.index == ScriptedDialogs::kLetterModeButton);
    } else {
        model.ClickSystem(step.index);
    }
}
// The double-click's result tells Play whether the window closed.
bool DoubleClickOn(CoordSystemDialogModel& model, const DialogStep& step, Dialogs& /*dialogs*/) {
    if (step.index >= ScriptedDialogs::kLetterModeButton) {
        return model.DoubleClickSign(step.index == ScriptedDialogs::kLetterModeButton);
    }
    return model.DoubleClickSystem(step.index);
}
void ClickOn(ColourDialogModel& model, const DialogStep& step) {
    // A click in the colour dialog picks the grid cell with this index.
    model.GridChanged(step.index);
}
void ClickOn(MapDatumDialogModel& model, const DialogStep& step) {
    model.SelectDatum(step.index);
}
void ClickOn(InterfaceDialogModel& model, const DialogStep& step) {
    model.Choose(step.index);
}
void ClickOn(ObjectDialogModel& model, const DialogStep& step) {
    model.ClickItem(step.index);
}
bool DoubleClickOn(ObjectDialogModel& model, const DialogStep& step, Dialogs& dialogs) {
    return model.DoubleClickItem(step.index, dialogs);
}
bool DoubleClickOn(SearchDialogModel& model, const DialogStep& step, Dialogs& dialogs) {
    return model.DoubleClickItem(step.index, dialogs);
}
template <typename Model> void ClickOn(Model&, const DialogStep&) {
    ADD_FAILURE() << "This window has no list to click";
}
template <typename Model> bool DoubleClickOn(Model&, const DialogStep&, Dialogs&) {
    ADD_FAILURE() << "This window has no list to double-click";
    return false;
}

// The model's Ok gets the dialogs for any message it shows; its result tells Play whether the
// window closed, and false keeps it open for the next step.
template <typename Model> bool PressOk(Model& model, Dialogs& dialogs) {
    return model.Ok(dialogs);
}
// The interface model's Ok returns nothing, so OK always counts as closing the window.
bool PressOk(InterfaceDialogModel& model, Dialogs& /*dialogs*/) {
    model.Ok();
    return true;
}
// A click that may close the window: only the search dialog's "Löschen" does, when it deletes
// the last entry.
template <typename Model> bool ClickCloses(Model& model, const DialogStep& step, Dialogs& /*dialogs*/) {
    // The default click goes to ClickOn and never closes the window.
    ClickOn(model, step);
    return false;
}
// The reference point dialog's buttons for further points may close it.
bool ClickCloses(ScalingDialogModel& model, const DialogStep& step, Dialogs& dialogs) {
    // Ranges are checked from the top: 1000 and above takes loaded waypoint index minus 1000 (1002
    // takes waypoint 2), 100 to 999 selects table row index minus 100, and below 100 is a
    // ScalingControl whose Click may close the dialog.
    if (step.index >= ScriptedDialogs::kScalingWaypoint) {
        model.TakeWaypoint(static_cast<std::size_t>(step.index - ScriptedDialogs::kScalingWaypoint));
        return false;
    }
    if (step.index >= ScriptedDialogs::kScalingRow) {
        model.SelectRow(step.index - ScriptedDialogs::kScalingRow);
        return false;
    }
    return model.Click(static_cast<ScalingControl>(step.index), dialogs);
}
bool ClickCloses(SearchDialogModel& model, const DialogStep& step, Dialogs& /*dialogs*/) {
    // kDeleteButton is -2, which no list index can be; Delete's result says whether the window
    // closed.
    if (step.index == ScriptedDialogs::kDeleteButton) {
        return model.Delete();
    }
    model.ClickItem(step.index);
    return false;
}

} // namespace

ScriptedDialogs::~ScriptedDialogs() {
    // Unmet expectations fail the test at destruction, so a test need not call Verify itself.
    Verify();
}

ScriptedDialogs& ScriptedDialogs::Expect(int code, int answer, std::string textPart) {
    expected_.push_back({code, answer, std::move(textPart)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectScalingDialog(std::vector<DialogStep> steps) {
    // Only window and steps are given; the remaining members are value-initialised, so the file
    // choice, user function, font and colour stay empty.
    windows_.push_back({Window::Scaling, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectScaleDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Scale, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectScreenSizeDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::ScreenSize, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectPrintSettingsDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::PrintSettings, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectCoordSystemDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::CoordSystem, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectMapDatumDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::MapDatum, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSymbolDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Symbol, std::move(steps), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectStyleDialog(std::function<void(StyleDialogModel&)> user) {
    // The style window carries a function in place of steps; RunStyleDialog calls it.
    windows_.push_back({Window::Style, {}, {}, std::move(user), {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectLineColourDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::LineColour, std::move(steps), {}, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectFontDialog(std::optional<FontChoice> choice) {
    // An empty choice makes ShowFontDialog answer as Cancel.
    windows_.push_back({Window::Font, {}, {}, {}, std::move(choice), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectColourChoice(std::optional<TColor> choice) {
    // An empty colour makes ShowStandardColourDialog answer as Cancel.
    windows_.push_back({Window::ColourChoice, {}, {}, {}, {}, choice});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectInterfaceDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Interface, std::move(steps), {}, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectRecordDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Record, std::move(steps), {}, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectPointDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Point, std::move(steps), {}, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSearchDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Search, std::move(steps), {}, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectObjectDialog(std::vector<DialogStep> steps) {
    windows_.push_back({Window::Object, std::move(steps), {}, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectOpenDialog(std::optional<std::string> choice) {
    // The path goes into choice, which FileDialog returns; empty means Cancel.
    windows_.push_back({Window::Open, {}, std::move(choice)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSaveDialog(std::optional<std::string> choice) {
    windows_.push_back({Window::Save, {}, std::move(choice)});
    return *this;
}

void ScriptedDialogs::Verify() {
    // Leftover messages are reported one by one by code, windows only by count.
    for (const Expectation& missing : expected_) {
        ADD_FAILURE() << "Message " << missing.code << " was expected but never shown";
    }
    // Clearing both queues keeps the destructor's own Verify from repeating failures already
    // reported.
    expected_.clear();
    if (!windows_.empty()) {
        ADD_FAILURE() << windows_.size() << " dialog window(s) expected but never shown";
    }
    windows_.clear();
}

std::vector<int> ScriptedDialogs::ShownCodes() const {
    std::vector<int> codes;
    for (const MessageBoxRequest& request : shown_) {
        codes.push_back(request.code);
    }
    return codes;
}

int ScriptedDialogs::ShowMessageBox(const MessageBoxRequest& request) {
    // The request is recorded before any check, so Shown lists unexpected messages too.
    shown_.push_back(request);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message " << request.code << ": " << request.text;
        // Anything unscripted is answered Cancel and the expectation queue is left as it was.
        return kButtonCancel;
    }
    const Expectation next = expected_.front();
    if (next.code != request.code) {
        ADD_FAILURE() << "Message " << request.code << " (" << request.text << ") shown where message "
                      << next.code << " was expected";
        // A mismatching code leaves the expected message at the front, so it can still match a
        // later request.
        return kButtonCancel;
    }
    expected_.pop_front();
    // An empty textPart skips the text check; a text without it fails the test but still gets the
    // scripted answer.
    if (!next.textPart.empty() && request.text.find(next.textPart) == std::string::npos) {
        ADD_FAILURE() << "Message " << request.code << " reads \"" << request.text << "\", without \""
                      << next.textPart << "\"";
    }
    return next.answer;
}

std::optional<ScriptedDialogs::WindowScript> ScriptedDialogs::NextWindow(Window window, const char* name) {
    // Only the front window may match; a window out of order fails and stays queued.
    if (windows_.empty() || windows_.front().window != window) {
        ADD_FAILURE() << "Unexpected dialog window " << name;
        return std::nullopt;
    }
    WindowScript script = std::move(windows_.front());
    windows_.pop_front();
    return script;
}

template <typename Model> void ScriptedDialogs::Play(Model& model, Window window, const char* name) {
    // A window that is not scripted is cancelled at once, so the model ends in its cancelled
    // state.
    const auto script = NextWindow(window, name);
    if (!script) {
        model.Cancel();
        return;
    }
    const std::vector<DialogStep>& steps = script->steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DialogStep& step = steps[i];
        bool closed = false;
        switch (step.kind) {
        case DialogStep::Kind::Type:
            TypeInto(model, step);
            break;
        case DialogStep::Kind::Click:
            // Only a click, double-click, OK or Cancel can close the window; typing and Help never
            // do.
            closed = ClickCloses(model, step, *this);
            break;
        case DialogStep::Kind::DoubleClick:
            closed = DoubleClickOn(model, step, *this);
            break;
        case DialogStep::Kind::Ok:
            closed = PressOk(model, *this);
            break;
        case DialogStep::Kind::Cancel:
            model.Cancel();
            // Cancel closes the window every time, whatever the model does.
            closed = true;
            break;
        case DialogStep::Kind::Help:
            // Help records the model's help context and the window stays open.
            helpRequests_.push_back(Model::kHelpContext);
            break;
        }
        if (closed) {
            // Steps after the closing one are never run: steps {Ok, Type} whose Ok closes report 2
            // - 0 - 1 = 1 step left.
            if (i + 1 != steps.size()) {
                ADD_FAILURE() << name << " closed with " << steps.size() - i - 1 << " step(s) left";
            }
            return;
        }
    }
    // The steps ran out with the window open; it is cancelled so the model still ends closed.
    ADD_FAILURE() << name << " is still open after its last step";
    model.Cancel();
}

void ScriptedDialogs::RunScalingDialog(ScalingDialogModel& model) {
    Play(model, Window::Scaling, "\"Karte skalieren\"");
}

void ScriptedDialogs::RunScaleDialog(ScaleDialogModel& model) {
    Play(model, Window::Scale, "\"Maßstabseinstellung\"");
}

void ScriptedDialogs::RunScreenSizeDialog(ScreenSizeDialogModel& model) {
    Play(model, Window::ScreenSize, "\"Bildschirmgröße\"");
}

void ScriptedDialogs::RunPrintSettingsDialog(PrintSettingsModel& model) {
    Play(model, Window::PrintSettings, "\"Druckereinstellung\"");
}

void ScriptedDialogs::RunCoordSystemDialog(CoordSystemDialogModel& model) {
    Play(model, Window::CoordSystem, "\"Koordinatensystem\"");
}

void ScriptedDialogs::RunMapDatumDialog(MapDatumDialogModel& model) {
    Play(model, Window::MapDatum, "\"Kartendatum\"");
}

void ScriptedDialogs::RunPointDialog(PointDialogModel& model) {
    Play(model, Window::Point, "\"Punkte setzen\"");
}

void ScriptedDialogs::RunSearchDialog(SearchDialogModel& model) {
    // The entries are taken before the script runs, so they show the list as it opened.
    searchEntries_.push_back(model.Entries());
    Play(model, Window::Search, "\"Suchen\"");
}

void ScriptedDialogs::RunObjectDialog(ObjectDialogModel& model) {
    // The shown state is captured before any step can change the selection or name.
    objectDialogs_.push_back({model.Entries(), model.Selected(), model.NameText(), model.NameColour()});
    Play(model, Window::Object, "\"Objekt auswählen\"");
}

void ScriptedDialogs::RunSymbolDialog(SymbolDialogModel& model) {
    Play(model, Window::Symbol, "\"Symbol ändern\"");
}

void ScriptedDialogs::RunStyleDialog(StyleDialogModel& model) {
    // Unlike Play, an unscripted style window is neither played nor cancelled; the model is left
    // as it was.
    if (const auto script = NextWindow(Window::Style, "\"Track und Waypoint Einstellungen\"")) {
        script->user(model);
    }
}

void ScriptedDialogs::RunLineColourDialog(ColourDialogModel& model) {
    Play(model, Window::LineColour, "\"Farbe und Linienbreite auswählen\"");
}

std::optional<FontChoice> ScriptedDialogs::ShowFontDialog(const FontChoice& initial) {
    // The initial value is recorded even when the dialog is unscripted.
    fontDialogs_.push_back(initial);
    const auto script = NextWindow(Window::Font, "font dialog");
    // An unscripted dialog and a scripted empty font both answer as Cancel.
    return script ? script->font : std::nullopt;
}

std::optional<TColor> ScriptedDialogs::ShowStandardColourDialog(TColor initial) {
    colourDialogs_.push_back(initial);
    const auto script = NextWindow(Window::ColourChoice, "colour dialog");
    return script ? script->colour : std::nullopt;
}

void ScriptedDialogs::RunInterfaceDialog(InterfaceDialogModel& model) {
    Play(model, Window::Interface, "\"Interface\"");
}

void ScriptedDialogs::RunRecordDialog(RecordDialogModel& model) {
    Play(model, Window::Record, "\"NMEA Daten aufzeichnen\"");
}

std::optional<std::string> ScriptedDialogs::FileDialog(Window window, const char* name,
                                                       const FileDialogRequest& request) {
    // The request is kept before the script is checked, so FileDialogs lists unexpected dialogs
    // too.
    fileDialogs_.push_back(request);
    const auto script = NextWindow(window, name);
    return script ? script->choice : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::ShowOpenDialog(const FileDialogRequest& request) {
    return FileDialog(Window::Open, "open dialog", request);
}

std::optional<std::string> ScriptedDialogs::ShowSaveDialog(const FileDialogRequest& request) {
    return FileDialog(Window::Save, "save dialog", request);
}

namespace {

// A progress window's bar and labels: the bar takes each new percentage once.
class RecordingWindow final : public ProgressWindowControl {
public:
    explicit RecordingWindow(ScriptedDialogs::ProgressWindow& window) : window_(window) {}
    // Equal consecutive percentages are kept once: reports 0, 0, 10, 10, 25 leave 0, 10, 25, and
    // the initial 0 from the setup makes a first 0 add nothing.
    void Report(ProgressStep step) override {
        const int percent = ProgressPercent(step);
        if (window_.percents.empty() || window_.percents.back() != percent) {
            window_.percents.push_back(percent);
        }
    }
    void SetCaption(const std::string& caption) override { window_.caption = caption; }
    void SetLabelText(int index, const std::string& text) override {
        // at() throws std::out_of_range for an index beyond the labels the setup gave.
        window_.labels.at(static_cast<std::size_t>(index)) = text;
    }

private:
    ScriptedDialogs::ProgressWindow& window_;
};

} // namespace

bool ScriptedDialogs::RunProgressWindow(const ProgressWindowSetup& setup, ProgressWork /*where*/,
                                        const Work& work) {
    // The bar starts at 0 percent and ok stays false until the work returns.
    ProgressWindow window{setup.caption, {}, {0}, false};
    for (const ProgressLabel& label : setup.labels) {
        window.labels.push_back(label.text);
    }
    RecordingWindow control(window);
    // The work runs at once on this thread with the recording control; the place it was asked to
    // run in is not used.
    window.ok = work(control);
    progressWindows_.push_back(std::move(window));
    // The window was moved into the vector, so the result is read back from there.
    return progressWindows_.back().ok;
}

} // namespace korvane::testing
