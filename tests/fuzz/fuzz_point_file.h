#pragma once

// What the fuzz targets of the point file readers share: the bytes as a file, a message port
// that answers every box, and a progress that checks every step it is given.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/progress.h"
#include "core/shell/dialogs.h"
#include "fuzz_require.h"

class AnsweringDialogs final : public korvane::Dialogs {
public:
    int ShowMessageBox(const korvane::MessageBoxRequest&) override { return korvane::kButtonOk; }
};

class CheckingProgress final : public korvane::Progress {
public:
    void Report(korvane::ProgressStep step) override {
        Require(step.current >= 0 && step.current <= step.maximum);
    }
};

// The bytes as a file without touching the disk: an anonymous memory file, opened by path.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("fuzz", MFD_CLOEXEC)) {
        Require(fd_ >= 0);
        std::size_t written = 0;
        while (written < size) {
            const ssize_t count = ::write(fd_, data + written, size - written);
            Require(count > 0);
            written += static_cast<std::size_t>(count);
        }
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};
