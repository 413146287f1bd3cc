/*
 * Splits the stored recording interval into the editors' values and handles Enter and Escape in
 * the minutes and seconds editors; every editor value passes Clamp.
 */
#include "core/gps/record_dialog_model.h"

#include <algorithm>

namespace korvane {

void RecordDialogModel::Activate(std::int32_t interval, bool recordOn, bool plotOn) {
    // A negative interval counts as 0. For example, 3725 s gives 1 h, 2 min and 5 s, and 400000 s
    // gives 111 h, which is capped at 99.
    const std::int32_t seconds = std::max<std::int32_t>(interval, 0);
    SetHours(static_cast<int>(std::min<std::int32_t>(seconds / 3600, kHoursRange.maximum)));
    SetMinutes(static_cast<int>(seconds % 3600 / 60));
    SetSeconds(static_cast<int>(seconds % 60));
    save_ = recordOn;
    plot_ = plotOn;
    focus_ = Control::Hours;
    result_ = false;
}

bool RecordDialogModel::EnterPressed() {
    switch (focus_) {
    case Control::Minutes:
        focus_ = Control::Seconds;
        return true;
    case Control::Seconds:
        focus_ = Control::Save;
        return true;
    default:
        return false;
    }
}

bool RecordDialogModel::EscapePressed() {
    if (focus_ != Control::Minutes && focus_ != Control::Seconds) {
        return false;
    }
    // Escape clears the result, so Result() is false afterwards.
    Cancel();
    return true;
}

int RecordDialogModel::Clamp(int value, const SpinRange& range) {
    return std::clamp(value, range.minimum, range.maximum);
}

} // namespace korvane
