#include "core/messages/message_box.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// A box nobody sees gets its first button, except Retry/Cancel, which is cancelled so that an
// unattended run never retries a silent receiver for ever.
TEST(UnattendedAnswerTest, TheFirstButtonButNeverRetry) {
    const std::pair<MessageButtons, int> cases[] = {
        {MessageButtons::Ok, kButtonOk},           {MessageButtons::OkCancel, kButtonOk},
        {MessageButtons::YesNo, kButtonYes},       {MessageButtons::YesNoCancel, kButtonYes},
        {MessageButtons::RetryCancel, kButtonCancel},
    };
    for (const auto& [buttons, answer] : cases) {
        EXPECT_EQ(UnattendedAnswer(buttons), answer) << static_cast<int>(buttons);
    }
}

} // namespace
} // namespace korvane
