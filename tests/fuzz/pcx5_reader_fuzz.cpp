// Feeds arbitrary bytes as a file to the four PCX5 readers. None may crash or read out of
// bounds, and every point they take must be a valid position with the tag of the new object.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/progress.h"
#include "core/files/pcx5_reader.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "core/shell/dialogs.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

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
    MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("pcx5", MFD_CLOEXEC)) {
        Require(fd_ >= 0);
        std::size_t written = 0;
        while (written < size) {
            const ssize_t count = ::write(fd_, data + written, size - written);
            Require(count > 0);
            written += static_cast<std::size_t>(count);
        }
    }
    ~MemoryFile() { ::close(fd_); }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const MemoryFile file(data, size);
    const TDatumRecord datum = Wgs84DatumRecord();
    AnsweringDialogs dialogs;
    CheckingProgress progress;
    for (const PointFileKind kind :
         {PointFileKind::kTrack, PointFileKind::kWaypoint, PointFileKind::kCombined, PointFileKind::kRoute}) {
        DocumentModel model;
        model.NextObjectId = 20;
        PointFileContext context{model, datum, dialogs, progress};
        ReadPointFile(kind, file.Path(), context);
        for (const TGpsPoint& point : model.PointList()) {
            Require(std::fabs(point.Lat) < 90 && std::fabs(point.Lon) < 180);
            Require(point.ObjectTag == 20 || point.ObjectTag == 21);
            Require(model.DataExtent.MinLat <= point.Lat && point.Lat <= model.DataExtent.MaxLat);
        }
    }
    return 0;
}
