/*
 * Checks the screen-size dialog model, which keeps the width and height in millimetres and shows
 * them in centimetres or inches according to the locale's third flag. Activate formats the sizes
 * and SetText changes a field. Ok parses, checks and converts the fields back to millimetres.
 * RunScreenSizeDialog drives a scripted dialog and writes the sizes back only on OK.
 */
#include <gtest/gtest.h>

#include "core/calibration/screen_size_dialog_model.h"
#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ScriptedDialogs;
using F = ScreenSizeField;

// The third field picks the unit: true shows centimetres, false shows inches.
const LocaleInfo kMetric{".", ",", true};
const LocaleInfo kImperial{",", ".", false};

TEST(ScreenSizeDialogModelTest, ShowsTheSizeInCentimetresOrInches) {
    ScreenSizeDialogModel metric(kMetric);
    // 340 mm shows as 34.00 cm and 270.3 mm as 27.03, with two decimals and a point even though
    // kMetric's second field is a comma.
    metric.Activate(340.0, 270.3);
    EXPECT_EQ(metric.UnitText(), "cm");
    EXPECT_EQ(metric.Text(F::Width), "34.00");
    EXPECT_EQ(metric.Text(F::Height), "27.03");
    EXPECT_EQ(metric.Focus(), F::Width);

    ScreenSizeDialogModel imperial(kImperial);
    // 254 mm / 25.4 gives 10.00 inch, and 190.5 mm gives 7.50.
    imperial.Activate(254.0, 190.5);
    EXPECT_EQ(imperial.UnitText(), "Inch");
    EXPECT_EQ(imperial.Text(F::Width), "10.00");
    EXPECT_EQ(imperial.Text(F::Height), "7.50");
}

TEST(ScreenSizeDialogModelTest, OkKeepsTheSizesInMillimetres) {
    ScriptedDialogs dialogs;
    double width = 340.0;
    double height = 270.0;
    dialogs.ExpectScreenSizeDialog(
        {DialogStep::Type(F::Width, "12"), DialogStep::Type(F::Height, " 9.5 "), DialogStep::Ok()});
    // 12 inch × 25.4 = 304.8 mm; the spaces around " 9.5 " are skipped, giving 241.3 mm.
    EXPECT_TRUE(RunScreenSizeDialog(dialogs, kImperial, width, height));
    EXPECT_DOUBLE_EQ(width, 304.8);
    EXPECT_DOUBLE_EQ(height, 241.3);

    dialogs.ExpectScreenSizeDialog({DialogStep::Type(F::Width, "50"), DialogStep::Cancel()});
    // Cancel leaves the sizes as they were despite the typed 50.
    EXPECT_FALSE(RunScreenSizeDialog(dialogs, kMetric, width, height));
    EXPECT_DOUBLE_EQ(width, 304.8);
}

TEST(ScreenSizeDialogModelTest, UnreadableSizesGetTheFocusWithoutAMessage) {
    ScriptedDialogs dialogs;
    ScreenSizeDialogModel model(kMetric);
    model.Activate(340.0, 270.0);
    // Each text is refused, "34,5" included since the comma is not read; the focus goes to Height
    // and no message box appears.
    for (const char* text : {"abc", "34,5", "", "1e308", "nan"}) {
        model.SetText(F::Height, text);
        EXPECT_FALSE(model.Ok(dialogs)) << text;
        EXPECT_EQ(model.Focus(), F::Height) << text;
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(ScreenSizeDialogModelTest, SizesNotAboveZeroAreRefusedAndTheOldSizeComesBack) {
    ScriptedDialogs dialogs;
    ScreenSizeDialogModel model(kMetric);
    model.Activate(340.0, 270.0);
    model.SetText(F::Width, "0");
    model.SetText(F::Height, "-1");
    // Width is checked first: 0 is refused with message 218 and its text restored to the last good
    // value, while the height error waits for the next OK.
    dialogs.Expect(218, kButtonOk, "Breite muß ungleich Null sein!");
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Text(F::Width), "34.00");
    EXPECT_EQ(model.Focus(), F::Width);

    dialogs.Expect(219, kButtonOk, "Höhe muß ungleich Null sein!");
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Text(F::Height), "27.00");
    EXPECT_EQ(model.Focus(), F::Height);
    EXPECT_FALSE(model.Result());

    // Both fields now hold their restored texts, so this OK succeeds with the opening sizes.
    EXPECT_TRUE(model.Ok(dialogs));
    EXPECT_EQ(model.WidthMM(), 340.0);
}

TEST(ScreenSizeDialogModelTest, WhereNoWindowCanBeShownTheDialogIsCancelled) {
    // Only the message box is overridden; the run reports cancel and leaves the sizes untouched.
    struct NoWindows : Dialogs {
        int ShowMessageBox(const MessageBoxRequest&) override { return kButtonOk; }
    } dialogs;
    double width = 340.0;
    double height = 270.0;
    EXPECT_FALSE(RunScreenSizeDialog(dialogs, kMetric, width, height));
    EXPECT_EQ(width, 340.0);
}

} // namespace
} // namespace korvane
