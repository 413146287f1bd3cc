#include "core/geodesy/file_date_time.h"

#include "core/base/date_text.h"
#include "core/base/german_case.h"
#include "core/base/number_format.h"
#include "core/base/text_slice.h"

namespace korvane {

namespace {

int MonthNumberOrJanuary(std::string_view name) {
    const std::string upper = UpperCaseGerman(name);
    for (std::size_t i = 0; i < kFileMonthNames.size(); ++i) {
        if (upper == kFileMonthNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

} // namespace

void AppendFileDateTimeText(std::string& line, TDateTime dateTime) {
    const CivilDateTime civil = DecodeDateTime(dateTime);
    AppendInteger(line, civil.day, 2);
    line += '-';
    line += kFileMonthNames[static_cast<std::size_t>(civil.month - 1)];
    line += '-';
    AppendInteger(line, civil.year % 100, 2);
    line += ' ';
    AppendInteger(line, civil.hour, 2);
    line += ':';
    AppendInteger(line, civil.minute, 2);
    line += ':';
    AppendInteger(line, civil.second, 2);
}

std::string FileDateTimeText(TDateTime dateTime) {
    std::string text;
    AppendFileDateTimeText(text, dateTime);
    return text;
}

std::string FileDateToSlashed(std::string_view dateToken) {
    std::string slashed(TextSlice(dateToken, 0, 2));
    slashed += '/';
    AppendInteger(slashed, MonthNumberOrJanuary(TextSlice(dateToken, 3, 3)), 2);
    slashed += '/';
    slashed += TextSlice(dateToken, 7, 2);
    return slashed;
}

std::optional<TDateTime> ParseFileDateTime(std::string_view dateToken, std::string_view timeToken) {
    return ParseDayMonthYearDateTime(FileDateToSlashed(dateToken), timeToken);
}

} // namespace korvane
