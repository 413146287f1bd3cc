#pragma once

#include "core/shell/dialogs.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

// A Dialogs for tests: it answers the messages it was told to expect, in that order, and fails
// the test on any message it was not told about and, when it goes out of scope (or at Verify),
// on expected messages that never came.
//
//     ScriptedDialogs dialogs;
//     dialogs.Expect(204, kButtonYes, "TEST.TRK").Expect(226, kButtonCancel);
//
// An unexpected message is answered Cancel, so the code under test takes its safe way out.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override;

    // Expects message `code` next and answers it with `answer`. With `textPart` the message's
    // text must also contain it (UTF-8, lines joined by "\r\n").
    ScriptedDialogs& Expect(int code, int answer = kButtonOk, std::string textPart = {});
    // Expects an error box (ShowErrorText) next whose text contains `textPart`.
    ScriptedDialogs& ExpectErrorText(std::string textPart) {
        return Expect(kErrorTextCode, kButtonOk, std::move(textPart));
    }

    // Fails the test for every expected message that has not come yet, and forgets them.
    void Verify();

    // Every message shown so far, expected or not, in order.
    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    std::vector<int> ShownCodes() const;

    int ShowMessageBox(const MessageBoxRequest& request) override;

private:
    struct Expectation {
        int code;
        int answer;
        std::string textPart;
    };
    std::deque<Expectation> expected_;
    std::vector<MessageBoxRequest> shown_;
};

} // namespace korvane::testing
