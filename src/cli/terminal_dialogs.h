#pragma once

#include <cstdio>

#include "core/shell/dialogs.h"

namespace korvane {

// The messages of a command-line run: each is printed as one line "code: text" (an error box
// as "Fehler: text", a warning without a code as "Warnung: text"), its line breaks turned into
// blanks, and given the unattended answer, as nobody is there to choose. What only informs goes
// to `out` with the command's other output; warnings, questions and errors go to `errors`, as
// scripts expect (standard output is flushed first, so that a terminal shows both in order).
class TerminalDialogs final : public Dialogs {
public:
    TerminalDialogs(std::FILE* out, std::FILE* errors) : out_(out), errors_(errors) {}
    int ShowMessageBox(const MessageBoxRequest& request) override;

private:
    std::FILE* out_;
    std::FILE* errors_;
};

} // namespace korvane
