#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "core/printing/page_geometry.h"
#include "core/printing/print_choices.h"
#include "core/printing/print_legend.h"
#include "core/printing/print_points.h"
#include "core/view/canvas.h"
#include "core/view/view_state.h"

namespace korvane {

// Everything one printed page is drawn from.
struct PrintPageParameters {
    const DocumentModel& model;
    const ViewState& view;
    PrintSource source;
    PrintedPoints shown;
    TDatumRecord datum;                  // for the scale number
    std::optional<std::int32_t> toScale; // the n of 1:n when printing to scale
    bool legend = true;
    bool grid = true;
    LegendTexts legendTexts; // the scale is filled in by PrintPage
    std::string thousandsSeparator = ".";
};

// Draws the page: the frame of the map, the legend row under it, the grid, and, clipped to
// the frame, the points. Returns where the map went.
PageLayout PrintPage(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters);

} // namespace korvane
