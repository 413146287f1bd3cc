/*
 * Holds the profile window's logic: it turns the current object's track points into figures, a
 * graph and mouse actions that mark points. Refresh gathers the samples into track_ and recomputes
 * the figures. The series is built lazily by Series and dropped when the points or the mode
 * change. Paint rebuilds the columns only when columnsStale_ is set or the size differs. The mouse
 * handlers turn pixels into x values through SampleX, which needs a size from Paint or Resize
 * first. A drag ends in MarkTrackSamples on the document, then in Refresh, so the marked figures
 * follow.
 */
#include "core/analysis/track_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/analysis/profile_painter.h"
#include "core/base/command_numbers.h"

namespace korvane {

namespace {

// Roughly one label every so many pixels.
constexpr int kPixelsPerXTick = 90;
constexpr int kPixelsPerYTick = 36;
// A press and release closer together than this is a click, which marks nothing.
constexpr int kLeastDrag = 3;

bool AnyMarked(std::span<const TrackSample> samples) {
    return std::any_of(samples.begin(), samples.end(),
                       [](const TrackSample& sample) { return sample.marked; });
}

} // namespace

void TrackProfile::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdProfile, [this] { port_.ShowProfileWindow(); });
}

// The links hold references, so each call reads the unit settings as they are now.
FigureUnits TrackProfile::Units() const {
    return {static_cast<DistanceUnit>(links_.distanceUnit), static_cast<SpeedUnit>(links_.speedUnit)};
}

TrackChange TrackProfile::Refresh() {
    const TMapObject* current = links_.model.ObjectList.CurrentObject();
    const std::uint16_t id = current != nullptr ? current->ObjectId : kEveryObjectId;
    // Without a current object the cleared list still goes to Update, so the track empties.
    spare_.clear();
    if (current != nullptr) {
        CollectTrackSamples(links_.model.PointList(), id, spare_);
    }
    TrackChange change = track_.Update(std::move(spare_));
    if (id != objectId_) {
        // Another object with the same points is still another track: the hovered point is gone.
        change = TrackChange::Points;
        objectId_ = id;
    }
    objectName_ = current != nullptr ? current->BareFileName() : std::string();
    // The name is updated before this return, so a renamed file shows even when the points stay
    // the same.
    if (change == TrackChange::None) {
        return change;
    }
    // Only a change of points drops the series, the hover and a drag in progress. A change of
    // marks alone keeps them and only recomputes the marked figures and the shading.
    if (change == TrackChange::Points) {
        whole_ = ComputeTrackFigures(track_.Samples(), track_.Steps());
        series_.reset();
        Hover(std::nullopt);
        pressedX_.reset();
        draggedX_.reset();
    }
    // Stays empty when no point is marked, so only the whole track's figures remain.
    marked_.reset();
    if (AnyMarked(track_.Samples())) {
        marked_ = ComputeTrackFigures(track_.Samples(), track_.Steps(), FigureSelection::Marked);
    }
    columnsStale_ = true;
    return change;
}

void TrackProfile::SetMode(ProfileMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    series_.reset();
    columnsStale_ = true;
    Hover(std::nullopt);
}

const ProfileSeries& TrackProfile::Series() {
    if (!series_) {
        series_ = BuildProfileSeries(track_, mode_);
    }
    return *series_;
}

// The checks run from the broadest lack to the narrowest. Only when the series is empty does the
// mode decide which missing value to name: times for the modes over time, otherwise speeds or
// altitudes.
std::string TrackProfile::EmptyText() {
    if (objectId_ == kEveryObjectId) {
        return "Kein Objekt geladen.";
    }
    if (track_.Samples().empty()) {
        return "Das Objekt enthält keine Trackpunkte.";
    }
    if (!Series().shown.empty()) {
        return {};
    }
    const bool noTimes = std::none_of(track_.Samples().begin(), track_.Samples().end(),
                                      [](const TrackSample& s) { return !std::isnan(s.seconds); });
    if (mode_ != ProfileMode::ElevationOverDistance && noTimes) {
        return "Die Trackpunkte haben keine Zeiten.";
    }
    return mode_ == ProfileMode::SpeedOverDistance ? "Die Trackpunkte haben keine Geschwindigkeiten."
                                                   : "Die Trackpunkte haben keine Höhen.";
}

void TrackProfile::Paint(Canvas& canvas, PixelSize size) {
    const ProfileSeries& series = Series();
    const PixelRect plot = ProfilePlotArea(size);
    // The axes cost a few labels; the units may have changed since the last paint.
    const ProfileAxes axes = ComputeProfileAxes(series, Units(), std::max(plot.Width() / kPixelsPerXTick, 2),
                                                std::max(plot.Height() / kPixelsPerYTick, 2));
    // Storing size_ here also gives SampleX the pixels of this paint.
    if (columnsStale_ || size != size_) {
        columns_ = ProfileColumns(series, track_.Samples(), plot.Width(), axes.x);
        columnsStale_ = false;
        size_ = size;
    }
    std::optional<int> hoverX;
    std::optional<double> hoverY;
    if (hovered_) {
        hoverX = ProfileXOf(plot, axes, series.x[*hovered_]);
        hoverY = series.y[*hovered_];
    }
    std::optional<std::pair<int, int>> draggedXs;
    if (pressedX_ && draggedX_) {
        draggedXs = std::pair(*pressedX_, *draggedX_);
    }
    PaintProfile(canvas, {.size = size,
                          .mode = mode_,
                          .axes = axes,
                          .columns = columns_,
                          .hoverX = hoverX,
                          .hoverY = hoverY,
                          .draggedXs = draggedXs,
                          .emptyText = EmptyText()});
}

// Maps a pixel to the x axis at the pixel's centre. With the plot at left 40 and 400 px wide, x
// 240 gives share (200.5) / 400 = 0.50125, which is 5012.5 on a range of 0 to 10000. There is no
// result before any size is known.
std::optional<double> TrackProfile::SampleX(PixelPoint at) {
    if (size_.width <= 0) {
        return std::nullopt;
    }
    const ProfileRange range = XRangeOf(Series());
    const PixelRect plot = ProfilePlotArea(size_);
    const double share = (at.x - plot.left + 0.5) / plot.Width();
    return range.left + share * (range.right - range.left);
}

void TrackProfile::Hover(std::optional<std::size_t> sample) {
    hovered_ = sample;
    if (!sample) {
        cursor_.Remove();
        return;
    }
    const TrackSample& point = track_.Samples()[*sample];
    cursor_.Place({point.lon, point.lat});
}

void TrackProfile::Resize(PixelSize size) {
    if (size != size_) {
        size_ = size;
        columnsStale_ = true;
    }
}

// The dragged band follows the mouse even when the graph shows no curve. The cursor moves only
// when the nearest sample changes.
void TrackProfile::MouseMove(PixelPoint at) {
    if (pressedX_) {
        draggedX_ = at.x;
    }
    const std::optional<double> x = SampleX(at);
    if (!x || !EmptyText().empty()) {
        return;
    }
    const std::optional<std::size_t> sample = NearestSample(Series(), *x);
    if (sample != hovered_) {
        Hover(sample);
    }
}

void TrackProfile::MousePress(PixelPoint at) {
    pressedX_ = at.x;
    draggedX_.reset();
}

// The press state is cleared first, so every return ends the drag.
bool TrackProfile::MouseRelease(PixelPoint at) {
    const std::optional<int> pressed = pressedX_;
    pressedX_.reset();
    draggedX_.reset();
    // A release fewer than 3 px from the press is a click. A press at 100 and a release at 102
    // marks nothing.
    if (!pressed || std::abs(at.x - *pressed) < kLeastDrag) {
        return false;
    }
    // Ordering the two ends lets a drag to the left pick the same stretch as a drag to the right.
    const std::optional<double> from = SampleX({std::min(*pressed, at.x), at.y});
    const std::optional<double> to = SampleX({std::max(*pressed, at.x), at.y});
    if (!from || !to || !EmptyText().empty()) {
        return false;
    }
    // The stretch runs from the first to the last point whose x lies in the dragged range.
    const ProfileSeries& series = Series();
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t i = 0; i < series.x.size(); ++i) {
        if (series.x[i] >= *from && series.x[i] <= *to) {
            first = first.value_or(i);
            last = i;
        }
    }
    if (!first) {
        return false;
    }
    const TMapObject* current = links_.model.ObjectList.CurrentObject();
    // MarkTrackSamples also unmarks points outside the stretch. It returns 0 when the marks were
    // already exactly so, and then nothing is repainted.
    if (current == nullptr || MarkTrackSamples(links_.model.PointList(), current->ObjectId, *first, last,
                                               links_.model.MarkedCount) == 0) {
        return false;
    }
    host_.RefreshEditState();
    host_.RepaintMap();
    // Refresh sees the changed marks and recomputes the marked figures and the shading.
    Refresh();
    return true;
}

void TrackProfile::MouseLeave() {
    Hover(std::nullopt);
}

std::string TrackProfile::HoverText() const {
    if (!hovered_) {
        return {};
    }
    const std::size_t i = *hovered_;
    const TrackSample& sample = track_.Samples()[i];
    const FigureUnits units = Units();
    std::string text = "Strecke: " + LengthText(track_.Distances()[i], units.distance);
    // A NaN altitude, time or speed leaves out its part of the text.
    if (!std::isnan(sample.elevation)) {
        text += "   Höhe: " + ElevationText(sample.elevation, units.distance);
    }
    if (!std::isnan(sample.seconds)) {
        text += "   Zeit: " + DateTimeText(sample.seconds);
    }
    if (const double speed = track_.SpeedTo(i); !std::isnan(speed)) {
        text += "   Geschwindigkeit: " + SpeedText(speed, units.speed);
    }
    return text;
}

} // namespace korvane
