/*
 * Converts the style values of the settings file between their text and TrackStyle or
 * WaypointStyle. A line value is filtered down to digits and blanks and then split by
 * BlankSeparatedGroups. A waypoint value is cut at blanks and then split at commas by SplitAt. The
 * style words of kStyleWords are searched for in upper case and written back in their mixed-case
 * form, so a written value reads back to the same bits.
 */
#include "core/settings/style_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/base/german_case.h"
#include "core/base/whole_number.h"
#include "core/settings/value_text.h"

namespace korvane {

namespace {

constexpr std::size_t kWaypointFieldLength = 10;

struct StyleWord {
    std::uint8_t bit;
    std::string_view upper; // searched for
    std::string_view written;
};

constexpr std::array<StyleWord, 4> kStyleWords = {{
    {kFontBold, "BOLD", "Bold"},
    {kFontItalic, "ITALIC", "Italic"},
    {kFontUnderline, "UNDERLINE", "UnderLine"},
    {kFontStrikeOut, "STRIKEOUT", "StrikeOut"},
}};

// Every separator starts a new part, so "a,,b" gives "a", "", "b"; a trailing separator adds an
// empty last part, and an empty text gives one empty part.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<TColor> ColourNumber(std::string_view text) {
    const auto number = ParseWholeNumber<std::int64_t>(text);
    // The range runs from the smallest int32 to the largest uint32, so a colour stored signed or
    // unsigned is accepted; anything outside it gives no colour.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<TColor>(*number);
}

} // namespace

std::optional<TrackStyle> ParseLineStyleValue(std::string_view value) {
    std::string digitsAndBlanks;
    std::copy_if(value.begin(), value.end(), std::back_inserter(digitsAndBlanks),
                 [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    const std::vector<std::string_view> groups = BlankSeparatedGroups(digitsAndBlanks);
    if (groups.size() < 4) {
        return std::nullopt;
    }
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto parsed = ParseWholeNumber<int>(groups[i]);
        if (!parsed) {
            return std::nullopt;
        }
        numbers[i] = *parsed;
    }
    // Only the upper bound is needed: the filter above removed minus signs, so no number is
    // negative.
    const auto part = [](int n) { return static_cast<unsigned>(std::min(n, 255)); };
    // "255 0 0 35" gives width 3; "255 0 0 5" gives 0, and so 100.
    const int width = numbers[3] / 10;
    return TrackStyle{RgbColor(part(numbers[0]), part(numbers[1]), part(numbers[2])),
                      width == 0 || width > 100 ? 100 : width};
}

TrackStyle FallbackLineStyle(int styleNumber) {
    // Style 9 takes palette entry 13.
    return TrackStyle{SystemPaletteColor(styleNumber <= 7 ? styleNumber : styleNumber + 4), 10};
}

std::string FormatLineStyleValue(const TrackStyle& style) {
    // The colour's low byte is written first, then bits 8-15 and 16-23; the width is written times
    // 10, so width 3 becomes "30" and reads back as 3.
    return std::to_string(style.color & 0xFFU) + " " + std::to_string((style.color >> 8U) & 0xFFU) + " " +
           std::to_string((style.color >> 16U) & 0xFFU) + " " + std::to_string(style.width * 10);
}

WaypointStyle ParseWaypointStyleValue(std::string_view value) {
    WaypointStyle style;
    // With no blank, npos makes the whole value the symbol text and leaves the fields empty.
    const std::size_t blank = value.find(' ');
    const std::string_view symbolText = value.substr(0, blank);
    const bool symbolIsDigits =
        std::all_of(symbolText.begin(), symbolText.end(), [](char c) { return c >= '0' && c <= '9'; });
    style.symbol = symbolIsDigits ? ParseWholeNumber<int>(symbolText).value_or(1) : 1;

    std::string_view fieldText =
        blank == std::string_view::npos ? std::string_view() : value.substr(blank + 1);
    fieldText = fieldText.substr(0, fieldText.find(' '));
    std::vector<std::string_view> fields = SplitAt(fieldText, ',');
    // Padding with empty views to four fields keeps the indexed reads below in range.
    fields.resize(std::max<std::size_t>(fields.size(), 4));
    for (std::string_view& field : fields) {
        field = field.substr(0, kWaypointFieldLength);
    }
    style.fontName = fields[0];
    // The search covers the whole uncut field text, so "BoldItalicUnderLine" still sets all three
    // bits although its field is cut to 10 characters.
    const std::string upper = UpperCaseGerman(fieldText);
    style.fontStyle = 0;
    for (const StyleWord& word : kStyleWords) {
        if (upper.find(word.upper) != std::string::npos) {
            style.fontStyle |= word.bit;
        }
    }
    const auto size = ParseWholeNumber<int>(fields[2]);
    style.fontSize = size && *size >= 1 && *size <= 30 ? *size : 10;
    style.color = ColourNumber(fields[3]).value_or(0);
    return style;
}

std::string FormatWaypointStyleValue(const WaypointStyle& style) {
    std::string words;
    for (const StyleWord& word : kStyleWords) {
        if ((style.fontStyle & word.bit) != 0) {
            words += word.written;
        }
    }
    // The style words are joined with no separator ("BoldItalic"), which the substring search
    // reads back; the trailing comma matches the stored form.
    return std::to_string(style.symbol) + " " + style.fontName + "," + words + "," +
           std::to_string(style.fontSize) + "," + std::to_string(style.color) + ",";
}

} // namespace korvane
