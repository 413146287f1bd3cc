#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/messages/message_box.h"
#include "core/model/map_styles.h"
#include "core/settings/ini_file.h"
#include "core/settings/port_names.h"
#include "core/settings/recent_files.h"
#include "core/settings/screen_size_value.h"
#include "core/settings/window_value.h"

namespace korvane {

// Section SYSTEM "INTERFACE" and "DEVICE", and section PORTS: the device behind each port name.
struct InterfaceSettings {
    int portIndex = 0; // from the stored name, before any test of the ports
    std::string deviceModel = "GARMIN";
    std::array<std::string, kPortCount> portDevices = {"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyUSB1",
                                                       "/dev/ttyS1"};
};

// The view options read at start-up. The fields carry the names of the main window's state,
// which holds these settings as they are.
struct ViewSettings {
    bool GridShown = false;       // GRID 1
    bool rulersShown = false;     // COORDS 1: the "Koordinaten" button is down
    bool LetterMode = false;      // SIGN 0: hemisphere letters, else signs
    bool TrackDotsHidden = true;  // TRACKPOINTS not above 0
    bool printLandscape = false;  // PRINTING ORIENTATION above 0
    bool OpaqueLabels = false;    // TRANSPARENT 1: waypoint labels on a white box
};

// The rest of section SYSTEM read at start-up, with every reading rule applied.
struct SystemSettings {
    std::string mapDirectory = "E"; // where the file dialogs start
    int defaultExtension = 1;       // filter index of the open dialog, 1-6
    double ScreenWidthMM = 0.0;     // SCREENSIZE, or the measured screen
    double ScreenHeightMM = 0.0;
    int CurrentCoordSystem = 0;     // 0 DEG, 1 DM, 2 DMS
    int distanceUnit = 3;           // 0 feet, 1 miles, 2 nautical miles, 3 metres, 4 kilometres
    int speedUnit = 0;              // 0 m/s, 1 km/h, 2 knots, 3 mph
    WindowPlacement windowPlacement; // as stored at start, as the window reports it at shutdown
    bool ShowCrosshair = false;     // CURSOR 1
    // SA 1: 100 m are added to the error estimate while no differential fix was seen, for the
    // error that selective availability adds on purpose.
    bool addSelectiveAvailabilityError = false;
    bool ShowLineWidths = true;     // LINEWIDTH 1: track lines in their style's width, not 1 pixel
    bool PlotOn = false;            // PLOTT 1
    int RecordInterval = 30;        // seconds
};

// Section PRINTING as the print settings dialog reads it.
struct PrintOptions {
    bool grid = true;
    bool legend = true;
    bool color = true;
    bool map = true; // the scanned map printed under the points
    int output = 1; // 1 fit to page, 2 screen area, 3 to scale
    std::string scale;
};

// Whether a run may change the settings file. A run that only prints leaves it as it was.
enum class SettingsAccess { ReadWrite, ReadOnly };

// Korvane.INI. Nothing is cached: every group below opens the file, reads or writes its keys
// and closes it again, so whatever another group or the user changed in between is seen.
// Every write replaces the file through AtomicFileWriter and gives false when it could not;
// the program goes on with the values it holds, and the failure is told in an error box (to
// the messages set with ReportFailuresTo) naming the file and why, once for each new reason.
class SettingsFile final : public StyleSource {
public:
    explicit SettingsFile(std::filesystem::path path, SettingsAccess access = SettingsAccess::ReadWrite);
    const std::filesystem::path& Path() const { return path_; }

    // Where a write that failed is told; nowhere until this is set.
    void ReportFailuresTo(MessageBoxes& messages) { messages_ = &messages; }

    // Start-up, in this order.
    InterfaceSettings LoadInterfaceSettings() const;
    ViewSettings LoadViewSettings() const;
    // The measured screen stands in when SCREENSIZE is missing or unusable. Writes "SA" and
    // "Datum" back at once: the map datum is always WGS 84, and SA always exists afterwards.
    SystemSettings LoadSystemSettings(const ScreenSizeMM& measuredScreen) const;
    // At most kMaxRecentFiles entries, however long FILELISTLENGTH says the list is.
    RecentFileSettings LoadRecentFiles() const;

    // Shutdown, in this order: the first as soon as closing is asked for, before any question;
    // the other two when the window really closes.
    bool SaveSystemSettings(const SystemSettings& system, const ViewSettings& view) const;
    // Writes the length and "F1", "F2", … and removes numbered entries beyond the list, which
    // would otherwise come back as duplicates at the next start. A name that the file cannot
    // hold as it is (IniFile::CanHold) is left out.
    bool SaveRecentFiles(const RecentFileSettings& recent) const;
    bool SaveInterfaceSettings(const InterfaceSettings& settings) const;

    // Written when their dialogs are confirmed.
    bool SaveCoordinateSystem(int coordSystem, bool letterMode) const;
    bool SaveRecordingOptions(int recordInterval, bool plotOn) const;
    bool SaveLineWidthOption(bool showLineWidths) const;
    PrintOptions LoadPrintOptions() const;
    bool SavePrintOptions(const PrintOptions& options, bool showLineWidths) const;

    TrackStyle ReadTrackStyle(int styleNumber) const override;
    WaypointStyle ReadWaypointStyle(int styleNumber) const override;
    bool WriteTrackStyle(int styleNumber, const TrackStyle& style) const;
    bool WriteWaypointStyle(int styleNumber, const WaypointStyle& style) const;

    // Any other change of the file: loads it, lets `change` edit it and writes it back.
    bool Update(const std::function<void(IniFile&)>& change) const;

private:
    bool Store(const IniFile& ini) const;

    std::filesystem::path path_;
    SettingsAccess access_;
    MessageBoxes* messages_ = nullptr;
    // The failure told last, which is not told again until a write succeeds.
    mutable std::optional<FileWriteError> lastReported_;
};

} // namespace korvane
