#pragma once

#include "core/editing/distance_result.h"
#include "core/files/file_operation.h"
#include "core/shell/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvane::testing {

// One thing the user does in a dialog window: type a text into a field (the field is the
// model's field enum; the scale dialog has only its edit field), click or double-click a list
// item, or press a button.
struct DialogStep {
    enum class Kind { Type, Click, DoubleClick, Ok, Cancel, Help };
    Kind kind = Kind::Ok;
    int index = 0; // the field or the list item
    std::string text;

    template <typename Field> static DialogStep Type(Field field, std::string text) {
        return {Kind::Type, static_cast<int>(field), std::move(text)};
    }
    static DialogStep Type(std::string text) { return {Kind::Type, 0, std::move(text)}; }
    static DialogStep Click(int item) { return {Kind::Click, item, {}}; }
    template <typename Control>
    requires std::is_enum_v<Control>
    static DialogStep Click(Control control) { return {Kind::Click, static_cast<int>(control), {}}; }
    static DialogStep DoubleClick(int item) { return {Kind::DoubleClick, item, {}}; }
    static DialogStep Ok() { return {Kind::Ok, 0, {}}; }
    static DialogStep Cancel() { return {Kind::Cancel, 0, {}}; }
    static DialogStep Help() { return {Kind::Help, 0, {}}; }
};

// A Dialogs for tests: it answers the messages it was told to expect, in that order, and fails
// the test on any message it was not told about and, when it goes out of scope (or at Verify),
// on expected messages that never came.
//
//     ScriptedDialogs dialogs;
//     dialogs.Expect(204, kButtonYes, "TEST.TRK").Expect(226, kButtonCancel);
//
// An unexpected message is answered Cancel, so the code under test takes its safe way out.
//
// Dialog windows are scripted the same way, in their own queue, with the user's steps:
//
//     dialogs.ExpectScalingDialog({DialogStep::Type(ScalingField::Latitude1, "47,5"),
//                                  DialogStep::Type(ScalingField::Longitude1, "9.5"),
//                                  DialogStep::Ok()});
//
// The steps run against the real form model, so the messages its OK shows come through the
// message queue. A window left open when its steps run out fails the test and is cancelled.
//
// The open and save dialogs join the same queue with the path the user chooses (nothing:
// Cancel); what each was asked to show is kept:
//
//     dialogs.ExpectOpenDialog(dir / "TOUR.TRK").ExpectSaveDialog(std::nullopt);
//
// The progress window runs its operation at once and keeps what it showed.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override;

    // Expects message `code` next and answers it with `answer`. With `textPart` the message's
    // text must also contain it (UTF-8, lines joined by "\r\n").
    ScriptedDialogs& Expect(int code, int answer = kButtonOk, std::string textPart = {});
    // Expects an error box (ShowErrorText) next whose text contains `textPart`.
    ScriptedDialogs& ExpectErrorText(std::string textPart) {
        return Expect(kErrorTextCode, kButtonOk, std::move(textPart));
    }

    ScriptedDialogs& ExpectScalingDialog(std::vector<DialogStep> steps);
    // In the reference point dialog a Click is on a ScalingControl ("Weiterer Punkt",
    // "Entfernen", "Neu klicken"), on a line of the table (kScalingRow + line) or on a loaded
    // waypoint (kScalingWaypoint + its index), whose position goes into the fields.
    static constexpr int kScalingRow = 100;
    static constexpr int kScalingWaypoint = 1000;
    ScriptedDialogs& ExpectScaleDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectScreenSizeDialog(std::vector<DialogStep> steps);
    // Clicks in the coordinate system dialog name a system by its number, or one of the two
    // sign buttons below; clicks in the datum dialog pick a datum.
    static constexpr int kLetterModeButton = 9;
    static constexpr int kSignModeButton = 10;
    ScriptedDialogs& ExpectCoordSystemDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectMapDatumDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectSymbolDialog(std::vector<DialogStep> steps);
    // The style dialog is played by a function that acts as the user on its model; closing is
    // the function's return. In the colour dialog a click picks a grid cell and a typed text is
    // the width. The platform's font and colour dialogs answer with the choice (nothing: Cancel).
    ScriptedDialogs& ExpectStyleDialog(std::function<void(StyleDialogModel&)> user);
    ScriptedDialogs& ExpectLineColourDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectFontDialog(std::optional<FontChoice> choice);
    ScriptedDialogs& ExpectColourChoice(std::optional<TColor> choice);
    ScriptedDialogs& ExpectRecordDialog(std::vector<DialogStep> steps);
    // The interface dialog: Type(port, path) changes the device behind a port name, Click(port)
    // chooses COM1 or COM2.
    ScriptedDialogs& ExpectInterfaceDialog(std::vector<DialogStep> steps);
    // In the print settings a Click is on a PrintSettingsControl; typing into the scale box
    // gives it the focus, typing the title or clicking a control takes it away.
    ScriptedDialogs& ExpectPrintSettingsDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectPointDialog(std::vector<DialogStep> steps);
    // In the search dialog a click on this item presses "Löschen".
    static constexpr int kDeleteButton = -2;
    ScriptedDialogs& ExpectSearchDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectObjectDialog(std::vector<DialogStep> steps);
    ScriptedDialogs& ExpectOpenDialog(std::optional<std::string> choice);
    ScriptedDialogs& ExpectSaveDialog(std::optional<std::string> choice);

    // Fails the test for every expected message or window that has not come yet, and forgets
    // them.
    void Verify();

    // Every message shown so far, expected or not, in order.
    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    std::vector<int> ShownCodes() const;

    // How often a dialog refused an input with the warning beep, and the help topics the
    // scripts asked for with the help button.
    int Beeps() const { return beeps_; }
    const std::vector<int>& HelpRequests() const { return helpRequests_; }

    // What the open and save dialogs shown so far were asked to show, in order.
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    // What the font and colour dialogs shown so far started with, in order.
    const std::vector<FontChoice>& FontDialogs() const { return fontDialogs_; }
    const std::vector<TColor>& ColourDialogs() const { return colourDialogs_; }

    // One run of a progress window: its caption, the texts of its labels and the percentages
    // its bar went through (each once, as the bar repaints only when it changes).
    struct ProgressWindow {
        std::string caption;
        std::vector<std::string> labels;
        std::vector<int> percents;
        bool ok = false;
    };
    const std::vector<ProgressWindow>& ProgressWindows() const { return progressWindows_; }

    // The result windows "Entfernung berechnen" shown so far; each is closed at once.
    const std::vector<DistanceResultModel>& DistanceResults() const { return distanceResults_; }
    // What each search dialog listed when it opened.
    const std::vector<std::vector<std::string>>& SearchEntries() const { return searchEntries_; }
    // What each object selection dialog showed when it opened.
    struct ObjectDialogShown {
        std::vector<std::string> entries;
        int selected = -1;
        std::string name;
        TColor nameColour = 0;
    };
    const std::vector<ObjectDialogShown>& ObjectDialogs() const { return objectDialogs_; }

    int ShowMessageBox(const MessageBoxRequest& request) override;
    void RunScalingDialog(ScalingDialogModel& model) override;
    void RunScaleDialog(ScaleDialogModel& model) override;
    void RunScreenSizeDialog(ScreenSizeDialogModel& model) override;
    void RunCoordSystemDialog(CoordSystemDialogModel& model) override;
    void RunMapDatumDialog(MapDatumDialogModel& model) override;
    void RunSymbolDialog(SymbolDialogModel& model) override;
    void RunStyleDialog(StyleDialogModel& model) override;
    void RunLineColourDialog(ColourDialogModel& model) override;
    std::optional<FontChoice> ShowFontDialog(const FontChoice& initial) override;
    std::optional<TColor> ShowStandardColourDialog(TColor initial) override;
    void RunRecordDialog(RecordDialogModel& model) override;
    void RunInterfaceDialog(InterfaceDialogModel& model) override;
    void RunPrintSettingsDialog(PrintSettingsModel& model) override;
    // The printers: none unless a test gives one.
    PrintOutput* Printer() override { return printer_; }
    void UsePrinter(PrintOutput* printer) { printer_ = printer; }
    void RunPointDialog(PointDialogModel& model) override;
    void RunSearchDialog(SearchDialogModel& model) override;
    void RunObjectDialog(ObjectDialogModel& model) override;
    std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) override;
    std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override;
    bool RunProgressWindow(const ProgressWindowSetup& setup, ProgressWork where, const Work& work) override;
    void ShowDistanceResult(const DistanceResultModel& result) override {
        distanceResults_.push_back(result);
    }
    void Beep() override { ++beeps_; }
    void ShowInfoBox() override { windowsShown_.emplace_back("TInfo"); }
    void ShowCreditsBox() override { windowsShown_.emplace_back("TCredit"); }

    // The information and credits boxes shown so far, by form name, in order.
    const std::vector<std::string>& WindowsShown() const { return windowsShown_; }

private:
    enum class Window {
        Scaling,
        Scale,
        ScreenSize,
        Symbol,
        Point,
        Search,
        Object,
        CoordSystem,
        MapDatum,
        Style,
        LineColour,
        Font,
        ColourChoice,
        Record,
        Interface,
        PrintSettings,
        Open,
        Save
    };
    struct WindowScript {
        Window window;
        std::vector<DialogStep> steps;
        std::optional<std::string> choice; // of a file dialog
        std::function<void(StyleDialogModel&)> user;
        std::optional<FontChoice> font;
        std::optional<TColor> colour;
    };
    std::optional<std::string> FileDialog(Window window, const char* name, const FileDialogRequest& request);
    // The steps of the next expected window, which must be `window`; nothing (and a failure)
    // when another or none is expected.
    std::optional<WindowScript> NextWindow(Window window, const char* name);
    template <typename Model> void Play(Model& model, Window window, const char* name);

    struct Expectation {
        int code;
        int answer;
        std::string textPart;
    };
    std::deque<Expectation> expected_;
    std::vector<MessageBoxRequest> shown_;
    std::deque<WindowScript> windows_;
    std::vector<std::string> windowsShown_;
    std::vector<int> helpRequests_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<FontChoice> fontDialogs_;
    std::vector<TColor> colourDialogs_;
    std::vector<ProgressWindow> progressWindows_;
    std::vector<DistanceResultModel> distanceResults_;
    std::vector<std::vector<std::string>> searchEntries_;
    std::vector<ObjectDialogShown> objectDialogs_;
    int beeps_ = 0;
    PrintOutput* printer_ = nullptr;
};

} // namespace korvane::testing
