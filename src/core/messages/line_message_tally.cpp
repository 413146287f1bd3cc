/*
 * Counts, per message code, how many lines raised it, in first-raised order, and later shows one
 * box per code whose text ends with the number of the other lines.
 */
#include "core/messages/line_message_tally.h"

#include <algorithm>

#include "core/base/number_format.h"
#include "core/messages/message_catalogue.h"

namespace korvane {

void LineMessageTally::Raise(int code) {
    // A linear search is used; each code keeps a single entry however often it is raised.
    const auto known =
        std::find_if(raised_.begin(), raised_.end(), [code](const Raised& r) { return r.code == code; });
    if (known != raised_.end()) {
        ++known->lines;
    } else {
        raised_.push_back({code, 1});
    }
}

void LineMessageTally::ShowRaised(MessageBoxes& dialogs) {
    for (const Raised& r : raised_) {
        if (const std::optional<MessageBoxRequest> request = BuildLineMessage(r.code, r.lines)) {
            dialogs.ShowMessageBox(*request);
        }
    }
    // The list is cleared after showing, so a second call shows nothing until new codes are
    // raised.
    raised_.clear();
}

std::optional<MessageBoxRequest> BuildLineMessage(int code, int lines) {
    std::optional<MessageBoxRequest> request = BuildMessage(code, {});
    if (request && lines > 1) {
        // For 475 lines this appends "… und 474 weitere Zeilen"; for 2 lines it appends "1 weitere
        // Zeile".
        const int others = lines - 1;
        request->text += "\r\n… und ";
        AppendInteger(request->text, others);
        request->text += others == 1 ? " weitere Zeile" : " weitere Zeilen";
    }
    return request;
}

} // namespace korvane
