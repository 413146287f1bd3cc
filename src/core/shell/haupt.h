#pragma once

#include <string>

#include "core/base/locale_info.h"
#include "core/settings/settings_file.h"
#include "core/shell/display_facts.h"
#include "core/shell/main_window_state.h"

namespace korvane {

// The core of the main window: its state and what happens when it is created and when it is
// asked to close. The Qt window (TBtnForm) owns one, hands it the display's figures and the
// window's place, and shows what it holds.
class Haupt {
public:
    Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale, std::string commandLineFile);

    // Reads the settings and applies them to the state: the interface, the view options, the
    // system options (which writes "SA" and "Datum" back at once) and the recent files; then
    // the screen measures.
    void FormCreate();
    // Writes the settings the window carries before anything may still refuse the close, then,
    // when it closes, the recent files and the interface. True when the window may close.
    bool FormCloseQuery();

    // Pixels per millimetre from the screen's pixels and its size in millimetres; again after
    // the user gives a new screen size.
    void ComputePixelsPerMM();

    MainWindowState& State() { return state_; }
    const MainWindowState& State() const { return state_; }
    const SettingsFile& Settings() const { return settings_; }
    const DisplayFacts& Display() const { return display_; }
    const LocaleInfo& Locale() const { return locale_; }
    // The file named on the command line, opened at the first paint; empty when none.
    const std::string& CommandLineFile() const { return commandLineFile_; }

private:
    void ApplyInterfaceSettings(const InterfaceSettings& settings);
    void ApplyViewSettings(const ViewSettings& view);
    void ApplySystemSettings(const SystemSettings& system);
    void ApplyRecentFiles(RecentFileSettings recent);
    SystemSettings CurrentSystemSettings() const;
    ViewSettings CurrentViewSettings() const;
    InterfaceSettings CurrentInterfaceSettings() const;

    SettingsFile settings_;
    DisplayFacts display_;
    LocaleInfo locale_;
    std::string commandLineFile_;
    MainWindowState state_;
};

} // namespace korvane
