/*
 * Checks the record dialog model. Activate loads an interval in seconds together with the Save and
 * Plot choices, the setters edit those values, and Ok writes them back as a result. Enter and
 * Escape are handled according to the control that has the focus.
 */
#include "core/gps/record_dialog_model.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

TEST(RecordDialog, OpensWithTheIntervalInHoursMinutesAndSeconds) {
    struct Case {
        std::int32_t interval;
        int hours, minutes, seconds;
    };
    // 3725 s splits into 1 h (3600 s), 2 min (120 s) and 5 s. 400000 s is 111 h, so the hours stop
    // at 99 while the minutes and seconds still come from the 400 s left over. A negative interval
    // opens as all zeros.
    const Case cases[] = {
        {3725, 1, 2, 5},      {30, 0, 0, 30},      {0, 0, 0, 0},
        {359999, 99, 59, 59}, {400000, 99, 6, 40}, {-5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RecordDialogModel model;
        model.Activate(c.interval, true, false);
        EXPECT_EQ(model.Hours(), c.hours) << c.interval;
        EXPECT_EQ(model.Minutes(), c.minutes) << c.interval;
        EXPECT_EQ(model.Seconds(), c.seconds) << c.interval;
        EXPECT_EQ(model.Focus(), RecordDialogModel::Control::Hours);
        EXPECT_TRUE(model.Save());
        EXPECT_FALSE(model.Plot());
    }
}

TEST(RecordDialog, OkTakesTheEditedValues) {
    RecordDialogModel model;
    model.Activate(30, false, false);
    model.SetHours(2);
    model.SetMinutes(75); // beyond the editor's range
    model.SetSeconds(15);
    model.SetSave(true);
    model.SetPlot(true);
    testing::ScriptedDialogs dialogs;
    EXPECT_TRUE(model.Ok(dialogs));
    EXPECT_TRUE(model.Result());
    // The 75 minutes come back as 59, so the interval is 7200 + 3540 + 15 = 10755 seconds.
    EXPECT_EQ(model.Interval(), 2 * 3600 + 59 * 60 + 15);
    EXPECT_TRUE(model.Save());
    EXPECT_TRUE(model.Plot());
}

TEST(RecordDialog, EnterMovesOnAndEscapeCancelsInMinutesAndSeconds) {
    using Control = RecordDialogModel::Control;
    RecordDialogModel model;
    model.Activate(30, false, false);
    EXPECT_FALSE(model.EnterPressed()); // the hours editor leaves Enter to the OK button
    EXPECT_FALSE(model.EscapePressed());
    model.SetFocus(Control::Minutes);
    // In the minutes and seconds editors, Enter is consumed and moves the focus one control on; on
    // the Save control it is not consumed.
    EXPECT_TRUE(model.EnterPressed());
    EXPECT_EQ(model.Focus(), Control::Seconds);
    EXPECT_TRUE(model.EnterPressed());
    EXPECT_EQ(model.Focus(), Control::Save);
    EXPECT_FALSE(model.EnterPressed());

    testing::ScriptedDialogs dialogs;
    model.Ok(dialogs);
    // After Ok, Escape in the seconds editor is consumed and leaves the dialog with a false
    // result.
    model.SetFocus(Control::Seconds);
    EXPECT_TRUE(model.EscapePressed());
    EXPECT_FALSE(model.Result());
}

} // namespace
} // namespace korvane
