#include "core/gps/live_figures.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

// A map area that paints the whole picture afresh before drawing over it when something has
// asked for a repaint since, as the window does, drawing the figures over the map as every
// paint does.
class StaleMap final : public MapDrawing {
public:
    void RepaintMap() override { stale = true; }
    MapViewport Viewport() const override { return {{0, 0}, {400, 300}, {420, 320}}; }
    void ShowMapAt(PixelPoint /*scroll*/) override { stale = true; }
    void DrawOnMap(const std::function<void(Canvas&)>& draw) override {
        if (stale) {
            picture.Clear();
            for (MapFigure* figure : figures) {
                figure->Repaint(picture);
            }
            stale = false;
        }
        draw(picture);
    }

    bool stale = false;
    std::vector<MapFigure*> figures;
    testing::RecordingCanvas picture; // what the picture holds since it was last painted
};

ViewState PlainDegrees() {
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox = {0.0, 4.0, 3.0, 0.0};
    view.DegX = 0.01;
    view.DegY = -0.01;
    view.ViewWidth = 400;
    view.ViewHeight = 300;
    return view;
}

// Drawn in not-xor, a figure is on the picture when it was drawn an odd number of times.
std::size_t Ellipses(const testing::RecordingCanvas& canvas) {
    return canvas.RecordsStartingWith("ellipse").size();
}

TEST(LiveMarker, IsOnThePictureOnceWhenPlacedOnAMapThatIsPaintedAfresh) {
    const ViewState view = PlainDegrees();
    StaleMap map;
    LiveMarker marker(view, map);
    map.figures.push_back(&marker);
    marker.Place({1.0, 2.0}, {5, 90.0});
    EXPECT_EQ(Ellipses(map.picture), 1u);

    // Moved while a repaint is pending: the fresh picture holds it at the old fix, which the
    // removal takes off, and the new fix gets it once.
    map.RepaintMap();
    marker.Remove();
    map.RepaintMap();
    marker.Place({1.5, 2.5}, {5, 90.0});
    EXPECT_EQ(Ellipses(map.picture), 1u);
    EXPECT_EQ(map.picture.RecordsStartingWith("ellipse")[0],
              "ellipse 145,45-155,55 000000 w2 notxor fill clear");
}

TEST(LivePath, KeepsItsLegsForEveryPaint) {
    const ViewState view = PlainDegrees();
    StaleMap map;
    LivePath path(view, map);
    map.figures.push_back(&path);
    path.Extend({1.0, 2.0}, {1.5, 2.5}, RgbColor(255, 0, 0));
    map.RepaintMap();
    path.Extend({1.5, 2.5}, {2.0, 2.5}, RgbColor(255, 0, 0));
    EXPECT_EQ(map.picture.Records(), (std::vector<std::string>{"line 100,100-150,50 0000FF w1 copy",
                                                               "line 150,50-200,50 0000FF w1 copy"}));
    path.Clear();
    map.RepaintMap();
    map.DrawOnMap([](Canvas&) {});
    EXPECT_TRUE(map.picture.Records().empty());
}

} // namespace
} // namespace korvane
