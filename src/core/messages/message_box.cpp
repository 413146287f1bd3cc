/*
 * Chooses the answer to a box nobody sees, from its buttons alone.
 */
#include "core/messages/message_box.h"

namespace korvane {

int UnattendedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return kButtonYes;
    case MessageButtons::RetryCancel:
        return kButtonCancel;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    // Ok and OkCancel fall through to here, and so does any value outside the enum.
    return kButtonOk;
}

} // namespace korvane
