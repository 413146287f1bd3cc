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
#include "core/printing/print_sheets.h"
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
    std::optional<BitmapView> map; // the scanned map printed under everything else
};

// Draws a page of one sheet: clipped to the frame the scanned map, then the frame of the map,
// the legend row under it, the grid, and, clipped to the frame, the points. Returns where the
// map went.
PageLayout PrintPage(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters);

// The pages of a print. Only a print to scale takes more than one: the area of the source at
// the scale, on as many sheets as it needs, or along the current track only those sheets the
// track passes through. Empty along a track when the current object has no track points.
SheetPlan PlanPrintSheets(const PageDevice& device, const PrintPageParameters& parameters, PageSpread spread);

// Draws the page of the sheet at `index` of `plan`: as PrintPage, the first page's frame moved
// along the sheet grid, with the sheet named in the legend and, on the first page of several,
// the overview of the sheets.
void PrintSheet(Canvas& canvas, const PageDevice& device, const PrintPageParameters& parameters,
                const SheetPlan& plan, std::size_t index);

} // namespace korvane
