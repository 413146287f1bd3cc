#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/command_registry.h"
#include "core/geodesy/coordinate_format.h"
#include "core/gps/gps_platform.h"
#include "core/gps/live_figures.h"
#include "core/gps/nmea_live_values.h"
#include "core/gps/nmea_read_cycle.h"
#include "core/gps/nmea_recording.h"
#include "core/gps/nmea_recording_dialogs.h"
#include "core/gps/nmea_source.h"
#include "core/gps/nmea_source_connection.h"
#include "core/gps/realtime_host.h"
#include "core/gps/realtime_labels.h"
#include "core/gps/realtime_port.h"
#include "core/gps/serial_interface.h"
#include "core/model/document_model.h"
#include "core/settings/settings_file.h"
#include "core/view/map_drawing.h"
#include "core/view/view_state.h"

namespace korvane {

// What the real-time plot works on, all owned by the main window.
struct RealtimeParts {
    DocumentModel& model;
    const ViewState& view;
    const CoordinateFormat& coordinates;
    const SerialInterface& serial;
    GpsPlatform gps;
    MapDrawing& map;
    RealtimePort& port;
    NmeaRecordingDialogs& dialogs;
    const SettingsFile& settings;
    // The settings the plot follows: units, SA, the recording interval and path drawing, which
    // the recording dialog changes.
    SystemSettings& options;
};

// What the position panel shows while the network source at `device` is connected to:
// "Verbinde mit gpsd://localhost:2947 …".
std::string ConnectingText(std::string_view device);

// The real-time plot: the live position from the NMEA sentences of a receiver on the map, its
// values in the "Autopilot" window and the status bar, the travelled path, and the recording of
// fixes as track points of the current object.
//
// It never waits. The application hands over bytes as they arrive, wakes it when a window of
// the running read cycle closes, and ticks it every three seconds; each tick reads one cycle
// and shows its results when the cycle ends.
class RealtimePlot {
public:
    static constexpr int kTimerIntervalMs = 3000;
    // The error estimate is drawn with this many degrees of latitude per metre.
    static constexpr double kDegreesPerMetre = 1.03561865372889e-5;

    RealtimePlot(const RealtimeParts& parts, RealtimeHost& host);
    RealtimePlot(const RealtimePlot&) = delete;
    RealtimePlot& operator=(const RealtimePlot&) = delete;
    ~RealtimePlot();

    // Commands 331 (the plot on and off) and 451 (the recording dialog).
    void RegisterCommands(CommandRegistry& commands);

    // Command 331. On: the NMEA source of the chosen port opens (a serial device that does not
    // open starts nothing and nothing is said), one read cycle runs, the ticks start and the
    // "Autopilot" window shows. A network source is connected to meanwhile: the plot is on at
    // once, the position panel says so ("Verbinde mit …"), reading starts once the source
    // answers, and a source that cannot be reached switches the plot off again with message
    // 259. Off: the marker goes, the window closes, the ticks stop and the source closes, or
    // the connection is given up.
    void ToggleRealtime();
    // Switches the plot off when it runs: at shutdown and before everything closes.
    void Stop();
    // Command 451: "NMEA Daten aufzeichnen".
    void ShowRecordDialog();

    // The application's side: bytes of the source as they arrived, with the clock's tick then;
    // the time asked for with WakeAt; the three-second timer.
    void BytesArrived(std::string_view bytes, std::uint64_t atMs);
    void WindowClosing();
    void TimerTick();
    // The network source being connected to has answered or failed.
    void ConnectionSettled();

    // On, also while its network source is still being connected to.
    bool Running() const { return host_.RealTimeRunning(); }
    bool Connecting() const { return connection_ != nullptr; }
    const LiveNmea& Live() const { return live_; }
    const RealtimeLabels& Labels() const { return labels_; }
    NmeaRecording& Recording() { return recording_; }
    const NmeaRecording& Recording() const { return recording_; }
    // The figures every paint of the map draws again while the plot runs.
    LiveMarker& Marker() { return marker_; }
    LivePath& Path() { return path_; }

private:
    void SwitchOn();
    void SwitchOff();
    // Reads the open source from now on, beginning with a read cycle.
    void StartReading(std::unique_ptr<NmeaSource> source);
    // Has the application say when the connection being made has settled.
    void AwaitConnection();
    // After a call to the read cycle: shows a finished tick, or asks to be woken for the next
    // window that closes.
    void AfterCycleStep(bool ended);
    // What a tick does once its cycle has ended: values, status bar, marker, view, recording.
    void ShowTick();
    void MoveMarker(PixelSize paintBox);
    void CentreOn(PixelPoint at, PixelSize paintBox);
    void Record(bool firstFixInside);
    void ShowRecordedPoint(const TGpsPoint* before, const TGpsPoint& added);
    RealtimeUnits Units() const;

    RealtimeParts parts_;
    RealtimeHost& host_;
    LiveNmea live_;
    NmeaReadCycle cycle_{live_};
    NmeaRecording recording_;
    RealtimeLabels labels_;
    LiveMarker marker_;
    LivePath path_;
    std::unique_ptr<NmeaSource> source_;
    std::unique_ptr<NmeaSourceConnection> connection_; // while a network source is connected to
    bool tickPending_ = false; // the running cycle is a timer tick's, not the one at switching on
    bool firstFix_ = true;     // no fix inside the map yet since switching on
};

} // namespace korvane
