#include "core/files/file_backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace korvane {

std::string BackupPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    // A UTF-8 character ends the name when a lead byte stands right before its continuation
    // bytes; any other byte is a character of its own.
    std::size_t start = path.size() - 1;
    while (start > 0 && path.size() - start < 4 &&
           (static_cast<unsigned char>(path[start]) & 0xC0U) == 0x80U) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(path[start]);
    const std::size_t length = path.size() - start;
    const bool wholeCharacter = (length == 2 && (lead & 0xE0U) == 0xC0U) ||
                                (length == 3 && (lead & 0xF0U) == 0xE0U) ||
                                (length == 4 && (lead & 0xF8U) == 0xF0U);
    return path.substr(0, wholeCharacter ? start : path.size() - 1);
}

bool MakeBackup(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return true;
    }
    // Only a file is kept aside: a directory or device of that name is left where it is, and
    // the writer then refuses the name.
    if (struct stat target {}; ::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) {
        return false;
    }
    const std::string backup = BackupPath(path);
    if (backup.empty() || backup.back() == '/') {
        return false;
    }
    if (std::rename(path.c_str(), backup.c_str()) == 0) {
        return true;
    }
    // rename replaces an existing file by itself; what is left is an old backup it cannot
    // replace, such as a read-only one on some file systems. That one goes first.
    ::unlink(backup.c_str());
    return std::rename(path.c_str(), backup.c_str()) == 0;
}

} // namespace korvane
