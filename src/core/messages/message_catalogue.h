#pragma once

#include "core/messages/message_box.h"

#include <optional>
#include <string_view>

namespace korvane {

// Every warning, question and notice of Korvane is a numbered message (codes 200-264) whose
// text, icon and buttons live in one table here. Callers know messages only by their code.

// The box for `code` with `argument` (UTF-8, typically a file name) put where the message has
// its place; a message without one ignores it. Every text piece, the argument included, is cut
// to 125 characters. Nothing for a code the catalogue does not know.
std::optional<MessageBoxRequest> BuildMessage(int code, std::string_view argument);

// Shows the message modally and returns the pressed button (1 OK, 2 Cancel, 4 Retry, 6 Yes,
// 7 No). A code the catalogue does not know shows nothing and answers Cancel.
int ShowMessageCode(MessageBoxes& dialogs, int code, std::string_view argument = {});

} // namespace korvane
