// Feeds arbitrary bytes to the calibration file reader. Besides not crashing, every linked file
// name must be one line of at most kCalibrationLineCapacity bytes, and what the reader accepted, its
// reference points too, must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calibration/calibration_file.h"
#include "core/model/map_object.h"
#include "fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto contents = korvane::ParseCalibrationFile(bytes);
    if (!contents) {
        return 0;
    }
    for (const std::string& name : contents->linkedFiles) {
        Require(name.size() <= korvane::kCalibrationLineCapacity && name.find('\n') == std::string::npos);
    }
    korvane::IsUsableCalibration(contents->calibration);

    const korvane::TObjectList noObjects;
    const std::string written = korvane::CalibrationFileText(contents->calibration, contents->datumName,
                                                             noObjects, contents->referencePoints);
    const auto reread = korvane::ParseCalibrationFile(written);
    Require(reread.has_value() && reread->linkedFiles.empty() &&
            reread->referencePoints.size() == contents->referencePoints.size());
    Require(korvane::CalibrationFileText(reread->calibration, reread->datumName, noObjects,
                                         reread->referencePoints) == written);
    return 0;
}
