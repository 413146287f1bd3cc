/*
 * Builds the German error box texts for failed reads and writes from one pattern that differs only
 * in the verb.
 */
#include "core/files/file_error_text.h"

#include "core/base/system_error_text.h"

namespace korvane {

namespace {

std::string FileErrorText(std::string_view action, std::string_view path, int errorNumber) {
    std::string text = "Fehler beim ";
    text += action;
    text += " der Datei ";
    text += path;
    // CR LF puts the system's reason for errorNumber on a line of its own.
    text += ":\r\n";
    text += SystemErrorText(errorNumber);
    return text;
}

} // namespace

std::string ReadErrorText(std::string_view path, int errorNumber) {
    return FileErrorText("Lesen", path, errorNumber);
}

std::string WriteErrorText(std::string_view path, int errorNumber) {
    return FileErrorText("Schreiben", path, errorNumber);
}

} // namespace korvane
