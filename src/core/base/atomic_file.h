#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane {

// Writes a file so that it is either the old one or the complete new one, never a truncated
// mix, whatever happens meanwhile: the bytes go to a temporary file beside the target, which is
// synced and takes the target's name only when every byte was written. A symbolic link is
// followed and stays a link; an existing file keeps its permissions, a new one gets those the
// user's file mask allows. A writer that is not committed removes its temporary file. Bytes are
// written in large blocks.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file: 0, or the errno value of the failure (EISDIR when the target
    // is a directory, a device or anything else that is not a plain file).
    int Create();

    // Appends bytes. After a failed write nothing more is written.
    void Write(std::string_view bytes);

    // The errno value of the first failure; 0 while all went well.
    int Error() const { return error_; }

    // Writes what is left, syncs and closes the file and renames it to the target: 0, or the
    // errno value of the first failure (the temporary file is then removed and the target is
    // untouched).
    int Commit();

private:
    void Flush();
    void Discard();

    std::filesystem::path target_;
    std::string temporaryPath_;
    int fd_ = -1;
    int error_ = 0;
    unsigned mode_ = 0;
    std::string buffer_;
};

// The whole file in one call. False when nothing was written (the target is a directory or a
// device, the directory is not writable, the disk is full…); the old file is then untouched.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace korvane
