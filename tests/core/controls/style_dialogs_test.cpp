/*
 * Tests the colour dialog model, the style dialog model that lists map objects and edits their
 * line, font and symbol styles, its drawing of list entries, and the menu command that opens it.
 * ScriptedDialogs plays the user's part: each test queues steps or answers with an Expect call
 * before the code that opens the matching dialog. The dialogs then take the queued items in order.
 * Results are checked in three places: on the objects themselves, on the settings file written in
 * a temporary directory, and on the redraw the model asks for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/command_numbers.h"
#include "core/controls/colour_dialog_model.h"
#include "core/controls/colour_grid.h"
#include "core/controls/style_dialog_model.h"
#include "core/settings/settings_file.h"
#include "core/view/map_scale.h"
#include "support/haupt_fixture.h"
#include "support/recording_canvas.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ReadFileBytes;
using testing::ScriptedDialogs;

// Grid cell 9 gives this colour, as the tests that call GridChanged(9) or Click(9) expect.
constexpr TColor kRed = RgbColor(255, 0, 0);
// Because it is in no grid cell, the colour model opens on it with the grid foreground left at 0.
constexpr TColor kOddBlue = RgbColor(10, 20, 200); // no colour of the grid

// The file name is given a directory so the checks can show that only the bare name is listed.
// Track kinds get kOddBlue at width 20. Waypoint kinds get symbol 1 and ARIAL 8 in green. A
// combined object gets both.
TMapObject ObjectOf(MapObjectKind kind, std::string name, int lineStyle = 0, int waypointStyle = 0) {
    TMapObject object;
    object.ObjectKind = kind;
    object.FileName = std::string("/daten/").append(name);
    object.LineStyleIndex = static_cast<std::int16_t>(lineStyle);
    object.WaypointStyleIndex = static_cast<std::int16_t>(waypointStyle);
    if (KindHasTracks(kind)) {
        object.LineColor = kOddBlue;
        object.LineWidth = 20;
    }
    if (KindHasWaypoints(kind)) {
        object.SymbolNumber = 1;
        object.FontName = "ARIAL";
        object.FontSize = 8;
        object.WaypointColor = RgbColor(0, 128, 0);
    }
    return object;
}

TEST(ColourDialogModelTest, OpensOnTheObjectsColourAndOkWithoutAChoiceKeepsIt) {
    ScriptedDialogs dialogs;
    TMapObject object = ObjectOf(MapObjectKind::Track, "A.TRK");
    ColourDialogModel model;
    model.Activate(object);
    EXPECT_EQ(model.GridForeground(), 0) << "the grid stays on black";
    EXPECT_EQ(model.Colour(), kOddBlue);
    EXPECT_EQ(model.Width(), 20);

    // Ok with no choice returns true and writes the model's unchanged colour and width back to the
    // object.
    dialogs.ExpectLineColourDialog({DialogStep::Ok()});
    EXPECT_TRUE(RunLineColourDialog(dialogs, object));
    EXPECT_EQ(object.LineColor, kOddBlue);
    EXPECT_EQ(object.LineWidth, 20);

    // A grid colour puts the grid's foreground on its cell.
    object.LineColor = kRed;
    // Activate must run again so that the model reads the colour that was just set on the object.
    model.Activate(object);
    EXPECT_EQ(model.GridForeground(), 9);
    EXPECT_EQ(model.Colour(), kRed);

    // Click picks a grid cell and Type fills the width field; Ok copies both to the object.
    dialogs.ExpectLineColourDialog({DialogStep::Click(12), DialogStep::Type("35"), DialogStep::Ok()});
    EXPECT_TRUE(RunLineColourDialog(dialogs, object));
    EXPECT_EQ(object.LineColor, ColourGrid::CellColor(12));
    EXPECT_EQ(object.LineWidth, 35);

    // Cancel makes the run return false and leaves the width at 35, although 99 was typed.
    dialogs.ExpectLineColourDialog({DialogStep::Click(3), DialogStep::Type("99"), DialogStep::Cancel()});
    EXPECT_FALSE(RunLineColourDialog(dialogs, object));
    EXPECT_EQ(object.LineWidth, 35);
}

// After GridChanged(9), the chooser still opens on the object's colour: ColourDialogs records
// kOddBlue both times, not kRed. SetWidth clamps to 0..100, so 250 gives 100 and -3 gives 0.
TEST(ColourDialogModelTest, OtherColoursStartFromTheObjectsColourAndTakeThePick) {
    ScriptedDialogs dialogs;
    TMapObject object = ObjectOf(MapObjectKind::Track, "A.TRK");
    ColourDialogModel model;
    model.Activate(object);
    model.GridChanged(9);
    dialogs.ExpectColourChoice(std::nullopt);
    model.OtherColours(dialogs);
    EXPECT_EQ(model.Colour(), kRed) << "cancelled, the grid's choice stays";
    dialogs.ExpectColourChoice(RgbColor(1, 2, 3));
    model.OtherColours(dialogs);
    EXPECT_EQ(model.Colour(), RgbColor(1, 2, 3));
    EXPECT_EQ(dialogs.ColourDialogs(), (std::vector<TColor>{kOddBlue, kOddBlue}));
    model.SetWidth(250);
    EXPECT_EQ(model.Width(), 100);
    model.SetWidth(-3);
    EXPECT_EQ(model.Width(), 0);
}

// The settings file starts with only LINEWIDTH=1 under SYSTEM. The objects carry these styles: the
// track has line style 3, the waypoints have waypoint style 2, and the combined object has line
// style 4 and waypoint style 5. The track starts as the current object.
class StyleDialogTest : public ::testing::Test {
protected:
    StyleDialogTest() {
        testing::WriteFileBytes(ini_, "[SYSTEM]\r\nLINEWIDTH=1\r\n");
        track_ = &objects_.AppendObject(ObjectOf(MapObjectKind::Track, "TOUR.TRK", 3));
        waypoints_ = &objects_.AppendObject(ObjectOf(MapObjectKind::Waypoint, "PUNKTE.WPT", 0, 2));
        combined_ = &objects_.AppendObject(ObjectOf(MapObjectKind::Combined, "ALLES.GRM", 4, 5));
        objects_.SetCurrentObject(track_);
    }

    // dialogs_ is passed twice and serves both dialog roles. 96 / 25.4 is 96 pixels per inch
    // expressed per millimetre. The test at 123 shows that opaque true comes back as Transparent
    // false.
    StyleDialogModel Opened(bool lineWidths = true, bool opaque = false) {
        StyleDialogModel model(objects_, dialogs_, dialogs_, settings_, 96 / 25.4);
        model.Activate(lineWidths, opaque);
        return model;
    }

    // Members are built in declaration order: ini_ needs dir_ and settings_ needs ini_, so this
    // order must stay.
    testing::TempDir dir_;
    std::filesystem::path ini_ = dir_ / "Korvane.INI";
    SettingsFile settings_{ini_};
    ScriptedDialogs dialogs_;
    TObjectList objects_;
    TMapObject* track_;
    TMapObject* waypoints_;
    TMapObject* combined_;
};

// With the track current, entry 0 is selected. A track enables colours only, waypoints enable font
// and symbol, and a combined object enables all three buttons.
TEST_F(StyleDialogTest, ListsTheFirstSixteenObjectsAndEnablesTheButtonsByKind) {
    StyleDialogModel model = Opened(true, true);
    EXPECT_EQ(model.EntryCount(), 3);
    EXPECT_EQ(model.EntryText(1), "PUNKTE.WPT");
    EXPECT_EQ(model.SelectedEntry(), 0);
    EXPECT_TRUE(model.LineWidths());
    EXPECT_FALSE(model.Transparent());
    EXPECT_TRUE(model.SaveChanges());
    struct Buttons {
        int entry;
        bool colours, font, symbol;
    };
    for (const Buttons& expected :
         {Buttons{0, true, false, false}, Buttons{1, false, true, true}, Buttons{2, true, true, true}}) {
        model.ClickEntry(expected.entry);
        EXPECT_EQ(model.ColoursEnabled(), expected.colours) << expected.entry;
        EXPECT_EQ(model.FontEnabled(), expected.font) << expected.entry;
        EXPECT_EQ(model.SymbolEnabled(), expected.symbol) << expected.entry;
    }

    // With 17 routes the list holds 20 objects. Indices 0 to 2 are the fixture's objects, so R0 is
    // at 3, R12 at 15, and R16 at 19.
    for (int index = 0; index < 17; ++index) {
        objects_.AppendObject(ObjectOf(MapObjectKind::Route, "R" + std::to_string(index) + ".RTE"));
    }
    objects_.SetCurrentObject(objects_.At(19));
    StyleDialogModel many = Opened();
    EXPECT_EQ(many.EntryCount(), 16);
    EXPECT_EQ(many.EntryText(15), "R12.RTE");
    // Only the first 16 objects are listed, so R16 has no entry, and every button stays off.
    EXPECT_EQ(many.SelectedEntry(), -1) << "the current object is not listed";
    EXPECT_FALSE(many.ColoursEnabled() || many.FontEnabled() || many.SymbolEnabled());
}

// Raising the current track's width from 20 to 30 redraws just that object and bumps ListVersion
// to 1. It also writes width 30 under track style 3 with the colour unchanged.
TEST_F(StyleDialogTest, RaisingTheCurrentWidthRedrawsItLoweringItWithWidthsShownRedrawsAll) {
    StyleDialogModel model = Opened();
    dialogs_.ExpectLineColourDialog({DialogStep::Type("30"), DialogStep::Ok()});
    model.ClickColours();
    EXPECT_EQ(track_->LineWidth, 30);
    EXPECT_EQ(model.Redraw(), StyleRedraw::CurrentObject);
    EXPECT_EQ(model.ListVersion(), 1);
    EXPECT_EQ(settings_.ReadTrackStyle(3).width, 30);
    EXPECT_EQ(settings_.ReadTrackStyle(3).color, kOddBlue);

    // Lowering the width from 30 to 5 while widths are shown asks for the whole map.
    dialogs_.ExpectLineColourDialog({DialogStep::Type("5"), DialogStep::Ok()});
    model.ClickColours();
    EXPECT_EQ(model.Redraw(), StyleRedraw::WholeMap);

    // Another object than the current one always redraws all.
    StyleDialogModel other = Opened();
    // Entry 2 is the combined object, so its new colour is written under its line style 4.
    other.ClickEntry(2);
    dialogs_.ExpectLineColourDialog({DialogStep::Click(9), DialogStep::Ok()});
    other.ClickColours();
    EXPECT_EQ(combined_->LineColor, kRed);
    EXPECT_EQ(other.Redraw(), StyleRedraw::WholeMap);
    EXPECT_EQ(settings_.ReadTrackStyle(4).color, kRed);
}

// An Ok with nothing changed, then a cancelled dialog: there is no redraw, ListVersion stays 0,
// and the file keeps its bytes.
TEST_F(StyleDialogTest, NothingChangedOrCancelledRedrawsNothing) {
    StyleDialogModel model = Opened();
    dialogs_.ExpectLineColourDialog({DialogStep::Ok()});
    model.ClickColours();
    dialogs_.ExpectLineColourDialog({DialogStep::Type("50"), DialogStep::Cancel()});
    model.ClickColours();
    EXPECT_EQ(model.Redraw(), StyleRedraw::Nothing);
    EXPECT_EQ(model.ListVersion(), 0);
    EXPECT_EQ(track_->LineWidth, 20);
    EXPECT_EQ(ReadFileBytes(ini_), "[SYSTEM]\r\nLINEWIDTH=1\r\n");
}

TEST_F(StyleDialogTest, AWidthChangedWhileWidthsAreHiddenIsKeptAndSavedWithoutARedraw) {
    // Opened(false) hides the widths. The new width is still written under style 3, but no redraw
    // is asked for.
    StyleDialogModel model = Opened(false);
    dialogs_.ExpectLineColourDialog({DialogStep::Type("40"), DialogStep::Ok()});
    model.ClickColours();
    EXPECT_EQ(model.Redraw(), StyleRedraw::Nothing);
    EXPECT_EQ(settings_.ReadTrackStyle(3).width, 40);
}

// With saving off, each kind of change still reaches the loaded objects and still asks for a
// whole-map redraw, but the file keeps its bytes.
TEST_F(StyleDialogTest, WithSavingClearedNothingIsWritten) {
    StyleDialogModel model = Opened();
    model.SetSaveChanges(false);
    dialogs_.ExpectLineColourDialog({DialogStep::Click(9), DialogStep::Type("60"), DialogStep::Ok()});
    model.ClickColours();
    model.ClickEntry(1);
    dialogs_.ExpectFontDialog(FontChoice{"TIMES", 12, kFontBold, kRed});
    model.ClickFont();
    // Symbol cell 2 gives symbol number 3. At 253, cell 1 gives 2: the number is the cell plus
    // one.
    dialogs_.ExpectSymbolDialog({DialogStep::Click(2), DialogStep::Ok()});
    model.ClickSymbol();
    model.ClickLineWidths(false);
    model.ClickTransparent(true);
    EXPECT_EQ(ReadFileBytes(ini_), "[SYSTEM]\r\nLINEWIDTH=1\r\n");
    // The loaded objects keep the changes.
    EXPECT_EQ(track_->LineColor, kRed);
    EXPECT_EQ(waypoints_->FontName.view(), "TIMES");
    EXPECT_EQ(waypoints_->SymbolNumber, 3);
    EXPECT_EQ(model.Redraw(), StyleRedraw::WholeMap);

    bool lineWidths = true;
    bool opaque = true;
    // RunStyleDialog hands back the box states through its references. Transparent true comes back
    // as opaque false.
    dialogs_.ExpectStyleDialog([](StyleDialogModel& user) {
        user.SetSaveChanges(false);
        user.ClickLineWidths(false);
        user.ClickTransparent(true);
    });
    EXPECT_EQ(RunStyleDialog(dialogs_, dialogs_, settings_, objects_, 4.0, lineWidths, opaque),
              StyleRedraw::WholeMap);
    EXPECT_FALSE(lineWidths);
    EXPECT_FALSE(opaque);
    EXPECT_EQ(ReadFileBytes(ini_), "[SYSTEM]\r\nLINEWIDTH=1\r\n");
}

TEST_F(StyleDialogTest, FontAndSymbolChangesAreWrittenUnderTheWaypointStyle) {
    StyleDialogModel model = Opened();
    // Entry 1 is the waypoint object, so its changes are written under waypoint style 2.
    model.ClickEntry(1);
    dialogs_.ExpectFontDialog(FontChoice{"ARIAL", 8, 0, RgbColor(0, 128, 0)});
    model.ClickFont();
    // An unchanged font asks for no redraw, yet ListVersion still rises to 1. FontDialogs shows
    // the dialog opened on the object's own font.
    EXPECT_EQ(model.Redraw(), StyleRedraw::Nothing) << "an unchanged font";
    EXPECT_EQ(model.ListVersion(), 1);
    EXPECT_EQ(dialogs_.FontDialogs().front(), (FontChoice{"ARIAL", 8, 0, RgbColor(0, 128, 0)}));

    dialogs_.ExpectFontDialog(FontChoice{"COURIER", 10, kFontBold | kFontItalic, 255});
    model.ClickFont();
    EXPECT_EQ(model.Redraw(), StyleRedraw::WholeMap);
    const WaypointStyle written = settings_.ReadWaypointStyle(2);
    EXPECT_EQ(written.fontName, "COURIER");
    EXPECT_EQ(written.fontSize, 10);
    EXPECT_EQ(written.fontStyle, kFontBold | kFontItalic);
    EXPECT_EQ(written.color, 255U);
    // The symbol is written along with the font and keeps its value of 1.
    EXPECT_EQ(written.symbol, 1);

    // A cancelled symbol dialog still stores the number it returns: the old one.
    dialogs_.ExpectSymbolDialog({DialogStep::Click(1), DialogStep::Cancel()});
    model.ClickSymbol();
    EXPECT_EQ(waypoints_->SymbolNumber, 1);
    dialogs_.ExpectSymbolDialog({DialogStep::Click(1), DialogStep::Ok()});
    model.ClickSymbol();
    EXPECT_EQ(settings_.ReadWaypointStyle(2).symbol, 2);
}

// While saving is on, clearing the box writes ShowLineWidths to the file at once and asks for a
// whole-map redraw.
TEST_F(StyleDialogTest, TheLineWidthBoxIsWrittenAtOnceWhileChangesAreSaved) {
    StyleDialogModel model = Opened();
    model.ClickLineWidths(false);
    EXPECT_FALSE(settings_.LoadSystemSettings({300, 200}).ShowLineWidths);
    EXPECT_EQ(model.Redraw(), StyleRedraw::WholeMap);
}

TEST_F(StyleDialogTest, TheSecondPressOfADoubleClickActsByItsZone) {
    // As tested, 34 lies in the colours zone and 35 in none, 119 in the font zone and 120 in the
    // symbol zone, and 0 and 200 in none.
    EXPECT_EQ(StyleDialogModel::ZoneAt(0), StyleDialogModel::Zone::None);
    EXPECT_EQ(StyleDialogModel::ZoneAt(34), StyleDialogModel::Zone::Colours);
    EXPECT_EQ(StyleDialogModel::ZoneAt(35), StyleDialogModel::Zone::None);
    EXPECT_EQ(StyleDialogModel::ZoneAt(119), StyleDialogModel::Zone::Font);
    EXPECT_EQ(StyleDialogModel::ZoneAt(120), StyleDialogModel::Zone::Symbol);
    EXPECT_EQ(StyleDialogModel::ZoneAt(200), StyleDialogModel::Zone::None);

    StyleDialogModel model = Opened();
    model.MouseDown(true, 20); // not armed: nothing opens
    // A double-click selects the entry and arms the model, so the next left press opens the dialog
    // of its zone: colours at x 20, font at 60, symbol at 150.
    model.DoubleClickEntry(2);
    EXPECT_EQ(model.SelectedEntry(), 2);
    dialogs_.ExpectLineColourDialog({DialogStep::Cancel()});
    model.MouseDown(true, 20);
    // Each armed press opens one dialog and disarms, so this press opens nothing.
    model.MouseDown(true, 20); // disarmed again
    model.DoubleClickEntry(2);
    dialogs_.ExpectFontDialog(std::nullopt);
    model.MouseDown(true, 60);
    model.DoubleClickEntry(2);
    dialogs_.ExpectSymbolDialog({DialogStep::Cancel()});
    model.MouseDown(true, 150);
    model.DoubleClickEntry(2);
    // A right-button press also disarms, so the left press after it opens nothing.
    model.MouseDown(false, 20);
    model.MouseDown(true, 20); // the right button disarmed it

    // The line zone of a waypoint object has no line style to change.
    const int listVersion = model.ListVersion();
    // On a waypoint entry, a press in the line zone opens nothing and leaves ListVersion
    // unchanged.
    model.DoubleClickEntry(1);
    model.MouseDown(true, 20);
    EXPECT_EQ(model.ListVersion(), listVersion);
}

TEST(StyleDialogEntryTest, DrawsTheLineSampleNameAndSymbolOfEachKind) {
    const double ppm = 20.0; // 15 tenths: 10.58 px; 10 tenths: 7.06 px
    ASSERT_EQ(MmToPixels(ppm, 15), 11);
    ASSERT_EQ(MmToPixels(ppm, 10), 7);
    TMapObject track = ObjectOf(MapObjectKind::Track, "TOUR.TRK");
    track.LineWidth = 15;
    TMapObject combined = ObjectOf(MapObjectKind::Combined, "ALLES.GRM");
    combined.LineWidth = 15;
    combined.SymbolNumber = 3;
    combined.FontStyle = kFontBold;
    TMapObject route = ObjectOf(MapObjectKind::Route, "WEG.RTE");
    route.SymbolNumber = 2;

    testing::RecordingCanvas canvas;
    // Each entry fills its rectangle white, draws a line sample from x 10 to 30 at the vertical
    // middle, and puts the name at x 40, five pixels below the top. Width 15 gives w11, as
    // MmToPixels yields above.
    StyleDialogModel::DrawEntry(canvas, {0, 20, 250, 40}, &track, "TOUR.TRK", ppm);
    EXPECT_EQ(canvas.Records(),
              (std::vector<std::string>{"fill 0,20-250,40 FFFFFF", "line 10,30-30,30 C8140A w11 copy",
                                        "text 40,25 TOUR.TRK Ariel 8pt C8140A topleft clear"}));
    canvas.Clear();
    // The combined object also gets its symbol drawn at x 216 to 224, and its name is drawn in the
    // waypoint font and colour.
    StyleDialogModel::DrawEntry(canvas, {0, 40, 250, 60}, &combined, "ALLES.GRM", ppm);
    EXPECT_EQ(canvas.Records(),
              (std::vector<std::string>{"fill 0,40-250,60 FFFFFF", "line 10,50-30,50 C8140A w7 copy",
                                        "ellipse 216,46-224,54 000000 w1 copy fill 000000",
                                        "text 40,45 ALLES.GRM ARIAL 8pt 008000 topleft clear"}));
    canvas.Clear();
    // A route draws no line sample; its four line records all belong to the symbol's triangle.
    StyleDialogModel::DrawEntry(canvas, {0, 0, 250, 20}, &route, "WEG.RTE", ppm);
    EXPECT_EQ(canvas.RecordsStartingWith("line").size(), 4U) << "only the triangle";
    EXPECT_EQ(canvas.RecordsStartingWith("text"),
              (std::vector<std::string>{"text 40,5 WEG.RTE ARIAL 8pt 008000 topleft clear"}));
    canvas.Clear();
    // With no object, only an empty name is drawn, in red.
    StyleDialogModel::DrawEntry(canvas, {0, 0, 250, 20}, nullptr, "", ppm);
    EXPECT_EQ(canvas.RecordsStartingWith("text"),
              (std::vector<std::string>{"text 40,5  Ariel 8pt FF0000 topleft clear"}));
}

class StyleCommandTest : public testing::HauptFixture {};

TEST_F(StyleCommandTest, TheCommandRedrawsAsTheDialogAnswersAndShowsTheComboAgain) {
    Haupt& haupt = Started();
    haupt.Model().ObjectList.AppendObject(ObjectOf(MapObjectKind::Track, "TOUR.TRK", 3));
    haupt.Model().ObjectList.AppendObject(ObjectOf(MapObjectKind::Track, "ZWEI.TRK", 4));
    haupt.Combo().Refresh(false, 0);
    haupt.State().ShowLineWidths = true;
    const int repaints = window_.repaints;

    dialogs_.ExpectStyleDialog([](StyleDialogModel& user) { user.ClickTransparent(true); });
    dialogs_.ExpectStyleDialog([](StyleDialogModel&) {});
    dialogs_.ExpectStyleDialog([](StyleDialogModel& user) { user.ClickColours(); });
    dialogs_.ExpectLineColourDialog({DialogStep::Click(9), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdObjectProperties);
    EXPECT_EQ(window_.repaints, repaints + 1);
    EXPECT_TRUE(haupt.State().OpaqueLabels == false);
    haupt.ExecuteCommand(kCmdObjectProperties);
    EXPECT_EQ(window_.repaints, repaints + 1) << "nothing to redraw";
    haupt.ExecuteCommand(kCmdObjectProperties);
    EXPECT_EQ(window_.repaints, repaints + 2);
    EXPECT_EQ(haupt.Combo().ItemColor(0), kRed);
    EXPECT_EQ(haupt.Combo().SelectedIndex(), 0);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject()->BareFileName(), "TOUR.TRK");
}

} // namespace
} // namespace korvane
