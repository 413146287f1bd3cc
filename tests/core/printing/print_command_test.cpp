/*
 * Each test starts Korvane through the HauptFixture, queues on dialogs_ the dialog answers it
 * expects, runs a print command, and then reads the outcome from the printer_ records, the
 * fixture's window counters and the INI file at path_. A print reaches printer_ only when the
 * scripted settings dialog is confirmed, dialogs_ has been given printer_ and the printer's own
 * dialog is not cancelled. Refusals show a message instead, and no document is counted.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/base/command_numbers.h"
#include "core/printing/print_settings_model.h"
#include "core/settings/ini_file.h"
#include "support/haupt_fixture.h"
#include "support/recording_print_output.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::RecordingPrintOutput;
using Control = PrintSettingsControl;

// Korvane started on a file with a track and a waypoint, as the user prints it.
class PrintCommandTest : public testing::HauptFixture {
protected:
    // Paints once before returning, so commands are issued on a window that has already been
    // drawn; the reference is the fixture's own Haupt, so later commands act on the same state.
    Haupt& StartedOnFile() {
        Haupt& haupt = Started(KORVANE_TEST_DATA_DIR "/pcx5/combined_dms.grm");
        haupt.FormPaint();
        return haupt;
    }
    // Gathers only the records that begin with "text", in the order they were drawn; lines and
    // other shapes are left out.
    std::vector<std::string> PageTexts() const {
        std::vector<std::string> texts;
        for (const std::string& text : printer_.page.RecordsStartingWith("text")) {
            texts.push_back(text);
        }
        return texts;
    }
    // The part must stand between spaces in a record, as a drawn text does between its position
    // and its font, so "HAUS" matches a text of its own but not one inside a longer word.
    bool PageShows(const std::string& part) const {
        for (const std::string& text : PageTexts()) {
            if (text.find(" " + part + " ") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Handed to dialogs_ by UsePrinter; until then the command finds no printer, which the
    // no-printer cases rely on.
    RecordingPrintOutput printer_;
};

TEST_F(PrintCommandTest, PrintsThePageOnThePrinterChosenAndPreselectsItNextTime) {
    Haupt& haupt = StartedOnFile();
    ASSERT_TRUE(haupt.HandlesCommand(kCmdPrint));
    dialogs_.UsePrinter(&printer_);
    dialogs_.ExpectPrintSettingsDialog(
        {DialogStep::Type(PrintSettingsField::Title, "Weihnachten"), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdPrint);
    ASSERT_EQ(printer_.documents, 1);
    // The first run has no earlier printer choice, so its preselection names no printer.
    ASSERT_EQ(printer_.preselected.size(), 1U);
    EXPECT_EQ(printer_.preselected[0].printer, "");
    EXPECT_TRUE(PageShows("Korvane"));
    EXPECT_TRUE(PageShows("WGS 84"));
    EXPECT_TRUE(PageShows("Weihnachten"));
    EXPECT_TRUE(PageShows("Erstellt mit Korvane 1.02"));
    EXPECT_TRUE(PageShows("HAUS"));
    // The date is found by its shape, two digits, dot, two digits, dot, four digits between
    // spaces, since its value depends on the day the test runs.
    bool dated = false;
    for (const std::string& text : PageTexts()) {
        dated = dated || std::regex_search(text, std::regex(" [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} "));
    }
    EXPECT_TRUE(dated);
    // A depth back at 0 with at least one scope counted shows the print marked the window busy and
    // cleared it again.
    EXPECT_EQ(window_.busyDepth, 0);
    EXPECT_GE(window_.busyScopes, 1);

    // Set before the second run: its preselection still comes from the first run, so it names the
    // printer chosen then and not landscape, while the landscape pick lands in the state
    // afterwards.
    printer_.landscapePicked = true;
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdPrint);
    ASSERT_EQ(printer_.preselected.size(), 2U);
    EXPECT_EQ(printer_.preselected[1].printer, "Laserdrucker");
    EXPECT_FALSE(printer_.preselected[1].landscape);
    EXPECT_TRUE(haupt.State().printLandscape);
}

TEST_F(PrintCommandTest, NothingIsPrintedWhenADialogIsCancelledOrThereIsNoWayToPrint) {
    Haupt& haupt = StartedOnFile();
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdPrint);

    // Confirmed settings are stored even when the print then stops.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::Netz1), DialogStep::Ok()});
    dialogs_.Expect(210); // "Kein Drucker vorhanden!"
    haupt.ExecuteCommand(kCmdPrint);
    // Netz1 starts checked, so one click stores Grid as 0 even though the missing printer then
    // stops the print.
    EXPECT_EQ(IniFile::Load(path_).ReadInteger("PRINTING", "Grid", -1), 0);

    dialogs_.UsePrinter(&printer_);
    // The settings dialog is confirmed but the printer's own dialog is cancelled, so no document
    // is started.
    printer_.cancelDialog = true;
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdPrint);
    EXPECT_EQ(printer_.documents, 0);

    // A map that is not calibrated: nothing says where its pixels lie.
    haupt.State().BitmapFileName = "/karten/karte.bmp";
    haupt.View().ScaleState = kMapNotScaled;
    // Only this message is queued: an uncalibrated bitmap is refused before the settings dialog
    // opens.
    dialogs_.Expect(261); // "Bitmaps können nicht gedruckt werden!"
    haupt.ExecuteCommand(kCmdPrint);
    EXPECT_EQ(printer_.documents, 0);
}

TEST_F(PrintCommandTest, APrinterThatFailsIsReported) {
    Haupt& haupt = StartedOnFile();
    dialogs_.UsePrinter(&printer_);
    // The printer's failure text is shown unchanged in the error dialog.
    printer_.failure = "Der Drucker antwortet nicht.";
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Ok()});
    dialogs_.ExpectErrorText("Der Drucker antwortet nicht.");
    haupt.ExecuteCommand(kCmdPrint);
}

TEST_F(PrintCommandTest, AScaleThatTakesTheAreaOffThePageIsRefusedWithoutPrinting) {
    // A map of 22 degrees, zoomed in twice and scrolled to the middle: at 1:1 the printed area
    // begins billions of printer pixels from the map's corner.
    Haupt& haupt = Started(KORVANE_TEST_DATA_DIR "/printing/far_points.grm");
    haupt.FormPaint();
    dialogs_.UsePrinter(&printer_);
    // Two Space presses zoom in twice; the scroll check makes sure the view really moved before
    // scale 1 is tried.
    ASSERT_TRUE(haupt.KeyDown({Key::Space}));
    ASSERT_TRUE(haupt.KeyDown({Key::Space}));
    ASSERT_GT(window_.viewport.scroll.x, 100);
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::Im_Masstab1),
                                        DialogStep::Type(PrintSettingsField::Scale, "1"), DialogStep::Ok()});
    dialogs_.ExpectErrorText("Im Maßstab 1 : 1 liegt der Kartenausschnitt außerhalb dessen, was eine Seite "
                             "fassen kann. Bitte eine größere Maßstabszahl wählen.");
    haupt.ExecuteCommand(kCmdPrint);
    EXPECT_EQ(printer_.documents, 0);

    // A scale the page can take prints; at 1:25 000 the area would take thousands of pages.
    dialogs_.ExpectPrintSettingsDialog(
        {DialogStep::Type(PrintSettingsField::Scale, "25000"), DialogStep::Ok()});
    // No Im_Masstab1 click this time: the to-scale choice confirmed in the run before was stored
    // and comes back preselected, and 25 000 is refused by its page count rather than by position.
    dialogs_.ExpectErrorText("Der Ausschnitt braucht mehr als 200 Seiten.");
    haupt.ExecuteCommand(kCmdPrint);
    EXPECT_EQ(printer_.documents, 0);
    dialogs_.ExpectPrintSettingsDialog(
        {DialogStep::Type(PrintSettingsField::Scale, "20000000"), DialogStep::Ok()});
    // At 1 : 20 000 000 the area passes both checks and one document is printed.
    haupt.ExecuteCommand(kCmdPrint);
    EXPECT_EQ(printer_.documents, 1);
}

TEST_F(PrintCommandTest, TheLineWidthChoiceRedrawsTheScreenAtOnce) {
    Haupt& haupt = StartedOnFile();
    ASSERT_TRUE(haupt.State().ShowLineWidths);
    const int repaints = window_.repaints;
    // The line-width click takes effect on confirming although the missing printer (210) stops the
    // print: one repaint and LINEWIDTH 0 in the INI file.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::Linienbreite), DialogStep::Ok()});
    dialogs_.Expect(210);
    haupt.ExecuteCommand(kCmdPrint);
    EXPECT_FALSE(haupt.State().ShowLineWidths);
    EXPECT_EQ(window_.repaints, repaints + 1);
    EXPECT_EQ(IniFile::Load(path_).ReadInteger("SYSTEM", "LINEWIDTH", -1), 0);
}

TEST_F(PrintCommandTest, ADraggedRegionIsPrintedAsTheScreenArea) {
    Haupt& haupt = StartedOnFile();
    dialogs_.UsePrinter(&printer_);
    // The command itself opens no dialog; the settings dialog is queued after it and comes up only
    // when the drag ends with the mouse-up.
    haupt.ExecuteCommand(kCmdPrintArea);
    // Only "Bereichdrucken" can be chosen: a click on "Anpassen" changes nothing.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::VollBild1), DialogStep::Ok()});
    haupt.MapMouseDown(MouseButton::Left, {100, 100});
    haupt.MapMouseMove({300, 250});
    haupt.MapMouseUp(MouseButton::Left, {300, 250});
    EXPECT_EQ(printer_.documents, 1);
    // OutPut 2 is how a region print is stored, as the screen area.
    EXPECT_EQ(IniFile::Load(path_).ReadInteger("PRINTING", "OutPut", -1), 2);
}

} // namespace
} // namespace korvane
