/*
 * Builds the German error-box texts for file failures. Read and write failures share one template
 * of action, path and system reason, and a failed replacement picks its text by the step that
 * stopped it.
 */
#include "core/base/file_error_text.h"

#include "core/base/system_error_text.h"

namespace korvane {

namespace {

std::string FileErrorText(std::string_view action, std::string_view path, int errorNumber) {
    std::string text = "Fehler beim ";
    text += action;
    text += " der Datei ";
    text += path;
    // The CR LF pair puts the system's reason on a line of its own in the box.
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

std::string FileWriteErrorText(const FileWriteError& error) {
    switch (error.step) {
    case FileWriteStep::kInputFile:
        return "Die Datei " + error.path + " ist die Eingabedatei und wird nicht überschrieben.";
    case FileWriteStep::kBackup:
        return "Die Sicherungskopie " + error.path + " kann nicht angelegt werden:\r\n" +
               SystemErrorText(error.number) + "\r\nEs wurde nichts gespeichert; die Datei ist unverändert.";
    // Every step other than the two above gets the plain write-error text for the path and its
    // error number.
    default:
        return WriteErrorText(error.path, error.number);
    }
}

} // namespace korvane
