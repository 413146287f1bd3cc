/*
 * Checks the two-point scaling dialog model: its labels, which fields are enabled at each step,
 * how OK reads the coordinate texts back into ReferencePositions, and which inputs it refuses.
 * Open calls Activate with the positions, format, step and fixed clicks. Type sets a field's text,
 * and Ok then reads the fields, validates them and reports problems through the scripted dialogs.
 * Step 1 edits point 1, while step 4 shows point 1 and edits point 2. RunScalingDialog wraps this
 * round trip and copies the positions back to the caller.
 */
#include <gtest/gtest.h>

#include "core/base/real48.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/geodesy/position_limits.h"
#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ScriptedDialogs;
using F = ScalingField;

// The first argument is the coordinate system that selects the labels; system 0 shows decimal
// degrees, as "N 047.654300°" below shows.
const CoordinateFormat kDeg(0, true);
// Point 2 lies to the right of and below point 1.
const ReferenceClicks kClicks{100, 50, 500, 350};

class ScalingDialogModelTest : public ::testing::Test {
protected:
    // ReferencePositions holds lon1, lat1, lon2, lat2 in that order, so the default puts point 1
    // at 47.6543 N 9.1701 E and point 2 at zero.
    void Open(int step, const CoordinateFormat& format = kDeg,
              ReferencePositions positions = {9.1701, 47.6543, 0.0, 0.0}) {
        model.Activate({positions, format, step, kClicks});
    }
    void Type(F field, std::string text) { model.SetText(field, std::move(text)); }

    ScriptedDialogs dialogs;
    ScalingDialogModel model;
};

TEST_F(ScalingDialogModelTest, CreatedWithTheResourceTextsAndEveryFieldDisabledAtZero) {
    EXPECT_EQ(model.LabelText(5), "Punkt 1:");
    EXPECT_EQ(model.LabelText(6), "Punkt 2:");
    EXPECT_EQ(model.LabelText(12), "Zone:");
    EXPECT_EQ(model.LabelText(1), "Breite ");
    EXPECT_EQ(model.LabelText(2), "Länge");
    EXPECT_EQ(model.LabelText(8), "φ :");
    EXPECT_EQ(model.LabelText(7), "λ :");
    // Before any Activate, every field shows "0" and is disabled.
    for (int f = 0; f < kScalingFieldCount; ++f) {
        EXPECT_EQ(model.Text(F(f)), "0");
        EXPECT_FALSE(model.Enabled(F(f)));
    }
}

TEST_F(ScalingDialogModelTest, LabelsFollowTheCoordinateSystem) {
    struct Case {
        int system;
        const char* latitude;
        const char* longitude;
        const char* phi;
        const char* lambda;
    };
    // Systems 0 and 2 use geographic labels with φ and λ. The grid systems 3 and 4 use their own
    // axis names and leave the symbol labels empty. Labels 1 and 4, 2 and 3, 8 and 10, and 7 and 9
    // carry the same text.
    const Case cases[] = {{0, "Lat", "Lon", "φ", "λ"},
                          {2, "Lat", "Lon", "φ", "λ"},
                          {3, "North", "East", "", ""},
                          {4, "Hoch", "Rechts", "", ""}};
    for (const Case& c : cases) {
        Open(1, CoordinateFormat(c.system, true));
        EXPECT_EQ(model.LabelText(1), c.latitude);
        EXPECT_EQ(model.LabelText(4), c.latitude);
        EXPECT_EQ(model.LabelText(2), c.longitude);
        EXPECT_EQ(model.LabelText(3), c.longitude);
        EXPECT_EQ(model.LabelText(8), c.phi);
        EXPECT_EQ(model.LabelText(10), c.phi);
        EXPECT_EQ(model.LabelText(7), c.lambda);
        EXPECT_EQ(model.LabelText(9), c.lambda);
    }
}

TEST_F(ScalingDialogModelTest, StepOneOpensPointOneAtZeroAndStepFourShowsPointOne) {
    Open(1);
    EXPECT_TRUE(model.Enabled(F::Latitude1));
    EXPECT_TRUE(model.Enabled(F::Longitude1));
    EXPECT_FALSE(model.Enabled(F::Latitude2));
    EXPECT_FALSE(model.Enabled(F::Zone1));
    EXPECT_EQ(model.Text(F::Latitude1), "0");
    EXPECT_EQ(model.Text(F::Longitude2), "0");
    EXPECT_EQ(model.Focus(), F::Latitude1);

    // At step 4 point 1 is formatted from its position and locked, point 2 starts at "0", and the
    // focus goes to Longitude2 rather than Latitude2.
    Open(4);
    EXPECT_FALSE(model.Enabled(F::Latitude1));
    EXPECT_TRUE(model.Enabled(F::Latitude2));
    EXPECT_TRUE(model.Enabled(F::Longitude2));
    EXPECT_EQ(model.Text(F::Latitude1), "N 047.654300°");
    EXPECT_EQ(model.Text(F::Longitude1), "E 009.170100°");
    EXPECT_EQ(model.Text(F::Latitude2), "0");
    EXPECT_EQ(model.Focus(), F::Longitude2);

    // The grid systems enable the zone fields instead.
    Open(1, CoordinateFormat(3, true));
    EXPECT_TRUE(model.Enabled(F::Zone1));
    EXPECT_FALSE(model.Enabled(F::Latitude1));
}

TEST_F(ScalingDialogModelTest, OkWithAFieldLeftAsItWasSendsTheFocusToTheLongitude) {
    Open(1);
    // Only the latitude changes while the longitude keeps its opening text, so OK fails and
    // focuses the longitude without any message.
    Type(F::Latitude1, "47.5");
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Focus(), F::Longitude1);

    Open(4);
    // Here the untouched field is Latitude2, yet the focus still goes to Longitude2.
    Type(F::Longitude2, "10");
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Focus(), F::Longitude2);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ScalingDialogModelTest, DecimalCommaAndDecimalPointAreBothAccepted) {
    Open(1);
    // A comma or a point is read as the decimal separator; after a successful OK, Result is true
    // and the fields are disabled.
    Type(F::Latitude1, "47,5");
    Type(F::Longitude1, "9.25");
    ASSERT_TRUE(model.Ok(dialogs));
    EXPECT_TRUE(model.Result());
    EXPECT_EQ(model.Positions(), (ReferencePositions{9.25, 47.5, 0.0, 0.0}));
    EXPECT_FALSE(model.Enabled(F::Latitude1)) << "the fields are disabled when the dialog closes";

    // Texts mixing both separators cannot be read either way.
    Open(1);
    // "47,5.1" carries both separators and is refused; the focus lands on the field that failed.
    Type(F::Latitude1, "47,5.1");
    Type(F::Longitude1, "9.25");
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Focus(), F::Latitude1);
}

TEST_F(ScalingDialogModelTest, AFieldThatCannotBeReadKeepsItsValueAndWhatWasReadBeforeIsKept) {
    Open(1, kDeg, {1.0, 2.0, 3.0, 4.0});
    // "Nord" cannot be read while "E 9°30'" reads as 9.5. The longitude is stored before the
    // latitude fails, so lon1 changes and lat1 keeps 2.0.
    Type(F::Latitude1, "Nord");
    Type(F::Longitude1, "E 9°30'");
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Focus(), F::Latitude1);
    // The longitude is read first and kept; the latitude keeps its value.
    EXPECT_EQ(model.Positions(), (ReferencePositions{9.5, 2.0, 3.0, 4.0}));
}

TEST_F(ScalingDialogModelTest, OrderOfThePointsMustAgreeWithTheirPositions) {
    struct Case {
        const char* name;
        const char* latitude2;
        const char* longitude2;
        bool accepted;
    };
    // Point 1 is 47.6543 N 9.1701 E; point 2 was clicked to the right of it and below it.
    const Case cases[] = {
        {"east and south", "47.5", "9.5", true},
        {"west of point 1", "47.5", "9.0", false},
        {"same longitude", "47.5", "9.1701", false},
        {"north of point 1", "47.8", "9.5", false},
    };
    for (const Case& c : cases) {
        // Each case reopens step 4 with point 1 back at its defaults; only refused cases expect
        // message 227, and Verify checks it against what was shown.
        Open(4);
        Type(F::Latitude2, c.latitude2);
        Type(F::Longitude2, c.longitude2);
        if (!c.accepted) {
            dialogs.Expect(227, kButtonOk, "Einteilung fehlerhaft!");
        }
        // Point 2 was clicked right of and below point 1, so it must lie strictly east and south
        // of it; an equal longitude is refused.
        EXPECT_EQ(model.Ok(dialogs), c.accepted) << c.name;
        dialogs.Verify();
    }
}

TEST_F(ScalingDialogModelTest, PositionsOutOfRangeAreRefusedAndThePolesAreMovedIn) {
    Open(1);
    // 90.5 is beyond the latitude range and is refused with message 207.
    Type(F::Latitude1, "90.5");
    Type(F::Longitude1, "9");
    dialogs.Expect(207, kButtonOk, "Koordinaten außerhalb des gültigen Bereichs!");
    EXPECT_FALSE(model.Ok(dialogs));

    // Exactly 90 and -180 are accepted but stored as kLatitudeLimit and -kLongitudeLimit rather
    // than as typed.
    Type(F::Latitude1, "90");
    Type(F::Longitude1, "-180");
    ASSERT_TRUE(model.Ok(dialogs));
    EXPECT_EQ(model.Positions().lat1, kLatitudeLimit);
    EXPECT_EQ(model.Positions().lon1, -kLongitudeLimit);
}

TEST_F(ScalingDialogModelTest, StepFourReadsPointOneBackFromTheTextItShows) {
    // Format 1 shows degrees and minutes: 0.6543 × 60 = 39.258, giving "N 047° 39.258'".
    const CoordinateFormat dm(1, true);
    Open(4, dm, {9.1701, 47.6543, 0.0, 0.0});
    EXPECT_EQ(model.Text(F::Latitude1), "N 047° 39.258'");
    Type(F::Latitude2, "N 47° 30'");
    Type(F::Longitude2, "E 9° 30'");
    // Point 1 is read back from the shown text, so lat1 becomes 47 + 39.258/60 and lon1 becomes 9
    // + 10.206/60 (0.1701 × 60), each passed through RoundReal48.
    ASSERT_TRUE(model.Ok(dialogs));
    EXPECT_EQ(model.Positions().lat1, RoundReal48(39.258 / 60 + 47));
    EXPECT_EQ(model.Positions().lon1, RoundReal48(10.206 / 60 + 9));
    EXPECT_EQ(model.Positions().lat2, 47.5);
}

TEST_F(ScalingDialogModelTest, GonIsConvertedToDegreesOnlyWhenOkSucceeds) {
    const CoordinateFormat gon(5, true);
    Open(4, gon, {10.0, 50.0, 0.0, 0.0});
    Type(F::Latitude1, "50");
    Type(F::Longitude1, "10");
    Type(F::Latitude2, "60"); // north of point 1 though clicked below it
    Type(F::Longitude2, "20");
    dialogs.Expect(227);
    // The refused OK leaves the typed values in ReferencePositions unconverted.
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Positions(), (ReferencePositions{10.0, 50.0, 20.0, 60.0}));

    Type(F::Latitude2, "40");
    // After a successful OK each latitude is multiplied by 0.9, and each longitude is multiplied
    // by 0.9 and 2.3377777 added, all through RoundReal48; for example, 10 for lon1 gives 9 +
    // 2.3377777.
    ASSERT_TRUE(model.Ok(dialogs));
    EXPECT_EQ(model.Positions().lon1, RoundReal48(10.0 * 9 / 10 + 2.3377777));
    EXPECT_EQ(model.Positions().lat1, RoundReal48(50.0 * 0.9));
    EXPECT_EQ(model.Positions().lon2, RoundReal48(20.0 * 9 / 10 + 2.3377777));
    EXPECT_EQ(model.Positions().lat2, RoundReal48(40.0 * 0.9));
}

TEST_F(ScalingDialogModelTest, RunHandsThePositionsBackAfterOkAndAfterCancel) {
    ReferencePositions mapBox{1.0, 2.0, 3.0, 4.0};
    dialogs.ExpectScalingDialog({DialogStep::Type(F::Longitude1, "8.5"), DialogStep::Type(F::Latitude1, "x"),
                                 DialogStep::Ok(), DialogStep::Cancel()});
    // The refused OK read only the longitude before the latitude "x" failed; Cancel still hands
    // the model's positions back, so mapBox takes lon1 = 8.5.
    EXPECT_FALSE(RunScalingDialog(dialogs, model, mapBox, kDeg, 1, kClicks));
    // The refused OK had read the longitude and the zeros of point 2 are not read yet.
    EXPECT_EQ(mapBox, (ReferencePositions{8.5, 2.0, 3.0, 4.0}));

    dialogs.ExpectScalingDialog({DialogStep::Type(F::Latitude1, "47,5"),
                                 DialogStep::Type(F::Longitude1, "8.5"), DialogStep::Help(),
                                 DialogStep::Ok()});
    // The model is reused, and this successful OK also reads point 2's zero fields, so lon2 and
    // lat2 become 0 in mapBox; the help step is recorded with context 405.
    EXPECT_TRUE(RunScalingDialog(dialogs, model, mapBox, kDeg, 1, kClicks));
    EXPECT_EQ(mapBox, (ReferencePositions{8.5, 47.5, 0.0, 0.0}));
    EXPECT_EQ(dialogs.HelpRequests(), std::vector<int>{405});
}

} // namespace
} // namespace korvane
