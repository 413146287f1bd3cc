#pragma once

#include <optional>
#include <string>

#include "core/base/window_services.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "core/printing/page_geometry.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// The map as the main window shows it, which is what a print takes.
struct PrintableMap {
    const DocumentModel& model;
    const ViewState& view;
    bool TracksShown = true;
    bool WaypointsShown = true;
    bool LabelsShown = true;
    bool TrackDotsHidden = false;
    std::string datumText; // as the datum panel shows it
    TDatumRecord datum;
    PixelSize paintBox;  // the whole map window
    PrintSource visible; // the part of it the scroll box shows
    std::optional<BitmapView> bitmap; // the scanned map's pixels, while a map is open
};

// What printing needs from the main window.
class PrintHost : public virtual WindowServices {
public:
    virtual PrintableMap MapToPrint() const = 0;
    // Lines drawn as wide as their styles say, on the screen and on paper.
    virtual bool ShowLineWidths() const = 0;
    // Changes that for the screen too and draws the map again.
    virtual void SetShowLineWidths(bool on) = 0;
    // The paper's orientation, kept with the settings.
    virtual bool PrintLandscape() const = 0;
    virtual void SetPrintLandscape(bool landscape) = 0;
    // A print region that cannot be printed returns the map to the marking tool.
    virtual void SwitchToMarkingTool() = 0;
};

} // namespace korvane
