/*
 * Renders one message box request as a single line: a German label or the numeric code, the text
 * with each CR-LF pair as a blank, sent to out_ or errors_ by its icon, and answered unattended.
 */
#include "cli/terminal_dialogs.h"

#include <string>

#include "core/base/number_format.h"

namespace korvane {

int TerminalDialogs::ShowMessageBox(const MessageBoxRequest& request) {
    std::string line;
    if (request.code == kErrorTextCode) {
        line = request.icon == MessageIcon::Warning ? "Warnung" : "Fehler";
    } else {
        AppendInteger(line, request.code);
    }
    line += ": ";
    // A "\r\n" pair becomes one blank, and i skips its '\n'; a lone '\r' or '\n' is copied as it
    // is.
    for (std::size_t i = 0; i < request.text.size(); ++i) {
        if (request.text.compare(i, 2, "\r\n") == 0) {
            line += ' ';
            ++i;
        } else {
            line += request.text[i];
        }
    }
    line += '\n';
    std::FILE* stream = out_;
    if (request.icon != MessageIcon::Information) {
        std::fflush(out_);
        stream = errors_;
    }
    std::fwrite(line.data(), 1, line.size(), stream);
    return UnattendedAnswer(request.buttons);
}

} // namespace korvane
