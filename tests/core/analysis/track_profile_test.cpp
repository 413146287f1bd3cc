/*
 * Checks the track profile window inside the main window. The window is built from the current
 * object's points, follows edits, undo and newly recorded points, and tells when there is nothing
 * to draw. Moving the mouse over the graph draws and removes a cursor on the map, and its values
 * show as text. Dragging over the graph marks that stretch of the track. The fixture loads one
 * eleven-point track and paints the profile once, so the tests start from a computed series.
 */
#include "core/analysis/track_profile.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/analysis/profile_painter.h"
#include "core/base/command_numbers.h"
#include "core/view/view_transform.h"
#include "support/haupt_fixture.h"

namespace korvane {
namespace {

using testing::RecordingCanvas;

// The size of the graph picture. The plot area within it, and so every x that XAt returns, depends
// on it.
constexpr PixelSize kGraph{600, 300};

// The main window with a track of eleven points climbing 10 m a minute, 0.001° of longitude
// apart, loaded onto a scaled map, and its profile painted once.
class TrackProfileTest : public testing::HauptFixture {
protected:
    void SetUp() override {
        Haupt& haupt = Started();
        DocumentModel& model = haupt.Model();
        TMapObject fields;
        fields.FileName = "/daten/TOUR.TRK";
        fields.ObjectId = model.NextObjectId;
        model.ObjectList.AppendObject(fields);
        for (int i = 0; i < kPoints; ++i) {
            AddTrackPoint(i, static_cast<std::uint16_t>(fields.ObjectId + (i == 0 ? 1 : 0)));
        }
        model.NextObjectId += 10;
        haupt.Combo().Refresh(true, 0);
        model.RecomputeExtent();
        haupt.FitViewToData();
        haupt.RefreshEditState();
        haupt.RefreshViewState();
        Profile().Refresh();
        Paint();
    }

    void AddTrackPoint(int i, std::uint16_t tag) {
        TGpsPoint point;
        point.Lon = 8.0 + 0.001 * i;
        point.Lat = 47.0;
        point.Alt = static_cast<std::int16_t>(1000 + 10 * i);
        // DateTime counts in days, so i/1440 adds one minute per point, and the ten intervals make
        // a duration of 600 s.
        point.DateTime = 36000.5 + i / 1440.0;
        point.ObjectTag = tag;
        haupt_->Model().AddPoint(point);
    }

    TrackProfile& Profile() { return haupt_->Profile(); }

    void Paint() {
        RecordingCanvas canvas;
        Profile().Paint(canvas, kGraph);
    }

    // The picture x of the graph at a share of its width.
    static int XAt(double share) {
        const PixelRect plot = ProfilePlotArea(kGraph);
        return plot.left + static_cast<int>(share * plot.Width());
    }

    // Lines recorded on the main window's canvas, where the map cursor is drawn.
    std::vector<std::string> NotXorLines() const { return window_.drawn.RecordsStartingWith("line"); }

    static constexpr int kPoints = 11;
};

TEST_F(TrackProfileTest, TheCommandOpensTheWindowWhileAnObjectIsLoaded) {
    EXPECT_TRUE(haupt_->Menu().Enabled(kCmdProfile));
    EXPECT_TRUE(haupt_->Menu().Button(ToolbarButton::SB_Profil).visible);
    haupt_->ExecuteCommand(kCmdProfile);
    EXPECT_EQ(window_.profileWindowShows, 1);

    haupt_->CloseAll();
    haupt_->RefreshViewState();
    EXPECT_FALSE(haupt_->Menu().Enabled(kCmdProfile));
    EXPECT_FALSE(haupt_->Menu().Button(ToolbarButton::SB_Profil).visible);
    // Closing everything empties the track, and that counts as a change of points.
    EXPECT_EQ(Profile().Refresh(), TrackChange::Points);
    EXPECT_EQ(Profile().EmptyText(), "Kein Objekt geladen.");
}

TEST_F(TrackProfileTest, TheFiguresAreThoseOfTheWholeTrack) {
    const TrackFigures& whole = Profile().Whole();
    EXPECT_EQ(whole.points, 11U);
    EXPECT_EQ(whole.segments, 1U);
    // The time is stored in days, so the duration is only near 600 s, not exactly 600 s.
    EXPECT_NEAR(*whole.duration, 600, 1e-3);
    EXPECT_EQ(*whole.ascent, 100);
    EXPECT_EQ(*whole.minElevation, 1000);
    EXPECT_EQ(*whole.maxElevation, 1100);
    EXPECT_FALSE(Profile().MarkedPart());
    EXPECT_EQ(Profile().ObjectName(), "TOUR.TRK");
    // Row 8 is the ascent, following the row order of the figure table. Ten climbs of 10 m add up
    // to 100 m.
    EXPECT_EQ(Profile().FigureRows()[8].whole, "100 m"); // "Anstieg"
}

TEST_F(TrackProfileTest, TheMouseOverTheGraphMarksItsPointOnTheMap) {
    window_.drawn.Clear();
    Profile().MouseMove({XAt(0.5), 100});
    // The points are evenly spaced, so the middle of the plot's width is point 5 of 0 to 10.
    ASSERT_EQ(Profile().HoveredSample(), 5U);
    const std::vector<std::string> squares = NotXorLines();
    // The cursor is drawn as eight lines. The first is the top side of the inner square around the
    // point's map pixel.
    ASSERT_EQ(squares.size(), 8U);
    const PixelPoint at = MapToPixel(haupt_->View(), 8.005, 47.0);
    const int r = ProfileCursor::kInnerRadius;
    std::ostringstream topSide;
    topSide << "line " << at.x - r << ',' << at.y - r << '-' << at.x + r << ',' << at.y - r
            << " 000000 w1 notxor";
    EXPECT_EQ(squares[0], topSide.str());
    const std::string values = Profile().HoverText();
    // At 47° latitude, 0.001° of longitude is about 76 m, so point 5 lies 380 m along the track.
    // 76 m in 60 s is 1.3 m/s.
    EXPECT_NE(values.find("Strecke: 380 m"), std::string::npos) << values;
    EXPECT_NE(values.find("Höhe: 1.050 m"), std::string::npos) << values;
    EXPECT_NE(values.find("Zeit: "), std::string::npos) << values;
    EXPECT_NE(values.find("Geschwindigkeit: 1,3 m/s"), std::string::npos) << values;

    // Moving on takes the mark off (the same eight lines again) and puts it at the next point.
    window_.drawn.Clear();
    Profile().MouseMove({XAt(0.9), 100});
    EXPECT_EQ(Profile().HoveredSample(), 9U);
    // The old cursor is drawn over again to remove it, then drawn at the new point: eight lines
    // each.
    EXPECT_EQ(NotXorLines().size(), 16U);
    // Every paint of the map draws it again where it stands.
    EXPECT_TRUE(Profile().Cursor().Shown());
    RecordingCanvas map;
    haupt_->PaintMapArea(map, {0, 0}, {600, 400});
    const std::vector<std::string> painted = map.RecordsStartingWith("line");
    // Each time the map is painted, the cursor is drawn again so that it stays visible.
    EXPECT_EQ(std::count_if(painted.begin(), painted.end(),
                            [](const std::string& line) { return line.ends_with("notxor"); }),
              8);
    window_.drawn.Clear();
    Profile().MouseLeave();
    // Leaving the graph draws the eight lines once more, which takes the cursor away.
    EXPECT_EQ(NotXorLines().size(), 8U);
    EXPECT_FALSE(Profile().Cursor().Shown());
    EXPECT_EQ(Profile().HoverText(), "");
}

TEST_F(TrackProfileTest, DraggingOverTheGraphMarksThatStretchOnTheMap) {
    const int repaints = window_.repaints;
    Profile().MousePress({XAt(0.25), 100});
    Profile().MouseMove({XAt(0.5), 100});
    // Point i sits at share i/10 of the width, so a drag from 0.25 to 0.62 covers points 3 to 6.
    EXPECT_TRUE(Profile().MouseRelease({XAt(0.62), 100}));
    // Points 3 to 6 lie between 25 % and 62 % of the way.
    EXPECT_EQ(haupt_->Model().MarkedCount, 4);
    std::vector<int> marked;
    int index = 0;
    for (const TGpsPoint& point : haupt_->Model().PointList()) {
        if (point.Marked != 0) {
            marked.push_back(index);
        }
        ++index;
    }
    EXPECT_EQ(marked, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_GT(window_.repaints, repaints);
    EXPECT_EQ(haupt_->Panels().Text(StatusPanel::Panel8), "4");
    EXPECT_TRUE(haupt_->Menu().Enabled(kCmdDelete));
    ASSERT_TRUE(Profile().MarkedPart());
    EXPECT_EQ(Profile().MarkedPart()->points, 4U);
    // The marked points climb from 1030 m to 1060 m.
    EXPECT_EQ(*Profile().MarkedPart()->ascent, 30);

    // A new drag marks its own stretch instead; a click marks nothing.
    Profile().MousePress({XAt(0.05), 100});
    EXPECT_TRUE(Profile().MouseRelease({XAt(0.15), 100}));
    // The drag from 0.05 to 0.15 covers only point 1, at share 0.1.
    EXPECT_EQ(haupt_->Model().MarkedCount, 1);
    Profile().MousePress({XAt(0.5), 100});
    // A release one pixel from the press counts as a click and marks nothing.
    EXPECT_FALSE(Profile().MouseRelease({XAt(0.5) + 1, 100}));
    EXPECT_EQ(haupt_->Model().MarkedCount, 1);
}

TEST_F(TrackProfileTest, TheProfileFollowsEditsUndoAndRecordedPoints) {
    Profile().MousePress({XAt(0.25), 100});
    Profile().MouseRelease({XAt(0.62), 100});
    haupt_->ExecuteCommand(kCmdDelete);
    // The four marked points are deleted, leaving 7 of 11 points and no marked part.
    EXPECT_EQ(Profile().Refresh(), TrackChange::Points);
    EXPECT_EQ(Profile().Whole().points, 7U);
    EXPECT_FALSE(Profile().MarkedPart());

    haupt_->ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Profile().Refresh(), TrackChange::Points);
    EXPECT_EQ(Profile().Whole().points, 11U);
    EXPECT_EQ(*Profile().Whole().ascent, 100);

    // A point recorded at the end of the current object.
    AddTrackPoint(kPoints, haupt_->Model().ObjectList.CurrentObject()->ObjectId);
    EXPECT_EQ(Profile().Refresh(), TrackChange::Points);
    EXPECT_EQ(Profile().Whole().points, 12U);
    // The new point, number 11, has an altitude of 1000 + 10 × 11 = 1110 m.
    EXPECT_EQ(*Profile().Whole().maxElevation, 1110);
    // A second refresh with nothing changed reports no change.
    EXPECT_EQ(Profile().Refresh(), TrackChange::None);
}

TEST_F(TrackProfileTest, TheGraphShowsTheModesAndSaysWhenThereIsNothingToShow) {
    RecordingCanvas canvas;
    Profile().Paint(canvas, kGraph);
    EXPECT_EQ(Profile().EmptyText(), "");
    EXPECT_FALSE(canvas.RecordsStartingWith("line").empty());
    // Text drawn at x 59 holds the altitude labels.
    EXPECT_FALSE(canvas.RecordsStartingWith("text 59,").empty()); // the altitude labels

    for (TGpsPoint& point : haupt_->Model().PointList()) {
        // With every altitude missing and every time zero, each mode has its own reason not to
        // draw.
        point.Alt = kMissingAltitude;
        point.DateTime = 0.0;
    }
    EXPECT_EQ(Profile().Refresh(), TrackChange::Points);
    EXPECT_EQ(Profile().EmptyText(), "Die Trackpunkte haben keine Höhen.");
    Profile().SetMode(ProfileMode::ElevationOverTime);
    EXPECT_EQ(Profile().EmptyText(), "Die Trackpunkte haben keine Zeiten.");
    Profile().SetMode(ProfileMode::SpeedOverDistance);
    EXPECT_EQ(Profile().EmptyText(), "Die Trackpunkte haben keine Zeiten.");
    canvas.Clear();
    Profile().Paint(canvas, kGraph);
    // With nothing to show, the paint draws a single text.
    EXPECT_EQ(canvas.RecordsStartingWith("text").size(), 1U);
}

} // namespace
} // namespace korvane
