#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The steps of replacing a file, in the order they run.
enum class FileWriteStep {
    kResolve,       // following links to the file meant and looking at it
    kInputFile,     // the file meant is one the run reads: refused before anything is written
    kCreate,        // creating the temporary file beside it
    kWrite,         // one block of the new content
    kSync,          // syncing the new content to the disk
    kBackup,        // keeping the old file under its backup name
    kReplace,       // giving the new content the file's name
    kSyncDirectory, // making the new name itself durable
};

// What stopped a replacement: the step, the system's reason (an errno value; 0 for kInputFile)
// and the file the step was about (the backup for kBackup, else the file written).
struct FileWriteError {
    FileWriteStep step = FileWriteStep::kWrite;
    int number = 0;
    std::string path{};
};

using FileWriteResult = std::optional<FileWriteError>;

// Where tests make a step fail as the system would, without a full disk or a broken device.
// The writer asks before every step (before every block for kWrite).
class FileWriteFaults {
public:
    virtual ~FileWriteFaults() = default;
    // 0 lets the step run; an errno value makes it fail with that reason.
    virtual int BeforeStep(FileWriteStep step) = 0;
};

struct FileWriteOptions {
    // The old file is kept under BackupPath of the file written (TOUR.TRK as TOUR.TR).
    bool keepBackup = false;
    // The files the run reads: a target that is one of them (same device and inode, whatever
    // the name) is refused.
    std::vector<std::string> inputs{};
    FileWriteFaults* faults = nullptr;
};

// The one way Korvane writes a file, so that a full disk, a pulled cable or a killed process
// never costs the user a file:
// - A symbolic link is followed (also one whose target does not exist yet) and stays a link;
//   the file it names is the one written, and its backup lies beside it.
// - The new content goes to a temporary file beside the target under a short name of its own,
//   which fits however long the target's name is. It is synced and gets the old file's
//   permissions, and its owner and group where the process may set them.
// - Only then is the old file kept as the backup, if one is asked for (a second name for it,
//   made atomically, which then takes the backup's name). When the backup cannot be made,
//   nothing is changed at all; nor when the new content then cannot take the file's name
//   (the older backup comes back).
// - Then the new file takes the target's name in one rename, and the directory is synced.
//   A file with more than one name (hard links) keeps its inode instead, so that every name
//   sees the new content: once the new content is safe in the temporary file and the old one
//   in the backup (or a temporary copy), the new content is written over the old in place,
//   with its room reserved first; should that still fail, the old content is put back.
// Whatever fails, the target keeps its old content (or stays absent) and the temporary files
// are removed. Bytes are written in large blocks.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string target, FileWriteOptions options = {});
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Follows links, looks at the target (a directory, a device or anything else that is not
    // a plain file is refused with EISDIR) and creates the temporary file.
    FileWriteResult Create();

    // Appends bytes. After a failed write nothing more is written.
    void Write(std::string_view bytes);

    // The errno value of the first failed write; 0 while all went well.
    int Error() const { return writeError_; }

    // The file written to, links followed (known after Create).
    const std::string& Target() const { return target_; }

    // Writes what is left and replaces the target as above. Nothing when all went well.
    FileWriteResult Commit();

    // Gives the content another name in the target's directory instead (a new file, no
    // backup), for what must not take the target's place, such as a transfer cut short.
    FileWriteResult CommitAs(const std::string& path);

private:
    struct OldFile {
        bool exists = false;
        mode_t mode = 0;
        uid_t owner = 0;
        gid_t group = 0;
        nlink_t links = 0;
        off_t size = 0;
    };

    FileWriteResult LookAtTarget();
    FileWriteResult Fail(FileWriteStep step, int number, const std::string& path);
    int Step(FileWriteStep step) const;
    void Flush();
    FileWriteResult FinishTemporary();
    // A synced copy of `source` under a temporary name beside the target: 0, or the errno value.
    int CopyToTemporary(const std::string& source, std::string& copy);
    FileWriteResult KeepBackup(const std::string& backup);
    // Puts the backup as it was before KeepBackup: the older one back, or none.
    void UndoBackup();
    FileWriteResult ReplaceByRename();
    FileWriteResult ReplaceInPlace(int file, const std::string& oldContent);
    FileWriteResult SyncDirectory();
    void Discard();

    std::string given_;
    std::string target_;
    std::string directory_;
    FileWriteOptions options_;
    OldFile old_;
    std::string temporaryPath_;
    int fd_ = -1;
    int writeError_ = 0;
    off_t written_ = 0;
    std::string buffer_;
    // Temporary names other than the new content's, removed when the writer goes.
    std::vector<std::string> strays_;
    // The backup made, and a second name of the backup it replaced, while the new content has
    // not yet taken the file's name.
    std::string backup_;
    std::string olderBackup_;
};

// The whole file in one call.
FileWriteResult ReplaceFile(const std::string& path, std::string_view bytes,
                            const FileWriteOptions& options = {});

// The backup name of `path`: the path without its last character (a whole UTF-8 character,
// so that a name never ends in half of one). TOUR.TRK is kept as TOUR.TR.
std::string BackupPath(const std::string& path);

// Whether two paths name the same file (same device and inode); false when either is missing.
bool SameFile(const std::string& first, const std::string& second);

} // namespace korvane
