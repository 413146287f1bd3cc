#include "core/geodesy/file_date_time.h"

#include <array>

#include "core/base/cp1252.h"
#include "core/base/date_text.h"
#include "core/base/german_case.h"
#include "core/base/number_format.h"
#include "core/base/text_slice.h"

namespace korvane {

namespace {

// The German abbreviations that differ from the English ones, as other programs write them
// under a German system. "\xC4" is the Windows-1252 "Ä".
struct GermanMonth {
    std::string_view letters;
    int month;
};
constexpr std::array<GermanMonth, 5> kGermanMonths = {
    {{"MRZ", 3}, {"M\xC4R", 3}, {"MAI", 5}, {"OKT", 10}, {"DEZ", 12}}};

// A month name is recognised by its first three letters, so longer names ("JUNI", "MÄRZ",
// "SEPT.") and abbreviations with a point read too; any other text is January.
int MonthNumberOrJanuary(std::string_view name) {
    // Utf8ToCp1252 leaves Windows-1252 bytes as they are, so "Ä" may come in either encoding.
    const std::string upper = UpperCaseGerman(Utf8ToCp1252(name));
    const std::string_view letters = TextSlice(upper, 0, 3);
    for (std::size_t i = 0; i < kFileMonthNames.size(); ++i) {
        if (letters == kFileMonthNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    for (const GermanMonth& german : kGermanMonths) {
        if (letters == german.letters) {
            return german.month;
        }
    }
    return 1;
}

// The next part of a date field up to its next hyphen (or its end), taken off the field.
std::string_view TakeDatePart(std::string_view& field) {
    const std::size_t hyphen = field.find('-');
    const std::string_view part = field.substr(0, hyphen);
    field = hyphen == std::string_view::npos ? std::string_view() : field.substr(hyphen + 1);
    return part;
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
    AppendTimeOfDay(line, civil);
}

std::string FileDateTimeText(TDateTime dateTime) {
    std::string text;
    AppendFileDateTimeText(text, dateTime);
    return text;
}

std::string FileDateToSlashed(std::string_view dateToken) {
    const std::string_view day = TakeDatePart(dateToken);
    const std::string_view month = TakeDatePart(dateToken);
    std::string slashed(day);
    slashed += '/';
    AppendInteger(slashed, MonthNumberOrJanuary(month), 2);
    slashed += '/';
    slashed += dateToken;
    return slashed;
}

std::optional<TDateTime> ParseFileDateTime(std::string_view dateToken, std::string_view timeToken) {
    return ParseDayMonthYearDateTime(FileDateToSlashed(dateToken), timeToken);
}

} // namespace korvane
