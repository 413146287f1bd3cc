#pragma once

#include <string>

namespace korvane {

// The reason behind a failed system call (an errno value) in German, for the error boxes that
// name a file and why it could not be read or written. A number without a text of its own
// gives "Systemfehler <n>".
std::string SystemErrorText(int errorNumber);

} // namespace korvane
