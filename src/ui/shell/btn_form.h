#pragma once

#include <QMainWindow>

#include <filesystem>
#include <string>

#include "core/shell/haupt.h"

namespace korvane {

// The main window: menus, toolbar, rulers, the map and the status bar. Its state and rules
// live in Haupt; the window measures the display for it, places itself where the settings
// say and reports its place back when it is closed.
class TBtnForm : public QMainWindow {
    Q_OBJECT
public:
    TBtnForm(const std::filesystem::path& settingsPath, const LocaleInfo& locale,
             const std::string& commandLineFile, QWidget* parent = nullptr);

    // Shows the window at its stored place, or maximised when none is stored.
    void ShowPlaced();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowPlacement CurrentPlacement() const;

    Haupt haupt_;
};

} // namespace korvane
