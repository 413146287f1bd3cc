/*
 * Reads and writes the program's settings file in whole-file round trips: each method loads the
 * file afresh through IniFile, reads or changes its keys, and for writes hands the result to
 * Store. Store writes nothing under read-only access and reports a failed save once through
 * messages_, until a save succeeds. Readers turn missing or out-of-range values into fixed
 * defaults, so a missing or hand-edited file still gives usable settings. Keys match without
 * regard to ASCII case, so a key written in mixed case replaces the upper-case one.
 */
#include "core/settings/settings_file.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "core/base/file_error_text.h"
#include "core/base/whole_number.h"
#include "core/settings/ini_file.h"
#include "core/settings/style_values.h"

namespace korvane {

namespace {

constexpr std::string_view kSystem = "SYSTEM";
constexpr std::string_view kPrinting = "PRINTING";
constexpr std::string_view kRecentFiles = "RECENTFILELIST";
constexpr std::string_view kPorts = "PORTS";
constexpr std::string_view kLineStyles = "LINESTYLES";
constexpr std::string_view kWaypointStyles = "WAYPOINTSTYLES";

constexpr std::string_view kMapDatum = "WGS 84";

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// n of a key "Fn" (any case, no leading zeros, as the keys "F" + n are written), else nothing.
std::optional<int> RecentFileKeyNumber(std::string_view key) {
    // A '0' right after F rejects "F0" and "F01"; the rest must be a whole number that
    // ParseWholeNumber accepts and that is above 0.
    if (key.size() < 2 || (key[0] != 'F' && key[0] != 'f') || key[1] == '0') {
        return std::nullopt;
    }
    const auto number = ParseWholeNumber<int>(key.substr(1));
    return number && *number > 0 ? number : std::nullopt;
}

std::string RecentFileKey(std::size_t number) {
    std::string key(1, 'F');
    return key.append(std::to_string(number));
}

int Flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path, SettingsAccess access)
    : path_(std::move(path)), access_(access) {}

bool SettingsFile::Store(const IniFile& ini) const {
    // Read-only access counts as success without writing anything.
    if (access_ == SettingsAccess::ReadOnly) {
        return true;
    }
    const FileWriteResult problem = ini.Save(path_);
    if (!problem) {
        lastReported_.reset();
        return true;
    }
    // A failure equal in step, error number and path to the last one shown is not shown again, so
    // repeated saves do not repeat the message; a success clears it, so the next failure shows.
    const bool told = lastReported_ && lastReported_->step == problem->step &&
                      lastReported_->number == problem->number && lastReported_->path == problem->path;
    // Without messages_ the error is neither shown nor remembered, and false is still returned.
    if (messages_ != nullptr && !told) {
        messages_->ShowErrorText(FileWriteErrorText(*problem));
        lastReported_ = problem;
    }
    return false;
}

// The file is loaded just before the change and saved right after, so keys that others changed
// before the call are kept.
bool SettingsFile::Update(const std::function<void(IniFile&)>& change) const {
    IniFile ini = IniFile::Load(path_);
    change(ini);
    return Store(ini);
}

InterfaceSettings SettingsFile::LoadInterfaceSettings() const {
    const IniFile ini = IniFile::Load(path_);
    InterfaceSettings settings;
    // With no INTERFACE key, the default "Error" matches no port name and gives 0, no port.
    settings.portIndex = PortIndexFromName(ini.ReadString(kSystem, "INTERFACE", "Error"));
    // DEVICE is not read: only Garmin receivers are spoken to, whatever model it names.
    for (int index = 1; index <= kPortCount; ++index) {
        std::string& device = settings.portDevices[static_cast<std::size_t>(index - 1)];
        const std::string stored = ini.ReadString(kPorts, PortName(index), "");
        // An empty stored value leaves the device the struct already holds.
        if (!stored.empty()) {
            device = stored;
        }
    }
    return settings;
}

ViewSettings SettingsFile::LoadViewSettings() const {
    const IniFile ini = IniFile::Load(path_);
    ViewSettings view;
    // With a key missing, every flag here reads as off except TrackDotsHidden: a missing
    // TRACKPOINTS reads -1 and hides the dots, and so does 0.
    view.GridShown = ini.ReadInteger(kSystem, "GRID", 0) == 1;
    view.rulersShown = ini.ReadInteger(kSystem, "COORDS", 0) == 1;
    view.LetterMode = ini.ReadInteger(kSystem, "SIGN", -1) == 0;
    view.TrackDotsHidden = ini.ReadInteger(kSystem, "TRACKPOINTS", -1) <= 0;
    view.printLandscape = ini.ReadInteger(kPrinting, "ORIENTATION", -1) > 0;
    view.OpaqueLabels = ini.ReadInteger(kSystem, "TRANSPARENT", -1) == 1;
    return view;
}

SystemSettings SettingsFile::LoadSystemSettings(const ScreenSizeMM& measuredScreen) const {
    // Not const: this load also writes Datum and a normalised SA back and stores the file, so
    // reading the system settings can write the file.
    IniFile ini = IniFile::Load(path_);
    SystemSettings system;
    system.mapDirectory = ini.ReadString(kSystem, "MAPDIR", "E");
    const int extension = ini.ReadInteger(kSystem, "DEFAULTEXT", -1);
    // DEFAULTEXT must be 1 to 6, else 1; the numbers below fall back the same way to their own
    // range and default.
    system.defaultExtension = InRange(extension, 1, 6) ? extension : 1;
    const ScreenSizeMM screen =
        ParseScreenSizeValue(ini.ReadString(kSystem, "SCREENSIZE", "E")).value_or(measuredScreen);
    system.ScreenWidthMM = screen.width;
    system.ScreenHeightMM = screen.height;
    // Whatever datum is stored, maps are always shown in WGS 84, and the file says so.
    ini.WriteString(kSystem, "Datum", kMapDatum);
    const int coordSystem = ini.ReadInteger(kSystem, "COORDSYS", -1);
    system.CurrentCoordSystem = InRange(coordSystem, 0, 2) ? coordSystem : 0;
    const int distanceUnit = ini.ReadInteger(kSystem, "DISTUNIT", -1);
    system.distanceUnit = InRange(distanceUnit, 0, 4) ? distanceUnit : 3;
    const int speedUnit = ini.ReadInteger(kSystem, "SPEEDUNIT", -1);
    system.speedUnit = InRange(speedUnit, 0, 3) ? speedUnit : 0;
    system.windowPlacement = ParseWindowValue(ini.ReadString(kSystem, "WINDOW", "Error"));
    // A default of 10 is never 1, so a missing CURSOR or PLOTT reads as off; LINEWIDTH defaults to
    // on.
    system.ShowCrosshair = ini.ReadInteger(kSystem, "CURSOR", 10) == 1;
    system.addSelectiveAvailabilityError = ini.ReadInteger(kSystem, "SA", 0) == 1;
    // Any SA value other than 1 is written back as 0.
    ini.WriteInteger(kSystem, "SA", system.addSelectiveAvailabilityError ? 1 : 0);
    system.ShowLineWidths = ini.ReadInteger(kSystem, "LINEWIDTH", 1) == 1;
    system.PlotOn = ini.ReadInteger(kSystem, "PLOTT", 10) == 1;
    system.RecordInterval =
        ParseWholeNumber<int>(ini.ReadString(kSystem, "RECORDTIME", "Error")).value_or(30);
    // Its result is not checked; a failure reaches the user only through Store's message.
    Store(ini);
    return system;
}

RecentFileSettings SettingsFile::LoadRecentFiles() const {
    const IniFile ini = IniFile::Load(path_);
    RecentFileSettings recent;
    const int length = ini.ReadInteger(kRecentFiles, "FILELISTLENGTH", 8);
    // A length of 0 or below counts as 1 while entries are picked; the cap at kMaxRecentFiles
    // comes only afterwards.
    recent.recentFileLength = length <= 0 ? 1 : length;
    // Walks the entries present rather than every number up to the length, so a huge length
    // costs nothing; the first entry of a number is the one a lookup of "Fn" would find.
    std::map<int, std::string> byNumber;
    for (IniFile::Entry& entry : ini.SectionEntries(kRecentFiles)) {
        const auto number = RecentFileKeyNumber(entry.key);
        if (number && *number <= recent.recentFileLength) {
            byNumber.try_emplace(*number, std::move(entry.value));
        }
    }
    // The map walks the numbers upward and skips gaps. With length 20 and F3=a, F1=b, F12=c and F2
    // empty, the list becomes b, a, c; the length is then capped at 9 and the list cut to it.
    for (auto& numbered : byNumber) {
        std::string& path = numbered.second;
        if (!path.empty() && path != "Error") {
            recent.RecentFiles.push_back(std::move(path));
        }
    }
    recent.recentFileLength = std::min(recent.recentFileLength, kMaxRecentFiles);
    if (recent.RecentFiles.size() > static_cast<std::size_t>(recent.recentFileLength)) {
        recent.RecentFiles.resize(static_cast<std::size_t>(recent.recentFileLength));
    }
    return recent;
}

bool SettingsFile::SaveSystemSettings(const SystemSettings& system, const ViewSettings& view) const {
    IniFile ini = IniFile::Load(path_);
    ini.WriteString(kSystem, "MAPDIR", system.mapDirectory);
    ini.WriteInteger(kSystem, "DEFAULTEXT", system.defaultExtension);
    ini.WriteString(kSystem, "SCREENSIZE",
                    FormatScreenSizeValue({system.ScreenWidthMM, system.ScreenHeightMM}));
    ini.WriteString(kSystem, "WINDOW", FormatWindowValue(system.windowPlacement));
    ini.WriteInteger(kSystem, "GRID", Flag(view.GridShown));
    ini.WriteInteger(kSystem, "COORDS", Flag(view.rulersShown));
    ini.WriteInteger(kSystem, "TRACKPOINTS", Flag(!view.TrackDotsHidden));
    ini.WriteInteger(kSystem, "DISTUNIT", system.distanceUnit);
    ini.WriteInteger(kSystem, "SPEEDUNIT", system.speedUnit);
    ini.WriteInteger(kSystem, "CURSOR", Flag(system.ShowCrosshair));
    ini.WriteInteger(kSystem, "TRANSPARENT", Flag(view.OpaqueLabels));
    ini.WriteInteger(kPrinting, "ORIENTATION", Flag(view.printLandscape));
    return Store(ini);
}

bool SettingsFile::SaveRecentFiles(const RecentFileSettings& recent) const {
    const std::vector<std::string>& paths = recent.RecentFiles;
    IniFile ini = IniFile::Load(path_);
    // The length is written as given, not capped.
    ini.WriteInteger(kRecentFiles, "FILELISTLENGTH", recent.recentFileLength);
    // A name the file cannot hold as it is (a line break, blanks at its ends) would come back
    // as another name; it is left out.
    std::size_t stored = 0;
    // Stored paths are numbered without gaps: paths a, " b", c become F1=a and F2=c.
    for (const std::string& path : paths) {
        if (IniFile::CanHold(path)) {
            ini.WriteString(kRecentFiles, RecentFileKey(++stored), path);
        }
    }
    // SectionEntries returns its own vector, so keys can be deleted while it is walked; every
    // F-key numbered above the last one written goes, with one DeleteKey per listed entry, so its
    // duplicates go too.
    for (const IniFile::Entry& entry : ini.SectionEntries(kRecentFiles)) {
        const auto number = RecentFileKeyNumber(entry.key);
        if (number && static_cast<std::size_t>(*number) > stored) {
            ini.DeleteKey(kRecentFiles, entry.key);
        }
    }
    return Store(ini);
}

bool SettingsFile::SaveInterfaceSettings(const InterfaceSettings& settings) const {
    IniFile ini = IniFile::Load(path_);
    // Port index 0 writes an empty INTERFACE value, which PortIndexFromName reads back as 0.
    ini.WriteString(kSystem, "INTERFACE", PortName(settings.portIndex));
    ini.WriteString(kSystem, "Device", settings.deviceModel);
    for (int index = 1; index <= kPortCount; ++index) {
        ini.WriteString(kPorts, PortName(index), settings.portDevices[static_cast<std::size_t>(index - 1)]);
    }
    return Store(ini);
}

bool SettingsFile::SaveCoordinateSystem(int coordSystem, bool letterMode) const {
    IniFile ini = IniFile::Load(path_);
    // These mixed-case keys match the COORDSYS and SIGN entries. SIGN is 1 when letter mode is
    // off, the inverse of LoadViewSettings' test SIGN == 0.
    ini.WriteInteger(kSystem, "Coordsys", coordSystem);
    ini.WriteInteger(kSystem, "Sign", Flag(!letterMode));
    return Store(ini);
}

bool SettingsFile::SaveRecordingOptions(int recordInterval, bool plotOn) const {
    IniFile ini = IniFile::Load(path_);
    ini.WriteInteger(kSystem, "RECORDTIME", recordInterval);
    ini.WriteInteger(kSystem, "PLOTT", Flag(plotOn));
    return Store(ini);
}

bool SettingsFile::SaveLineWidthOption(bool showLineWidths) const {
    IniFile ini = IniFile::Load(path_);
    ini.WriteInteger(kSystem, "LINEWIDTH", Flag(showLineWidths));
    return Store(ini);
}

PrintOptions SettingsFile::LoadPrintOptions() const {
    const IniFile ini = IniFile::Load(path_);
    PrintOptions options;
    options.grid = ini.ReadInteger(kPrinting, "Grid", 1) == 1;
    options.legend = ini.ReadInteger(kPrinting, "Legend", 1) == 1;
    options.color = ini.ReadInteger(kPrinting, "Color", 1) == 1;
    options.map = ini.ReadInteger(kPrinting, "Map", 1) == 1;
    // OutPut 2 or 3 is kept and anything else reads as 1; the other print flags are on when
    // missing.
    const int output = ini.ReadInteger(kPrinting, "OutPut", 1);
    options.output = InRange(output, 2, 3) ? output : 1;
    options.scale = ini.ReadString(kPrinting, "Scale", "");
    return options;
}

bool SettingsFile::SavePrintOptions(const PrintOptions& options, bool showLineWidths) const {
    IniFile ini = IniFile::Load(path_);
    ini.WriteInteger(kPrinting, "Grid", Flag(options.grid));
    ini.WriteInteger(kPrinting, "Legend", Flag(options.legend));
    ini.WriteInteger(kPrinting, "Color", Flag(options.color));
    ini.WriteInteger(kPrinting, "Map", Flag(options.map));
    // LINEWIDTH lives in SYSTEM; it is the same key SaveLineWidthOption writes.
    ini.WriteInteger(kSystem, "LINEWIDTH", Flag(showLineWidths));
    ini.WriteInteger(kPrinting, "OutPut", options.output);
    return Store(ini);
}

TrackStyle SettingsFile::ReadTrackStyle(int styleNumber) const {
    const IniFile ini = IniFile::Load(path_);
    // The style number in decimal is the key; a missing value, or one ParseLineStyleValue rejects,
    // gives FallbackLineStyle for that number.
    return ParseLineStyleValue(ini.ReadString(kLineStyles, std::to_string(styleNumber), ""))
        .value_or(FallbackLineStyle(styleNumber));
}

WaypointStyle SettingsFile::ReadWaypointStyle(int styleNumber) const {
    const IniFile ini = IniFile::Load(path_);
    const std::string value = ini.ReadString(kWaypointStyles, std::to_string(styleNumber), "");
    // An empty or missing value gives a default WaypointStyle without parsing.
    return value.empty() ? WaypointStyle{} : ParseWaypointStyleValue(value);
}

bool SettingsFile::WriteTrackStyle(int styleNumber, const TrackStyle& style) const {
    IniFile ini = IniFile::Load(path_);
    // Only this style's key is replaced; the other styles in the section stay as they are.
    ini.WriteString(kLineStyles, std::to_string(styleNumber), FormatLineStyleValue(style));
    return Store(ini);
}

bool SettingsFile::WriteWaypointStyle(int styleNumber, const WaypointStyle& style) const {
    IniFile ini = IniFile::Load(path_);
    ini.WriteString(kWaypointStyles, std::to_string(styleNumber), FormatWaypointStyleValue(style));
    return Store(ini);
}

} // namespace korvane
