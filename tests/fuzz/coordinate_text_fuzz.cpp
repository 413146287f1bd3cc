// Feeds arbitrary bytes to the readers of typed angles and of the position and date fields of
// point files. None of them may crash, and what they return must be a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/base/date_text.h"
#include "core/geodesy/angle_text_parser.h"
#include "core/geodesy/file_coordinates.h"
#include "core/geodesy/file_date_time.h"
#include "fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const char separator : {'.', ','}) {
        for (const bool isLatitude : {true, false}) {
            if (const auto value = ParseAngleText(text, isLatitude, separator)) {
                Require(std::isfinite(*value));
            }
        }
    }
    for (const FileCoordForm form : {FileCoordForm::kDeg, FileCoordForm::kDm, FileCoordForm::kDms}) {
        Require(std::isfinite(ParseFileLat(text, form)));
        Require(std::isfinite(ParseFileLon(text, form)));
    }

    const std::size_t blank = text.find(' ');
    const std::string_view date = text.substr(0, blank);
    const std::string_view time =
        blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    // Day and year are copied, the month name becomes two digits, two slashes join them.
    Require(FileDateToSlashed(date).size() <= date.size() + 4);
    if (const auto value = ParseFileDateTime(date, time)) {
        Require(std::isfinite(*value));
    }
    if (const auto value = ParseDayMonthYearDateTime(date, time)) {
        Require(std::isfinite(*value));
    }
    return 0;
}
