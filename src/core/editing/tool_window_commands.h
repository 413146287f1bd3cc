#pragma once

#include <cstdint>

#include "core/base/command_registry.h"
#include "core/editing/editing_dialogs.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"

namespace korvane {

// The commands of the edit menu that open a window of the editing tools: the distance between
// the two marked points. `markedCount`, `distanceUnit` and `coordinates` are the main window's.
class ToolWindowCommands {
public:
    ToolWindowCommands(const DocumentModel& model, const std::int32_t& markedCount, const TDatumRecord& datum,
                       const int& distanceUnit, const CoordinateFormat& coordinates, EditingDialogs& dialogs)
        : model_(model), markedCount_(markedCount), datum_(datum), distanceUnit_(distanceUnit),
          coordinates_(coordinates), dialogs_(dialogs) {}

    void RegisterCommands(CommandRegistry& registry);

    // "Berechnen": the result window for the two marked points; message 217 unless exactly two
    // are marked.
    void CalculateDistance();

private:
    const DocumentModel& model_;
    const std::int32_t& markedCount_;
    const TDatumRecord& datum_;
    const int& distanceUnit_;
    const CoordinateFormat& coordinates_;
    EditingDialogs& dialogs_;
};

} // namespace korvane
