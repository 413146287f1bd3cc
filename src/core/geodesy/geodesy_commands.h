#pragma once

#include "core/base/command_registry.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/geodesy_dialogs.h"

namespace korvane {

class SettingsFile;

// What the geodesy commands need from the main window.
class GeodesyHost {
public:
    virtual ~GeodesyHost() = default;
    // Positions are shown in the chosen system and mode from now on: the coordinate system
    // panel names it and the cursor position uses its texts.
    virtual void ApplyCoordinateSystem(int coordSystem, bool letterMode) = 0;
};

// The commands "Karten&datum..." and "&Koordinatensystem...".
class GeodesyCommands {
public:
    GeodesyCommands(GeodesyDialogs& dialogs, const SettingsFile& settings,
                    const CoordinateFormat& coordinates, GeodesyHost& host)
        : dialogs_(dialogs), settings_(settings), coordinates_(coordinates), host_(host) {}

    void RegisterCommands(CommandRegistry& registry);

    // The coordinate system dialog: after OK the choice is written to the settings file at
    // once and the main window applies it.
    void CoordSystemDialog();
    // The datum dialog only shows the tables.
    void MapDatumDialog();

private:
    GeodesyDialogs& dialogs_;
    const SettingsFile& settings_;
    const CoordinateFormat& coordinates_;
    GeodesyHost& host_;
};

} // namespace korvane
