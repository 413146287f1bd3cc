#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace korvane::testing {

ScriptedDialogs::~ScriptedDialogs() {
    Verify();
}

ScriptedDialogs& ScriptedDialogs::Expect(int code, int answer, std::string textPart) {
    expected_.push_back({code, answer, std::move(textPart)});
    return *this;
}

void ScriptedDialogs::Verify() {
    for (const Expectation& missing : expected_) {
        ADD_FAILURE() << "Message " << missing.code << " was expected but never shown";
    }
    expected_.clear();
}

std::vector<int> ScriptedDialogs::ShownCodes() const {
    std::vector<int> codes;
    for (const MessageBoxRequest& request : shown_) {
        codes.push_back(request.code);
    }
    return codes;
}

int ScriptedDialogs::ShowMessageBox(const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message " << request.code << ": " << request.text;
        return kButtonCancel;
    }
    const Expectation next = expected_.front();
    if (next.code != request.code) {
        ADD_FAILURE() << "Message " << request.code << " (" << request.text << ") shown where message "
                      << next.code << " was expected";
        return kButtonCancel;
    }
    expected_.pop_front();
    if (!next.textPart.empty() && request.text.find(next.textPart) == std::string::npos) {
        ADD_FAILURE() << "Message " << request.code << " reads \"" << request.text << "\", without \""
                      << next.textPart << "\"";
    }
    return next.answer;
}

} // namespace korvane::testing
