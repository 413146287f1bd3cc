#include "core/editing/tool_window_commands.h"

#include "core/base/command_numbers.h"
#include "core/editing/distance_calculation.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

void ToolWindowCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdCalculate, [this] { CalculateDistance(); });
}

void ToolWindowCommands::CalculateDistance() {
    if (markedCount_ != 2) {
        // "Entfernung kann nicht berechnet werden" / "da keine Punkte markiert sind!"
        ShowMessageCode(dialogs_, kMsgNoPointsMarked);
        return;
    }
    if (const std::optional<DistanceResult> result = MarkedPointsDistance(model_, datum_)) {
        dialogs_.ShowDistanceResult(
            DistanceResultModel(*result, coordinates_, static_cast<DistanceUnit>(distanceUnit_)));
    }
}

} // namespace korvane
