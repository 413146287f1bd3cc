/*
 * Runs the live GPS plot: switching on opens an NMEA source directly or keeps a pending
 * connection, and reading then proceeds in read cycles driven by arriving bytes, wake-ups at cycle
 * deadlines and timer ticks. Every cycle call reports through AfterCycleStep whether the cycle
 * ended. Only a cycle begun by a timer tick has its results shown: labels, status position,
 * marker, path, scrolling and recording. The running flag lives in the host, and SwitchOff undoes
 * what SwitchOn set up on the host, the port and the map figures.
 */
#include "core/gps/realtime_plot.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/base/command_numbers.h"
#include "core/base/rounding.h"
#include "core/gps/nmea_line_ends.h"
#include "core/gps/open_nmea_source.h"
#include "core/gps/record_dialog_model.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/view/map_area_geometry.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

// The error estimate as a radius in pixels: the rows between the middle of the map and the
// latitude that lies the estimate north of it.
int ErrorRadius(const ViewState& view, PixelSize paintBox, double errorMetres) {
    const int middle = paintBox.height / 2;
    // Only the latitude matters here, so the left edge at x 0 serves as well as any column.
    const MapPosition centre = PixelToMap(view, 0.0, middle);
    const PixelPoint north =
        MapToPixel(view, centre.lon, centre.lat + errorMetres * RealtimePlot::kDegreesPerMetre);
    // The difference is taken in 64 bits so that a far-off pixel row cannot overflow; for example,
    // north.y = middle - 12 gives a radius of 12.
    const std::int64_t rows = std::abs(static_cast<std::int64_t>(north.y) - middle);
    // The radius is capped at 30000 rows.
    return static_cast<int>(std::min<std::int64_t>(rows, 30000));
}

} // namespace

std::string ConnectingText(std::string_view device) {
    return "Verbinde mit " + std::string(device) + " …";
}

RealtimePlot::RealtimePlot(const RealtimeParts& parts, RealtimeHost& host)
    : parts_(parts), host_(host), marker_(parts.view, parts.map), path_(parts.view, parts.map) {}

// A source or pending connection means the port may still call back into this object, so its input
// is stopped first.
RealtimePlot::~RealtimePlot() {
    if (source_ || connection_) {
        parts_.port.StopInput();
    }
}

void RealtimePlot::RegisterCommands(CommandRegistry& commands) {
    commands.On(kCmdAutopilot, [this] { ToggleRealtime(); });
    commands.On(kCmdRecordingDialog, [this] { ShowRecordDialog(); });
}

void RealtimePlot::ToggleRealtime() {
    if (Running()) {
        SwitchOff();
    } else {
        SwitchOn();
    }
}

void RealtimePlot::Stop() {
    if (Running()) {
        SwitchOff();
    }
}

// Nothing here may change before the open succeeds, apart from the crosshair and the speed reset
// above.
void RealtimePlot::SwitchOn() {
    host_.SwitchCrosshairOff();
    live_.LiveSpeed = 0.0;
    // The plot counts as running only once its source is open or being connected to: a port
    // that does not open leaves everything as it was.
    NmeaSourceOpening opening = OpenNmeaSource(parts_.serial, parts_.gps.ports);
    if (!opening.source && !opening.connection) {
        return;
    }
    host_.SetRealTimeRunning(true);
    host_.SetAutopilotCheck(true);
    // Per-session state starts fresh, so the first fix inside the map is recorded as such and
    // draws no path segment.
    firstFix_ = true;
    tickPending_ = false;
    recording_.Restart(parts_.gps.clock.TickMs());
    path_.Clear();
    cycle_.Reset();
    // A directly opened source starts reading now; a network source keeps its connection and the
    // panel shows the connecting text instead.
    if (opening.source) {
        StartReading(std::move(opening.source));
    } else {
        connection_ = std::move(opening.connection);
        host_.ShowLivePosition(ConnectingText(parts_.serial.SelectedDevice()));
    }
    host_.SetObjectBoxEnabled(false);
    parts_.port.ShowRealtimeWindow();
    host_.SetTransferItems(false);
    // This comes last because an attempt that has already failed calls SwitchOff at once; doing it
    // earlier would let the window and menu changes above run after the switch-off.
    if (connection_) {
        AwaitConnection();
    }
}

void RealtimePlot::AwaitConnection() {
    // Even an attempt that settles at once is told through the event loop, so that the plot is
    // seen to connect; one that could not start has nothing to watch.
    if (connection_->ReadyFd() >= 0) {
        // The port calls ConnectionSettled once this descriptor becomes readable.
        parts_.port.AwaitConnection(connection_->ReadyFd());
    } else {
        ConnectionSettled();
    }
}

void RealtimePlot::StartReading(std::unique_ptr<NmeaSource> source) {
    // The port reads from the wrapped source, which source_ owns until SwitchOff.
    source_ = WithLinesEndingInCrLf(std::move(source));
    parts_.port.StartInput(*source_, parts_.gps.clock);
    // This first cycle is not a tick's (tickPending_ is false), so its end shows nothing.
    AfterCycleStep(cycle_.Begin(parts_.gps.clock.TickMs()));
}

void RealtimePlot::ConnectionSettled() {
    // A late or repeated notice, after switching off or before the attempt settles, is ignored.
    if (!connection_ || !connection_->Settled()) {
        return;
    }
    std::unique_ptr<NmeaSource> source = connection_->TakeSource();
    // The connection is dropped before reading starts, so Connecting() is already false during
    // StartReading.
    connection_.reset();
    host_.ShowLivePosition({});
    if (source) {
        StartReading(std::move(source));
        return;
    }
    // A null source means the attempt failed: the plot is switched off first, then the message is
    // shown.
    SwitchOff();
    // "Schnittstelle konnte nicht geöffnet werden!"
    ShowMessageCode(parts_.dialogs, kMsgPortNotOpened);
}

void RealtimePlot::SwitchOff() {
    marker_.Remove();
    path_.Clear();
    host_.SetRealTimeRunning(false);
    host_.SetAutopilotCheck(false);
    host_.SetObjectBoxEnabled(true);
    parts_.port.CloseRealtimeWindow();
    // Input stops before source_ is reset, so the port no longer uses the source when it is
    // destroyed.
    parts_.port.StopInput();
    source_.reset();
    if (connection_) {
        connection_.reset();
        // The panel is cleared only here, because only a pending connection put the connecting
        // text there.
        host_.ShowLivePosition({});
    }
    cycle_.Reset();
    tickPending_ = false;
    host_.RefreshEditState();
    host_.RefreshViewState();
    host_.SetTransferItems(true);
}

void RealtimePlot::ShowRecordDialog() {
    RecordDialogModel model;
    SystemSettings& options = parts_.options;
    model.Activate(options.RecordInterval, recording_.RecordOn, options.PlotOn);
    parts_.dialogs.RunRecordDialog(model);
    // A cancelled dialog changes nothing.
    if (!model.Result()) {
        return;
    }
    // RecordOn lives only in the recording state; just the interval and the plot flag are saved to
    // the settings.
    recording_.RecordOn = model.Save();
    options.RecordInterval = model.Interval();
    options.PlotOn = model.Plot();
    parts_.settings.SaveRecordingOptions(options.RecordInterval, options.PlotOn);
}

void RealtimePlot::BytesArrived(std::string_view bytes, std::uint64_t atMs) {
    // Bytes that arrive after switching off are dropped.
    if (Running()) {
        AfterCycleStep(cycle_.Feed(bytes, atMs));
    }
}

void RealtimePlot::WindowClosing() {
    // A wake-up that comes after its cycle has already ended does nothing.
    if (Running() && cycle_.Running()) {
        AfterCycleStep(cycle_.Advance(parts_.gps.clock.TickMs()));
    }
}

void RealtimePlot::TimerTick() {
    // A cycle still running (its source delivered late) is left to finish.
    if (!Running() || cycle_.Running()) {
        return;
    }
    // The flag is set before Begin, because a cycle that ends at once goes straight to
    // AfterCycleStep, which needs it.
    tickPending_ = true;
    AfterCycleStep(cycle_.Begin(parts_.gps.clock.TickMs()));
}

void RealtimePlot::AfterCycleStep(bool ended) {
    if (!ended) {
        // Not ended: the port is asked to wake the plot at the cycle's next deadline, if it has
        // one.
        if (const std::optional<std::uint64_t> deadline = cycle_.Deadline()) {
            parts_.port.WakeAt(*deadline);
        }
        return;
    }
    if (tickPending_) {
        tickPending_ = false;
        ShowTick();
    }
}

void RealtimePlot::ShowTick() {
    // Labels are refreshed on every tick, even when no value arrived.
    UpdateRealtimeLabels(labels_, live_, Units());
    parts_.port.ShowRealtimeValues(labels_);
    constexpr std::uint16_t kPosition = kLiveLatitude | kLiveLongitude;
    // The status bar shows the position only when both the latitude and the longitude flags are
    // set.
    if ((live_.LiveFlags & kPosition) == kPosition) {
        host_.ShowLivePosition(parts_.coordinates.PairText(live_.LiveLon, live_.LiveLat));
    }
    // With no values at all, there is no marker and no recording.
    if (live_.LiveFlags == 0) {
        return;
    }
    if (parts_.view.ScaleState == kMapScaled) {
        const PixelPoint at = MapToPixel(parts_.view, live_.LiveLon, live_.LiveLat);
        const PixelSize paintBox = PaintBoxSize(parts_.view, parts_.map.Viewport().client);
        // Strictly inside: a fix on row 0 or column 0 of the paint box counts as outside and
        // leaves the marker and the view as they are.
        if (at.x > 0 && at.x < paintBox.width && at.y > 0 && at.y < paintBox.height) {
            MoveMarker(paintBox);
            CentreOn(at, paintBox);
        }
    }
    // Runs even when the fix is outside the map or the map is unscaled; on the first fix inside,
    // MoveMarker has already called Record(true).
    Record(false);
}

void RealtimePlot::MoveMarker(PixelSize paintBox) {
    marker_.Remove();
    if ((live_.LiveFlags & kLiveDgpsFix) != 0) {
        // Once any DGPS fix has been seen, DgpsSeen stays set.
        live_.DgpsSeen = true;
    }
    const LiveMarkerShape shape{
        ErrorRadius(parts_.view, paintBox,
                    ShownErrorEstimate(live_, parts_.options.addSelectiveAvailabilityError)),
        ScreenCourse(parts_.view, live_.LiveCourse, live_.LiveLat),
    };
    const MapPosition fix{live_.LiveLon, live_.LiveLat};
    if (firstFix_) {
        firstFix_ = false;
        Record(true);
    } else if (parts_.options.PlotOn) {
        const TMapObject* object = parts_.model.ObjectList.CurrentObject();
        // The segment starts at the marker's previous fix, which is still in place because Place
        // comes after; it uses the current object's line colour, or black when there is no object.
        path_.Extend(marker_.Fix(), fix, object != nullptr ? object->LineColor : kBlack);
    }
    marker_.Place(fix, shape);
}

void RealtimePlot::CentreOn(PixelPoint at, PixelSize paintBox) {
    const PixelSize client = parts_.map.Viewport().client;
    const auto position = [](int coordinate, int visible, int whole) {
        // For example, with at.x 1000, width 601 and paint width 2000: 601/2.0 = 300.5, which
        // rounds to 300, so wanted is 700, within [0, 1399]; at.x 100 gives -200, which clamps to
        // 0.
        const std::int64_t wanted = coordinate - RoundHalfEven(visible / 2.0);
        // When the paint box is smaller than the client area, the upper bound is 0.
        return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::max(whole - visible, 0)));
    };
    // The view stays as it is: the picture moves, and only what comes into sight is painted.
    parts_.map.ScrollMapTo(
        {position(at.x, client.width, paintBox.width), position(at.y, client.height, paintBox.height)});
}

RealtimeUnits RealtimePlot::Units() const {
    const SystemSettings& options = parts_.options;
    return {static_cast<SpeedUnit>(options.speedUnit), static_cast<DistanceUnit>(options.distanceUnit),
            options.addSelectiveAvailabilityError};
}

void RealtimePlot::Record(bool firstFixInside) {
    // The const overload is used so that only reading accessors are reached.
    const TPointList<TGpsPoint>& points = std::as_const(parts_.model).PointList();
    const TPointList<TGpsPoint>::Node* before = points.Tail();
    // The tail taken before is the point before; on a true result the new tail is passed as the
    // added point, and an empty list gives null.
    if (RecordStep(recording_, parts_.options.RecordInterval, live_, firstFixInside,
                   parts_.gps.clock.TickMs(), parts_.gps.clock.Now(), parts_.model)) {
        ShowRecordedPoint(before != nullptr ? &before->Item() : nullptr, points.Tail()->Item());
        host_.RefreshEditState();
    }
}

// The recorded point goes onto the picture as a full paint would draw it, with the line from the
// point before it: only around the two is the map painted again.
void RealtimePlot::ShowRecordedPoint(const TGpsPoint* before, const TGpsPoint& added) {
    // An unscaled map has no pixel positions, so nothing is painted.
    if (parts_.view.ScaleState != kMapScaled) {
        return;
    }
    const PixelPoint at = MapToPixel(parts_.view, added.Lon, added.Lat);
    // The box has exclusive right and bottom edges: an added point at (10,20) with the point
    // before at (5,30) gives {5,20,11,31}.
    PixelRect box{at.x, at.y, at.x + 1, at.y + 1};
    if (before != nullptr) {
        const PixelPoint from = MapToPixel(parts_.view, before->Lon, before->Lat);
        box = {std::min(box.left, from.x), std::min(box.top, from.y), std::max(box.right, from.x + 1),
               std::max(box.bottom, from.y + 1)};
    }
    parts_.map.RepaintMapPart(box);
}

} // namespace korvane
