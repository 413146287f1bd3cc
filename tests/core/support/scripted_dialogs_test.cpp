/*
 * Checks the scripted dialog double used by other tests. Its answers come back in the order the
 * script lists them, and each shown code is recorded. Any departure raises a non-fatal test
 * failure whose text the test matches: an unscripted code, a different code from the next scripted
 * one, a missing argument text, or a scripted message that is never shown.
 */
#include "support/scripted_dialogs.h"

#include "core/messages/message_catalogue.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace korvane {
namespace {

using korvane::testing::ScriptedDialogs;

TEST(ScriptedDialogs, AnswersTheScriptInOrder) {
    ScriptedDialogs dialogs;
    dialogs.Expect(226, kButtonOk).Expect(204, kButtonNo, "A.TRK");
    EXPECT_EQ(ShowMessageCode(dialogs, 226), kButtonOk);
    EXPECT_EQ(ShowMessageCode(dialogs, 204, "A.TRK"), kButtonNo);
    // ShownCodes keeps the codes in the order they were shown, so using both script entries gives
    // {226, 204}.
    EXPECT_EQ(dialogs.ShownCodes(), (std::vector<int>{226, 204}));
}

TEST(ScriptedDialogs, FailsOnWhatTheScriptDoesNotSay) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(ShowMessageCode(dialogs, 235), kButtonCancel);
        },
        "Unexpected message 235");
    // A wrong code fails but does not use up the scripted entry. The next 204 still gets its Yes,
    // and the unscripted message is answered with Cancel.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.Expect(204, kButtonYes);
            EXPECT_EQ(ShowMessageCode(dialogs, 230, "A.TRK"), kButtonCancel);
            EXPECT_EQ(ShowMessageCode(dialogs, 204, "A.TRK"), kButtonYes) << "the script goes on";
        },
        "Message 230");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.Expect(204, kButtonYes, "B.TRK");
            ShowMessageCode(dialogs, 204, "A.TRK");
        },
        "without \"B.TRK\"");
    // Nothing is shown here, so the only place this failure can arise is when the object is
    // destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.Expect(226, kButtonOk);
        },
        "Message 226 was expected but never shown");
}

} // namespace
} // namespace korvane
