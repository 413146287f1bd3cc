#pragma once

#include <optional>
#include <vector>

#include "core/messages/message_box.h"

namespace korvane {

// The messages that a pass over a file raises for single lines (a foreign datum, a position out
// of range). A file of garbage would otherwise raise one modal box per line, and the user could
// do nothing but press OK hundreds of times. Each code is told once, when the pass is over, in
// the order the codes first came; when more lines raised it, its box ends with how many
// ("… und 474 weitere Zeilen"). A code raised by one line alone gives its catalogue box as it
// stands.
class LineMessageTally {
public:
    void Raise(int code);

    // Shows one box per code raised since the last call, then forgets them.
    void ShowRaised(MessageBoxes& dialogs);

private:
    struct Raised {
        int code;
        int lines;
    };
    std::vector<Raised> raised_;
};

// The box of message `code` for `lines` lines: the catalogue's box, and after more than one
// line a last line that counts the others. Nothing for a code the catalogue does not know.
std::optional<MessageBoxRequest> BuildLineMessage(int code, int lines);

} // namespace korvane
