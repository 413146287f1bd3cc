/*
 * Tests the map painter against a recording canvas that writes each drawing call as text.
 * MapRendererTest builds objects and GPS points placed on whole pixels of a 100-pixels-per-degree
 * view. Each test sets fixture fields, paints through DrawPoints, DrawObjects, PaintMap or
 * DrawGridOverPicture with a MapScene made from them, and compares the records. RecordingOverlays
 * stands in for the live and tool figures and logs whether each was repainted or forgotten.
 */
#include "core/view/map_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/view/tool_mode.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TColor kRed = RgbColor(255, 0, 0); // "0000FF" in the records
constexpr TColor kBlue = RgbColor(0, 0, 255);

// Thin and bold crosses as DrawPoint draws them for a track point at (x, y).
std::vector<std::string> ThinCross(int x, int y) {
    // The horizontal bar runs from x - 2 to x + 3 and the vertical one from y - 2 to y + 3. At
    // (100, 100) that gives 98,100-103,100 and 100,98-100,103.
    return {"line " + std::to_string(x - 2) + "," + std::to_string(y) + "-" + std::to_string(x + 3) + "," +
                std::to_string(y) + " 000000 w1 copy",
            "line " + std::to_string(x) + "," + std::to_string(y - 2) + "-" + std::to_string(x) + "," +
                std::to_string(y + 3) + " 000000 w1 copy"};
}

// The default 0000FF is how the kRed objects' lines are recorded; a kBlue object's lines need
// FF0000.
std::string TrackLine(PixelPoint from, PixelPoint to, const std::string& colour = "0000FF", int width = 1) {
    return "line " + std::to_string(from.x) + "," + std::to_string(from.y) + "-" + std::to_string(to.x) +
           "," + std::to_string(to.y) + " " + colour + " w" + std::to_string(width) + " copy";
}

// Concatenates the expected groups in order, so a test reads as line, cross, line as the painter
// emits them.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class MapRendererTest : public ::testing::Test {
protected:
    MapRendererTest() {
        // 100 pixels per degree: pixel x = lon * 100, y = (10 - lat) * 100.
        view_.ScaleState = kMapScaled;
        view_.MapBox = {0.0, 20.0, 10.0, 0.0};
        view_.DegX = 0.01;
        view_.DegY = -0.01;
        view_.BaseWidth = 2000;
        view_.BaseHeight = 1000;
        view_.ViewWidth = 2000;
        view_.ViewHeight = 1000;
        // PaintMap divides this scale by the zoom factor, so zoom 2 reports 12500.2.
        view_.ScaleAtZoom1 = 25000.4;
        flags_.TracksShown = true;
        flags_.WaypointsShown = true;
    }

    // Sets the style fields the painter reads and appends the object. Only the first object added
    // becomes current, and DrawObjects paints the current object last.
    TMapObject& AddObject(std::uint16_t id, MapObjectKind kind, TColor color = kRed) {
        TMapObject fields;
        fields.ObjectId = id;
        fields.ObjectKind = kind;
        fields.LineColor = color;
        fields.LineWidth = 30;
        fields.SymbolNumber = 1;
        fields.FontName = "ARIAL";
        fields.FontSize = 8;
        fields.WaypointColor = kBlue;
        TMapObject& object = model_.ObjectList.AppendObject(fields);
        if (model_.ObjectList.CurrentObject() == nullptr) {
            model_.ObjectList.SetCurrentObject(&object);
        }
        return object;
    }

    // A point at pixel (x, y).
    void AddPoint(char kind, int x, int y, std::uint16_t tag, bool marked = false, const char* ident = "") {
        TGpsPoint point;
        point.Kind = kind;
        point.Ident = ident;
        // This inverts the view mapping so the point lands exactly on pixel (x, y): x 250 and y
        // 300 give lon 2.5 and lat 7.0.
        point.Lon = x / 100.0;
        point.Lat = 10.0 - y / 100.0;
        // In these tests a tag one above an object's id starts a new segment and the id itself
        // continues the line, as the lone-point and unknown-object tests rely on.
        point.ObjectTag = tag;
        // An ASSERT in a void helper returns only from the helper; the failure is recorded, but
        // the calling test goes on.
        ASSERT_TRUE(model_.AddPoint(point));
        if (marked) {
            // The mark goes on the point just appended, the tail of the list, and gives it a bold
            // cross.
            model_.PointList().Tail()->Item().Marked = 1;
        }
    }

    // The scene is built from the fixture fields at each call, so a test changes a field before it
    // paints.
    MapScene Scene() const {
        return MapScene{.model = model_,
                        .view = view_,
                        .flags = flags_,
                        .CrossPos = crossPos_,
                        .ToolMode = toolMode_,
                        .pathInProgress = pathInProgress_,
                        .realTimeRunning = realTimeRunning_,
                        .scroll = scroll_,
                        .client = client_,
                        .screen = {1280, 1024, 320.0, 256.0},
                        .thousandsSeparator = ".",
                        .bitmap = std::nullopt};
    }

    // The Others pass with 10000 draws the points of every object these tests add, in list order.
    std::vector<std::string> DrawAll() {
        DrawPoints(canvas_, Scene(), 10000, PointPass::Others);
        return canvas_.Records();
    }

    DocumentModel model_;
    ViewState view_;
    MapViewFlags flags_;
    PixelPoint crossPos_ = kNoCrossPos;
    int toolMode_ = kToolMarking;
    bool pathInProgress_ = false;
    bool realTimeRunning_ = false;
    PixelPoint scroll_{0, 0};
    PixelSize client_{1000, 800};
    testing::RecordingCanvas canvas_;
};

// Each cross goes on top of the lines on both sides of its point; it is drawn once the line has
// moved on from it, which shows the same as drawing it before and again after.
TEST_F(MapRendererTest, ATrackIsOneLinePerPointWithTheCrossesDrawnOnTop) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 200, 150, 10);
    AddPoint('T', 300, 150, 10);
    EXPECT_EQ(DrawAll(), Joined({{TrackLine({100, 100}, {200, 150})},
                                 ThinCross(100, 100),
                                 {TrackLine({200, 150}, {300, 150})},
                                 ThinCross(200, 150),
                                 ThinCross(300, 150)}));
}

// Points on the pixel of the point before them add no line and one cross, the boldest of theirs.
TEST_F(MapRendererTest, PointsOnOnePixelAreDrawnAsOne) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 200, 150, 10);
    // The marked duplicate brings the bold cross, which spans three pixels each side, 197 to 203
    // around x 200, against the thin cross's 198 to 203.
    AddPoint('T', 200, 150, 10, true);
    AddPoint('T', 200, 150, 10);
    AddPoint('T', 300, 150, 10);
    const std::vector<std::string> boldCross{"line 197,150-203,150 000000 w3 copy",
                                             "line 200,147-200,153 000000 w3 copy"};
    EXPECT_EQ(DrawAll(), Joined({{TrackLine({100, 100}, {200, 150})},
                                 ThinCross(100, 100),
                                 boldCross,
                                 {TrackLine({200, 150}, {300, 150})},
                                 ThinCross(200, 150),
                                 ThinCross(300, 150)}));
}

TEST_F(MapRendererTest, ASegmentStartNotFollowedByALineIsALonePoint) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 200, 100, 11); // a new segment at once: no line between them
    // With no line to draw, a lone point is recorded as a one-pixel line from x + 1 back to the
    // point, with its cross before and after.
    EXPECT_EQ(DrawAll(), Joined({ThinCross(100, 100),
                                 {TrackLine({101, 100}, {100, 100})},
                                 ThinCross(100, 100),
                                 ThinCross(200, 100),
                                 {TrackLine({201, 100}, {200, 100})},
                                 ThinCross(200, 100)}));
}

TEST_F(MapRendererTest, APointBeyond30000PixelsLiftsThePen) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 30001, 100, 10); // skipped
    AddPoint('T', 300, 100, 10);   // starts again: no line from the first point
    AddPoint('T', 30000, 100, 10); // exactly at the limit: drawn
    DrawAll();
    // Only the lone-point line leaves from (101, 100). The skipped point lifted the pen, so no
    // line runs from (100, 100).
    EXPECT_THAT(canvas_.RecordsStartingWith("line 101,100"), ElementsAre(TrackLine({101, 100}, {100, 100})));
    EXPECT_THAT(canvas_.RecordsStartingWith("line 100,100-"), IsEmpty());
    // The line to the point at the limit runs out of the visible area and is drawn; its cross is
    // far outside and is not.
    EXPECT_THAT(canvas_.RecordsStartingWith("line 300,100-"),
                ElementsAre(TrackLine({300, 100}, {30000, 100})));
    // The cross at x 30000 would start at 29998; none is recorded.
    EXPECT_THAT(canvas_.RecordsStartingWith("line 29998"), IsEmpty());
}

TEST_F(MapRendererTest, MarkedAndHiddenCrosses) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11, true);
    AddPoint('T', 200, 100, 10);
    // Hidden dots drop the thin crosses, but the marked point's bold cross is still drawn.
    flags_.TrackDotsHidden = true;
    EXPECT_EQ(DrawAll(), (std::vector<std::string>{TrackLine({100, 100}, {200, 100}),
                                                   "line 97,100-103,100 000000 w3 copy",
                                                   "line 100,97-100,103 000000 w3 copy"}));
}

TEST_F(MapRendererTest, TrackLinesTakeTheirStyleWidthWhenAsked) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 200, 100, 10);
    flags_.ShowLineWidths = true; // 3 points at 4 pixels per millimetre: 4.23 pixels
    flags_.TrackDotsHidden = true;
    // The 4.23-pixel style width is recorded as 4.
    EXPECT_THAT(DrawAll(), ElementsAre(TrackLine({100, 100}, {200, 100}, "0000FF", 4)));
}

TEST_F(MapRendererTest, TheCurrentObjectIsDrawnLast) {
    // Object 20 is added first and so is current. Its blue lines, recorded FF0000, come after
    // object 10's lines.
    AddObject(20, MapObjectKind::Track, kBlue); // current
    AddObject(10, MapObjectKind::Track, kRed);
    AddPoint('T', 100, 100, 21);
    AddPoint('T', 200, 100, 20);
    AddPoint('T', 100, 300, 11);
    AddPoint('T', 200, 300, 10);
    flags_.TrackDotsHidden = true;
    // DrawObjects fills a PaintOutcome, which this test does not check.
    PaintOutcome outcome;
    DrawObjects(canvas_, Scene(), outcome);
    EXPECT_THAT(canvas_.Records(), ElementsAre(TrackLine({100, 300}, {200, 300}, "0000FF"),
                                               TrackLine({100, 100}, {200, 100}, "FF0000")));
}

TEST_F(MapRendererTest, PointsOfAlternatingObjectsAreNotJoined) {
    AddObject(10, MapObjectKind::Track);
    AddObject(20, MapObjectKind::Track, kBlue);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 500, 500, 21);
    AddPoint('T', 200, 100, 10);
    AddPoint('T', 600, 500, 20);
    flags_.TrackDotsHidden = true;
    // Each point follows one of the other object, so nothing is joined. Every point is drawn as a
    // lone point in list order, in its own object's colour.
    EXPECT_EQ(DrawAll(), (std::vector<std::string>{TrackLine({101, 100}, {100, 100}),
                                                   TrackLine({501, 500}, {500, 500}, "FF0000"),
                                                   TrackLine({201, 100}, {200, 100}),
                                                   TrackLine({601, 500}, {600, 500}, "FF0000")}));
}

TEST_F(MapRendererTest, APointOfAnUnknownObjectEndsThePass) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 200, 100, 31); // object 30 is not loaded
    AddPoint('T', 300, 100, 10);
    flags_.TrackDotsHidden = true;
    // Drawing stops at the unknown tag, so the later point of object 10 is not drawn at all.
    EXPECT_THAT(DrawAll(), ElementsAre(TrackLine({101, 100}, {100, 100})));
}

TEST_F(MapRendererTest, WaypointsWithSymbolAndLabel) {
    AddObject(10, MapObjectKind::Waypoint);
    AddPoint('W', 300, 400, 11, false, "K\xc4SE");
    flags_.LabelsShown = true;
    // A waypoint is a white-filled ellipse with a black dot in it. Its label goes at (305, 405), 5
    // pixels right of and below the point, with a clear background.
    EXPECT_THAT(DrawAll(), ElementsAre("ellipse 296,396-306,406 000000 w1 copy fill FFFFFF",
                                       "ellipse 299,399-303,403 000000 w1 copy fill 000000",
                                       "text 305,405 KÄSE ARIAL 8pt FF0000 topleft clear"));
    canvas_.Clear();
    // Opaque labels get a white background instead of a clear one. A marked waypoint adds an
    // inverted box, 295,395-307,407, between its symbol and its label.
    flags_.OpaqueLabels = true;
    flags_.LabelsShown = true;
    model_.PointList().Head()->Item().Marked = 1;
    EXPECT_THAT(DrawAll(),
                ElementsAre("ellipse 296,396-306,406 000000 w1 copy fill FFFFFF",
                            "ellipse 299,399-303,403 000000 w1 copy fill 000000", "invert 295,395-307,407",
                            "text 305,405 KÄSE ARIAL 8pt FF0000 topleft FFFFFF"));
}

TEST_F(MapRendererTest, WaypointsAreDrawnOnlyWithin100PixelsOfTheVisibleArea) {
    AddObject(10, MapObjectKind::Waypoint);
    scroll_ = {1000, 1000};
    client_ = {500, 400};
    flags_.LabelsShown = true;
    // Visible x runs from 1000 to 1500 and y from 1000 to 1400. With the 100-pixel margin, only
    // points strictly between 900 and 1600 in x and between 900 and 1500 in y are drawn. So 901,
    // 1599, 901 and 1499 show, while 850, 900, 1600, 900 and 1500 do not.
    for (const PixelPoint at : {PixelPoint{850, 1200}, PixelPoint{900, 1200}, PixelPoint{901, 1200},
                                PixelPoint{1599, 1200}, PixelPoint{1600, 1200}, PixelPoint{1200, 900},
                                PixelPoint{1200, 901}, PixelPoint{1200, 1499}, PixelPoint{1200, 1500}}) {
        AddPoint('W', at.x, at.y, 11);
    }
    DrawAll();
    EXPECT_THAT(canvas_.RecordsStartingWith("text"),
                ElementsAre("text 906,1205  ARIAL 8pt FF0000 topleft clear",
                            "text 1604,1205  ARIAL 8pt FF0000 topleft clear",
                            "text 1205,906  ARIAL 8pt FF0000 topleft clear",
                            "text 1205,1504  ARIAL 8pt FF0000 topleft clear"));
    // Each drawn waypoint has two ellipses, so four waypoints give eight.
    EXPECT_EQ(canvas_.RecordsStartingWith("ellipse").size(), 8u);
}

TEST_F(MapRendererTest, TrackFiguresOutsideTheVisibleAreaAreLeftOut) {
    AddObject(10, MapObjectKind::Track);
    // With this scroll and client size, visible x runs from 1000 to 1500.
    scroll_ = {1000, 0};
    client_ = {500, 400};
    AddPoint('T', 100, 100, 11);
    AddPoint('T', 200, 100, 10);  // far left: nothing of it shows
    AddPoint('T', 1100, 100, 10); // the line into the visible area is drawn, its start cross not
    EXPECT_EQ(DrawAll(), Joined({{TrackLine({200, 100}, {1100, 100})}, ThinCross(1100, 100)}));
}

TEST_F(MapRendererTest, TheOnlyPassGivesTheLastAltitudeForPointSetting) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    model_.PointList().Tail()->Item().Alt = 512;
    // The Only pass returns the altitude of the point it drew, and the Others pass returns none. A
    // missing altitude comes back as 0.
    EXPECT_EQ(DrawPoints(canvas_, Scene(), 10, PointPass::Only), std::optional<std::int16_t>(512));
    EXPECT_EQ(DrawPoints(canvas_, Scene(), 10, PointPass::Others), std::nullopt);
    model_.PointList().Tail()->Item().Alt = kMissingAltitude;
    EXPECT_EQ(DrawPoints(canvas_, Scene(), 20, PointPass::Only), std::optional<std::int16_t>(0));
}

// The figures over the map, each writing down what a paint asked of it.
class RecordingOverlays {
public:
    // Logs its name when repainted, and "forget" with its name when forgotten, into the shared
    // list it holds by reference.
    class Figure : public MapFigure {
    public:
        Figure(std::vector<std::string>& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
        void Repaint(Canvas&) override { calls_.push_back(name_); }
        void Forget() override { calls_.push_back("forget " + name_); }

    private:
        std::vector<std::string>& calls_;
        std::string name_;
    };
    // Hands PaintMap pointers to the four figures; they stay valid only while this object lives.
    operator MapOverlays() {
        return {.livePath = &livePath_, .livePosition = &live_, .measuring = &measure_, .path = &path_};
    }
    // Declared before the figures, so it is built before they bind their references to it.
    std::vector<std::string> calls;

private:
    Figure livePath_{calls, "live path"};
    Figure live_{calls, "live"};
    Figure measure_{calls, "measure"};
    Figure path_{calls, "path"};
};

TEST_F(MapRendererTest, PaintMapDrawsInOrderAndReportsTheScale) {
    AddObject(10, MapObjectKind::Track);
    AddPoint('T', 100, 100, 11);
    flags_.TrackDotsHidden = true;
    flags_.GridShown = true;
    flags_.ShowCrosshair = true;
    crossPos_ = {50, 60};
    view_.ZoomFactor = 2.0;
    RecordingOverlays overlays;
    const PaintOutcome outcome = PaintMap(canvas_, Scene(), overlays);

    // 25000.4 at zoom 1 over a zoom of 2 gives 12500.2. It is shown rounded, with the dot
    // separator, as 1:12.500.
    EXPECT_DOUBLE_EQ(outcome.ScaleNumber, 12500.2);
    EXPECT_EQ(outcome.Panel7, std::optional<std::string>("1:12.500"));
    EXPECT_FALSE(outcome.rulers);
    const auto& records = canvas_.Records();
    ASSERT_GE(records.size(), 4u);
    // Painting starts by filling the 1000 by 800 client area white.
    EXPECT_EQ(records[0], "fill 0,0-1000,800 FFFFFF");
    EXPECT_EQ(records[1], TrackLine({101, 100}, {100, 100}));
    EXPECT_EQ(records[2].substr(0, 7), "line 0,"); // the grid comes after the objects
    // The crosshair's two notxor lines through (50, 60) come last, over the grid.
    EXPECT_THAT(std::vector<std::string>(records.end() - 2, records.end()),
                ElementsAre("line 0,60-1000,60 000000 w1 notxor", "line 50,0-50,800 000000 w1 notxor"));
    // With the marking tool, the measuring and path figures are only told to forget.
    EXPECT_THAT(overlays.calls, ElementsAre("forget measure", "forget path"));
}

TEST_F(MapRendererTest, PaintMapDrawsTheBitmapStretchedToTheZoomedMap) {
    const std::uint32_t pixels[4] = {};
    MapScene scene = Scene();
    scene.bitmapNamed = true;
    scene.bitmap = BitmapView{pixels, 2, 2, 2};
    // At zoom 1.5 the 301 by 99 map becomes 451.5 by 148.5 pixels.
    view_.ZoomFactor = 1.5;
    view_.BaseWidth = 301;
    view_.BaseHeight = 99;
    MapOverlays overlays;
    PaintMap(canvas_, scene, overlays);
    EXPECT_EQ(canvas_.Records()[1], "bitmap 0,0-452,148 from 0,0-2,2"); // 451.5 and 148.5 round to even
}

TEST_F(MapRendererTest, OnlyTheBitmapsPixelsUnderTheVisibleAreaAreScaled) {
    const std::uint32_t pixel = 0;
    view_.BaseWidth = 10000;
    view_.BaseHeight = 8000;
    MapOverlays overlays;
    struct Case {
        double zoom;
        PixelPoint scroll;
        const char* drawn;
    };
    // At zoom 1 the source and destination agree and cover exactly the 1000 by 800 client area
    // from the scroll position.
    const Case cases[] = {
        {1.0, {2000, 3000}, "bitmap 2000,3000-3000,3800 from 2000,3000-3000,3800"},
        // Zoomed in, whole source pixels cover the visible area and a little beyond.
        {1.5, {2001, 3001}, "bitmap 2001,3000-3002,3801 from 1334,2000-2001,2534"},
        // Zoomed out, the visible area reaches beyond the map's right edge.
        {0.5, {4500, 0}, "bitmap 4500,0-5000,800 from 9000,0-10000,1600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        view_.ZoomFactor = c.zoom;
        scroll_ = c.scroll;
        MapScene scene = Scene();
        scene.bitmapNamed = true;
        scene.bitmap = BitmapView{&pixel, 10000, 8000, 10000};
        canvas_.Clear();
        PaintMap(canvas_, scene, overlays);
        EXPECT_EQ(canvas_.RecordsStartingWith("bitmap"), std::vector<std::string>{c.drawn});
    }
    // Scrolled beyond the map, nothing of it is drawn.
    view_.ZoomFactor = 1.0;
    // At zoom 1, x 10000 is the map's right edge, so no bitmap pixel lies in view.
    scroll_ = {10000, 0};
    MapScene scene = Scene();
    scene.bitmapNamed = true;
    scene.bitmap = BitmapView{&pixel, 10000, 8000, 10000};
    canvas_.Clear();
    PaintMap(canvas_, scene, overlays);
    EXPECT_TRUE(canvas_.RecordsStartingWith("bitmap").empty());
}

TEST_F(MapRendererTest, PaintMapLeavesTheScalePanelToTheMeasuringAndPathTools) {
    MapOverlays overlays;
    toolMode_ = kToolMeasuring;
    // The scale text is left unset while measuring, while a path is being set, and on a map
    // without a scale.
    EXPECT_FALSE(PaintMap(canvas_, Scene(), overlays).Panel7);
    toolMode_ = kToolSetPoints;
    pathInProgress_ = true;
    EXPECT_FALSE(PaintMap(canvas_, Scene(), overlays).Panel7);
    pathInProgress_ = false;
    view_.ScaleState = kMapNotScaled;
    EXPECT_FALSE(PaintMap(canvas_, Scene(), overlays).Panel7);
}

TEST_F(MapRendererTest, PaintMapLetsTheToolsRedrawTheirFigures) {
    struct Case {
        int tool;
        std::vector<std::string> calls;
    };
    // Each row lists the figures repainted, in order; the others are forgotten. The setting tool
    // keeps only the path, the zoom tools keep both, and measuring keeps only the measure.
    const Case cases[] = {
        {kToolMarking, {"forget measure", "forget path"}},
        {kToolSetPoints, {"forget measure", "path"}},
        {kToolZoomArea, {"measure", "path"}},
        {kToolZoomIn, {"measure", "path"}},
        {kToolZoomOut, {"measure", "path"}},
        {kToolScaling, {"forget measure", "forget path"}},
        {kToolPrintArea, {"forget measure", "forget path"}},
        {kToolMeasuring, {"measure", "forget path"}},
    };
    for (const Case& c : cases) {
        toolMode_ = c.tool;
        RecordingOverlays overlays;
        PaintMap(canvas_, Scene(), overlays);
        EXPECT_EQ(overlays.calls, c.calls) << "tool " << c.tool;
    }
}

TEST_F(MapRendererTest, TheRealTimePlotsPathAndMarkerComeBeforeTheTools) {
    realTimeRunning_ = true;
    RecordingOverlays overlays;
    PaintMap(canvas_, Scene(), overlays);
    // The live path and live marker are repainted first, ahead of the tool figures.
    EXPECT_EQ(overlays.calls,
              (std::vector<std::string>{"live path", "live", "forget measure", "forget path"}));
}

TEST_F(MapRendererTest, RulerValuesComeWithThePaintWhileTheRulersAreShown) {
    flags_.RulersShown = true;
    scroll_ = {100, 0};
    MapOverlays overlays;
    const PaintOutcome outcome = PaintMap(canvas_, Scene(), overlays);
    ASSERT_TRUE(outcome.rulers);
    // Scroll x 100 at 100 pixels per degree puts longitude 1 at the left edge, where the
    // horizontal ruler starts. The vertical Laenge is the client height of 800.
    EXPECT_DOUBLE_EQ(outcome.rulers->horizontal.StartValue, 1.0);
    EXPECT_EQ(outcome.rulers->vertical.Laenge, 800);
}

TEST_F(MapRendererTest, TheGridSwitchedOnGoesUnderTheCrosshair) {
    flags_.ShowCrosshair = true;
    crossPos_ = {50, 60};
    client_ = {150, 150};
    DrawGridOverPicture(canvas_, Scene());
    // The crosshair is drawn, then the grid over the 150-pixel client, then the crosshair again.
    // Since notxor twice restores the pixels, the grid goes down with the crosshair taken off, and
    // the crosshair is put back on top.
    EXPECT_THAT(canvas_.Records(),
                ElementsAre("line 0,60-150,60 000000 w1 notxor", "line 50,0-50,150 000000 w1 notxor",
                            "line 0,0-0,150 000000 w1 copy", "line 100,0-100,150 000000 w1 copy",
                            "line 0,100-150,100 000000 w1 copy", "line 0,0-150,0 000000 w1 copy",
                            "line 0,60-150,60 000000 w1 notxor", "line 50,0-50,150 000000 w1 notxor"));
}

TEST(ScaleText, GroupsTheThousands) {
    // 1234567.5 rounds to 1234568 and is grouped in threes with the separator given.
    EXPECT_EQ(ScaleText(1234567.5, "."), "1:1.234.568");
    EXPECT_EQ(ScaleText(999.0, ","), "1:999");
}

} // namespace
} // namespace korvane
