#pragma once

#include <cstdio>

#include "core/shell/dialogs.h"

namespace korvane {

// The messages of a command-line run: each is printed as one line "code: text" (an error box
// as "Fehler: text", a warning without a code as "Warnung: text"), its line breaks turned into
// blanks, and given the unattended answer, as
// nobody is there to choose.
class TerminalDialogs final : public Dialogs {
public:
    explicit TerminalDialogs(std::FILE* out) : out_(out) {}
    int ShowMessageBox(const MessageBoxRequest& request) override;

private:
    std::FILE* out_;
};

} // namespace korvane
