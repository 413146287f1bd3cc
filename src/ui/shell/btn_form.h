#pragma once

#include <QMainWindow>
#include <QStackedLayout>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/haupt.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/view/map_area.h"
#include "ui/view/qt_map_images.h"

class QSocketNotifier;

namespace korvane {

class HelpWindow;
class MainMenuBar;
class NmeaReader;
class PaintboxPopup;
class ProfileWindow;
class StatusBarPanel;
class TBtnREalTime;
class TGRuler;
class ToolbarPanel;

// The main window: menus, toolbar, rulers, the map and the status bar. Its state and rules
// live in Haupt; the window passes the user's input in and shows Haupt's state after every
// call. It measures the display for Haupt, places itself where the settings say and reports
// its place back when it is closed.
class TBtnForm : public QMainWindow, public MainWindowPort, public MapAreaPainter {
    Q_OBJECT
public:
    // `unattended`: nothing modal is ever shown (the information box is skipped, every message
    // gets the unattended answer), for the screenshot mode and the tests. `settingsAccess`
    // ReadOnly leaves the settings file as it was found (a run that only prints).
    TBtnForm(const std::filesystem::path& settingsPath, const LocaleInfo& locale,
             const std::vector<std::string>& commandLineFiles, bool unattended = false,
             SettingsAccess settingsAccess = SettingsAccess::ReadWrite, QWidget* parent = nullptr);
    // With one file (or none, "") on the command line.
    TBtnForm(const std::filesystem::path& settingsPath, const LocaleInfo& locale,
             const std::string& commandLineFile, bool unattended = false,
             SettingsAccess settingsAccess = SettingsAccess::ReadWrite, QWidget* parent = nullptr);
    ~TBtnForm() override;

    // Shows the window at its stored place (maximised when it was closed so), or centred on two
    // thirds of the screen when none is stored.
    void ShowPlaced();
    // The start-up actions of the first paint (information box, command-line file), unless
    // they have run already.
    void RunStartUp();
    // Runs a command as its menu item does.
    void RunCommand(int command);
    // Shows menus, toolbar, status panels, map area, rulers, cursor and caption as Haupt holds
    // them.
    void ShowState();

    Haupt& Core() { return haupt_; }
    const QtDialogs& Dialogs() const { return dialogs_; }
    MainMenuBar* MainMenu() const { return menuBar_; }
    PaintboxPopup* Popup() const { return popup_; }
    ToolbarPanel* Toolbar() const { return toolbar_; }
    StatusBarPanel* StatusBar() const { return statusBar_; }
    HelpWindow* Help() const { return help_; }
    MapArea* Map() const { return mapArea_; }
    TGRuler* HorizontalRuler() const { return ruler1_; }
    TGRuler* VerticalRuler() const { return ruler2_; }
    TBtnREalTime* RealtimeWindow() const { return realtimeWindow_; }
    // The "Profil" window, once it has been opened.
    ProfileWindow* Profile() const { return profileWindow_; }

    // MainWindowPort.
    void RepaintMap() override;
    MapViewport Viewport() const override;
    void ShowMapAt(PixelPoint scroll) override;
    void ScrollMapTo(PixelPoint scroll) override;
    void RepaintMapPart(const PixelRect& box) override;
    void DrawOnMap(const std::function<void(Canvas&)>& draw) override;
    void CloseMainWindow() override;
    void OpenHelp(int contextNumber) override;
    void OpenMapPopup(PixelPoint at) override;
    void LayOutMapArea() override;
    // BusyIndicator: the hourglass over the whole application.
    void BeginBusy() override;
    void EndBusy() override;
    // RealtimePort: the event loop watches a connection being made, a reader thread collects
    // the source's bytes, a timer ticks every three seconds and another wakes the plot when
    // its read window closes.
    void AwaitConnection(int readyFd) override;
    void StartInput(NmeaSource& source, const Clock& clock) override;
    void StopInput() override;
    void WakeAt(std::uint64_t tickMs) override;
    void ShowRealtimeWindow() override;
    void CloseRealtimeWindow() override;
    void ShowRealtimeValues(const RealtimeLabels& labels) override;
    // ProfilePort.
    void ShowProfileWindow() override;

    // MapAreaPainter.
    void PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client,
                      std::optional<PixelRect> part) override;
    bool PictureMoves() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Installed on the application, so it sees every object's events once: every key of the
    // window passes the accelerator table and the keyboard zoom first, and a resize of the map
    // area reaches Haupt.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlacement CurrentPlacement() const;
    bool HandleKey(const QKeyEvent& event);
    bool HandleProfileKey(const QKeyEvent& event);
    QWidget* CreateMapRow();
    void ShowRulerValues();
    void PanelDoubleClicked(StatusPanel panel);
    void MapMousePressed(QPoint at, Qt::MouseButton button);
    void MapMouseMoved(QPoint at);
    void MapMouseReleased(QPoint at, Qt::MouseButton button);
    // No more watching for a connection to settle.
    void EndConnectionWatch();
    // Runs one of the real-time plot's steps and shows what a tick that ended in it changed.
    void RunRealtimeStep(const std::function<void()>& step);

    QtDialogs dialogs_;
    QtMapImages images_;
    Haupt haupt_;
    MainMenuBar* menuBar_;
    PaintboxPopup* popup_;
    ToolbarPanel* toolbar_;
    StatusBarPanel* statusBar_;
    TGRuler* ruler1_;
    TGRuler* ruler2_;
    MapArea* mapArea_;
    QStackedLayout* mapStack_ = nullptr; // the map area, or the empty window before anything is shown
    HelpWindow* help_ = nullptr;
    TBtnREalTime* realtimeWindow_;
    ProfileWindow* profileWindow_ = nullptr;
    QTimer* realtimeTimer_;
    QTimer* wakeTimer_;
    const Clock* realtimeClock_ = nullptr;
    std::unique_ptr<NmeaReader> reader_;
    QSocketNotifier* connectionWatch_ = nullptr; // while a network source is connected to
    bool realtimeShown_ = false;                 // a tick showed its values during the last step
};

} // namespace korvane
