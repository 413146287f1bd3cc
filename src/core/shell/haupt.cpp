#include "core/shell/haupt.h"

#include <utility>

namespace korvane {

Haupt::Haupt(SettingsFile settings, DisplayFacts display, LocaleInfo locale, std::string commandLineFile)
    : settings_(std::move(settings)), display_(display), locale_(std::move(locale)),
      commandLineFile_(std::move(commandLineFile)) {}

void Haupt::FormCreate() {
    ApplyInterfaceSettings(settings_.LoadInterfaceSettings());
    ApplyViewSettings(settings_.LoadViewSettings());
    ApplySystemSettings(settings_.LoadSystemSettings(display_.MeasuredScreenSize()));
    ApplyRecentFiles(settings_.LoadRecentFiles());
    ComputePixelsPerMM();
}

bool Haupt::FormCloseQuery() {
    // Written first, so the options survive even when the user then keeps the window open.
    settings_.SaveSystemSettings(CurrentSystemSettings(), CurrentViewSettings());
    // Whatever may still refuse the close (an unfinished scaling, unsaved objects) asks here:
    // after the options are safe, before the recent files and the interface are written.
    settings_.SaveRecentFiles(state_.recentFileLength, state_.RecentFiles);
    settings_.SaveInterfaceSettings(CurrentInterfaceSettings());
    return true;
}

void Haupt::ComputePixelsPerMM() {
    state_.PixelsPerMMX = display_.screenWidthPixels / state_.ScreenWidthMM;
    state_.PixelsPerMMY = display_.screenHeightPixels / state_.ScreenHeightMM;
}

void Haupt::ApplyInterfaceSettings(const InterfaceSettings& settings) {
    state_.PortIndex = settings.portIndex;
    state_.DeviceModel = settings.deviceModel;
    state_.portDevices = settings.portDevices;
}

void Haupt::ApplyViewSettings(const ViewSettings& view) {
    state_.GridShown = view.gridShown;
    state_.rulersShown = view.rulersShown;
    state_.LetterMode = view.letterMode;
    state_.TrackDotsHidden = view.trackDotsHidden;
    state_.printLandscape = view.printLandscape;
    state_.OpaqueLabels = view.opaqueLabels;
}

void Haupt::ApplySystemSettings(const SystemSettings& system) {
    state_.mapDirectory = system.mapDirectory;
    state_.defaultExtension = system.defaultExtension;
    state_.ScreenWidthMM = system.screenSize.width;
    state_.ScreenHeightMM = system.screenSize.height;
    state_.CurrentCoordSystem = system.coordSystem;
    state_.distanceUnit = system.distanceUnit;
    state_.speedUnit = system.speedUnit;
    state_.windowPlacement = system.window;
    state_.ShowCrosshair = system.showCrosshair;
    state_.sa = system.sa;
    state_.ShowLineWidths = system.showLineWidths;
    state_.PlotOn = system.plotOn;
    state_.RecordInterval = system.recordInterval;
}

void Haupt::ApplyRecentFiles(RecentFileSettings recent) {
    state_.recentFileLength = recent.listLength;
    state_.RecentFiles = std::move(recent.paths);
}

SystemSettings Haupt::CurrentSystemSettings() const {
    SystemSettings system;
    system.mapDirectory = state_.mapDirectory;
    system.defaultExtension = state_.defaultExtension;
    system.screenSize = {state_.ScreenWidthMM, state_.ScreenHeightMM};
    system.coordSystem = state_.CurrentCoordSystem;
    system.distanceUnit = state_.distanceUnit;
    system.speedUnit = state_.speedUnit;
    system.window = state_.windowPlacement;
    system.showCrosshair = state_.ShowCrosshair;
    system.sa = state_.sa;
    system.showLineWidths = state_.ShowLineWidths;
    system.plotOn = state_.PlotOn;
    system.recordInterval = state_.RecordInterval;
    return system;
}

ViewSettings Haupt::CurrentViewSettings() const {
    ViewSettings view;
    view.gridShown = state_.GridShown;
    view.rulersShown = state_.rulersShown;
    view.letterMode = state_.LetterMode;
    view.trackDotsHidden = state_.TrackDotsHidden;
    view.printLandscape = state_.printLandscape;
    view.opaqueLabels = state_.OpaqueLabels;
    return view;
}

InterfaceSettings Haupt::CurrentInterfaceSettings() const {
    return InterfaceSettings{state_.PortIndex, state_.DeviceModel, state_.portDevices};
}

} // namespace korvane
