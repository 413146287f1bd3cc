#include "core/printing/print_points.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

using testing::RecordingCanvas;
using Records = std::vector<std::string>;

// A page at 600 dpi on which longitude 1° lies 1000 pixels right of the frame's left edge and
// latitude -1° 1000 pixels below its top: a point at (lon, lat) is drawn at
// (331 + 1000 lon, 331 - 1000 lat).
class PrintedPointsTest : public ::testing::Test {
protected:
    PrintedPointsTest() {
        view_.ScaleState = kMapScaled;
        view_.DegX = 0.001;
        view_.DegY = -0.001;
        layout_.left = 331;
        layout_.right = 142;
        layout_.top = 331;
        layout_.width = 4488;
        layout_.height = 3000;
        layout_.sx = 0.001;
        layout_.sy = -0.001;
    }

    TMapObject& Object(std::uint16_t id, TColor line, std::int16_t width, std::int16_t symbol = 1) {
        TMapObject fields;
        fields.ObjectId = id;
        fields.LineColor = line;
        fields.LineWidth = width;
        fields.SymbolNumber = symbol;
        fields.FontName = "Times";
        fields.FontSize = 9;
        fields.WaypointColor = RgbColor(0, 0, 255);
        return model_.ObjectList.AppendObject(fields);
    }
    void Point(char kind, std::uint16_t tag, double lon, double lat, const char* ident = "") {
        TGpsPoint point;
        point.Kind = kind;
        point.ObjectTag = tag;
        point.Lon = lon;
        point.Lat = lat;
        point.Ident = ident;
        ASSERT_TRUE(model_.AddPoint(point));
    }
    Records Draw() {
        canvas_.Clear();
        DrawPrintedPoints(canvas_, model_, device_, layout_, PrintTransform(layout_, view_), shown_,
                          Pen{kBlack, 4, PenMode::Copy});
        return canvas_.Records();
    }
    static std::string Line(int x1, int y1, int x2, int y2, const char* colour, int width) {
        return "line " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
               std::to_string(y2) + " " + colour + " w" + std::to_string(width) + " copy";
    }
    // The cross of a track point: arms of 1 mm (24 pixels), one pixel wide.
    static Records Cross(int x, int y, const char* colour) {
        return {Line(x - 24, y, x + 25, y, colour, 1), Line(x, y - 24, x, y + 25, colour, 1)};
    }
    static Records Join(std::initializer_list<Records> parts) {
        Records all;
        for (const Records& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    const PageDevice device_{{4961, 7016}, 600.0, 600.0};
    ViewState view_;
    PageLayout layout_;
    DocumentModel model_;
    PrintedPoints shown_;
    RecordingCanvas canvas_;
};

TEST_F(PrintedPointsTest, TracksOfOtherObjectsFirstThenTheCurrentOneOnTop) {
    TMapObject& current = Object(10, RgbColor(255, 0, 0), 10);
    Object(20, RgbColor(0, 128, 0), 0);
    model_.ObjectList.SetCurrentObject(&current);
    Point('T', 11, 1.0, -1.0);
    Point('T', 10, 2.0, -1.0);
    Point('T', 21, 1.0, -2.0);
    Point('T', 20, 2.0, -2.5);
    // 10 tenths of a point are 8 pixels at 600 dpi; a width of 0 still draws 1 pixel.
    EXPECT_EQ(Draw(), Join({{Line(1331, 2331, 2331, 2831, "008000", 1)},
                            Cross(1331, 2331, "008000"),
                            Cross(2331, 2831, "008000"),
                            {Line(1331, 1331, 2331, 1331, "0000FF", 8)},
                            Cross(1331, 1331, "0000FF"),
                            Cross(2331, 1331, "0000FF")}));

    // Without colours everything is black; without line widths lines take the page's pen; with
    // the track points hidden no crosses.
    shown_.color = false;
    shown_.lineWidths = false;
    shown_.TrackDotsHidden = true;
    EXPECT_EQ(Draw(), (Records{Line(1331, 2331, 2331, 2831, "000000", 4),
                               Line(1331, 1331, 2331, 1331, "000000", 4)}));
}

TEST_F(PrintedPointsTest, RunsOfOneObjectAreNotJoinedAcrossTheOtherPass) {
    TMapObject& current = Object(10, 0, 10);
    Object(20, 0, 10);
    model_.ObjectList.SetCurrentObject(&current);
    shown_.TrackDotsHidden = true;
    Point('T', 21, 1.0, -1.0);
    Point('T', 20, 2.0, -1.0);
    Point('T', 11, 1.0, -2.0);
    Point('T', 20, 3.0, -1.0); // continues object 20, but its pen was lifted by object 10
    EXPECT_EQ(Draw(), (Records{Line(1331, 1331, 2331, 1331, "000000", 8)}));
}

TEST_F(PrintedPointsTest, PointsFarOffThePageAreLeftOutWithTheirLines) {
    Object(10, 0, 10);
    shown_.TrackDotsHidden = true;
    Point('T', 11, 1.0, -1.0);
    Point('T', 10, 30.0, -1.0); // 30000 pixels from the frame: not drawn, no line to it
    Point('T', 10, 2.0, -1.0);  // the line starts again here
    Point('T', 10, 3.0, -1.0);
    Point('T', 10, -20.0, -1.0); // within the limit: the line runs out of the frame
    Point('T', 10, -25.0, -1.0); // wholly left of the frame: nothing to draw
    Point('W', 10, 45.0, -1.0, "FERN");
    Point('W', 10, -0.001, -1.0, "LINKS"); // on the page, but left of the frame's corner
    EXPECT_EQ(Draw(), (Records{Line(2331, 1331, 3331, 1331, "000000", 8),
                               Line(3331, 1331, 331 - 20000, 1331, "000000", 8)}));
}

TEST_F(PrintedPointsTest, WaypointsShowTheirSymbolsInMillimetresAndTheirNames) {
    Object(10, 0, 10, 1);
    Object(20, 0, 10, 2);
    Object(30, 0, 10, 3);
    Object(40, 0, 10, 5); // 5 is symbol 0: nothing
    Point('W', 10, 1.0, -1.0, "RING");
    Point('W', 20, 2.0, -1.0, "DREIECK");
    Point('W', 30, 3.0, -1.0, "PUNKT");
    Point('W', 40, 4.0, -1.0, "NICHTS");
    shown_.color = false;
    const Records expected = {
        // A ring of 1 mm (24 pixels) radius with a black centre of half that.
        "ellipse 1307,1307-1355,1355 000000 w1 copy fill FFFFFF",
        "ellipse 1319,1319-1343,1343 000000 w1 copy fill 000000",
        "text 1341,1341 RING Times 9pt 000000 topleft clear",
        // A triangle in units of 0.2 mm (5 pixels), two pixels wide, one pixel right and down.
        Line(2332 - 35, 1332 + 25, 2332 + 35, 1332 + 25, "000000", 2),
        Line(2332 + 35, 1332 + 25, 2332, 1332 - 25, "000000", 2),
        Line(2332, 1332 - 25, 2332 - 35, 1332 + 25, "000000", 2),
        Line(2332, 1332 + 5, 2332, 1332 + 10, "000000", 2),
        "text 2341,1341 DREIECK Times 9pt 000000 topleft clear",
        "ellipse 3307,1307-3355,1355 000000 w1 copy fill 000000",
        "text 3341,1341 PUNKT Times 9pt 000000 topleft clear",
        "text 4341,1341 NICHTS Times 9pt 000000 topleft clear",
    };
    EXPECT_EQ(Draw(), expected);

    // Names in their colour, or none at all.
    shown_.color = true;
    EXPECT_EQ(Draw()[2], "text 1341,1341 RING Times 9pt FF0000 topleft clear");
    shown_.LabelsShown = false;
    EXPECT_EQ(Draw().size(), 7U);
}

} // namespace
} // namespace korvane
