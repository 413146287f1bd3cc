#pragma once

#include "core/base/command_registry.h"
#include "core/base/window_services.h"
#include "core/model/object_combo.h"

namespace korvane {

class CalibrationDialogs;
class ControlsDialogs;
class SettingsFile;

// The main window's options that the style dialog shows and changes.
struct StyleOptions {
    bool showLineWidths = true; // lines as wide as their styles say
    bool opaqueLabels = false;  // waypoint labels on a white box
};

// What the style command needs from the main window: the options the dialog shows and changes,
// and the redraws it asks for.
class StyleHost : public virtual WindowServices {
public:
    virtual ~StyleHost() = default;
    virtual StyleOptions CurrentStyleOptions() const = 0;
    virtual void SetStyleOptions(StyleOptions options) = 0;
    virtual double PixelsPerMMX() const = 0;
    virtual void RedrawCurrentObject() = 0;
};

// The command "&Objekteigenschaften...": the style dialog over the loaded objects, then the
// redraw it answers and the object combo box shown again in the objects' new colours.
class StyleCommands {
public:
    StyleCommands(ControlsDialogs& dialogs, CalibrationDialogs& symbolDialogs, const SettingsFile& settings,
                  TObjectList& objects, ObjectCombo& combo, StyleHost& host)
        : dialogs_(dialogs), symbolDialogs_(symbolDialogs), settings_(settings), objects_(objects),
          combo_(combo), host_(host) {}

    void RegisterCommands(CommandRegistry& registry);
    void ObjectProperties();

private:
    ControlsDialogs& dialogs_;
    CalibrationDialogs& symbolDialogs_;
    const SettingsFile& settings_;
    TObjectList& objects_;
    ObjectCombo& combo_;
    StyleHost& host_;
};

} // namespace korvane
