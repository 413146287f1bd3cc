#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/figure_texts.h"
#include "core/analysis/profile_cursor.h"
#include "core/analysis/profile_port.h"
#include "core/analysis/profile_series.h"
#include "core/analysis/profile_texts.h"
#include "core/analysis/track_data.h"
#include "core/analysis/track_figures.h"
#include "core/base/command_registry.h"
#include "core/model/document_model.h"
#include "core/view/canvas.h"
#include "core/view/map_drawing.h"
#include "core/view/view_state.h"

namespace korvane {

// The profile of the current object's tracks with their figures: what the "Profil" window
// shows, and what the mouse over its graph does. The graph and the map are linked both ways:
// the point under the mouse is marked on the map, the marked points are shaded in the graph,
// and dragging over the graph marks the points of that stretch, so that the editing commands
// act on them.
//
// Nothing follows the document by itself: after every action of the user and every recorded
// point the window calls Refresh, which gathers the track again and works out only what changed.
class TrackProfile {
public:
    struct Links {
        DocumentModel& model;
        const ViewState& view;
        MapDrawing& map;
        const int& distanceUnit;
        const int& speedUnit;
    };

    TrackProfile(Links links, ProfileHost& host, ProfilePort& port)
        : links_(links), host_(host), port_(port), cursor_(links.view, links.map) {}

    void RegisterCommands(CommandRegistry& registry);

    // Takes the current object's track points again: what changed since the last time.
    TrackChange Refresh();

    const TrackData& Track() const { return track_; }
    // The current object's file name without its directory; empty without an object.
    const std::string& ObjectName() const { return objectName_; }
    const TrackFigures& Whole() const { return whole_; }
    const std::optional<TrackFigures>& MarkedPart() const { return marked_; }
    FigureUnits Units() const;
    std::vector<FigureRow> FigureRows() const { return FigureTable(whole_, marked_, Units()); }

    ProfileMode Mode() const { return mode_; }
    void SetMode(ProfileMode mode);

    // Paints the graph into a picture of `size`.
    void Paint(Canvas& canvas, PixelSize size);
    // The picture took a new size; the mouse's pixels are those of this size from now on.
    void Resize(PixelSize size);
    // What the graph shows instead of a curve, or empty when it shows one.
    std::string EmptyText();

    // The mouse over the graph, at pixels of the picture's size. Moving marks the point
    // under it on the map; pressing and dragging picks out a stretch, which releasing marks
    // (a click without dragging marks nothing). Leaving takes the map's mark away.
    void MouseMove(PixelPoint at);
    void MousePress(PixelPoint at);
    // True when marks changed.
    bool MouseRelease(PixelPoint at);
    void MouseLeave();
    // The point under the mouse: its distance, altitude, time and speed, each where it has one.
    std::optional<std::size_t> HoveredSample() const { return hovered_; }
    std::string HoverText() const;

    // The mark of the hovered point on the map, for the map's paints.
    ProfileCursor& Cursor() { return cursor_; }

private:
    const ProfileSeries& Series();
    std::optional<double> SampleX(PixelPoint at);
    void Hover(std::optional<std::size_t> sample);

    Links links_;
    ProfileHost& host_;
    ProfilePort& port_;
    ProfileCursor cursor_;

    TrackData track_;
    std::vector<TrackSample> spare_; // the samples taken before the last, whose memory is used again
    std::string objectName_;
    std::uint16_t objectId_ = kEveryObjectId;
    TrackFigures whole_;
    std::optional<TrackFigures> marked_;
    ProfileMode mode_ = ProfileMode::ElevationOverDistance;

    // What the last paint drew, kept while neither the points, the marks, the mode nor the size
    // change.
    std::optional<ProfileSeries> series_;
    std::vector<ProfileColumn> columns_;
    bool columnsStale_ = true;
    PixelSize size_;

    std::optional<std::size_t> hovered_;
    std::optional<int> pressedX_;
    std::optional<int> draggedX_;
};

} // namespace korvane
