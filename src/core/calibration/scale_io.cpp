/*
 * Keeps the recent-scale list in the settings file's "Scalings" section and parses scale text as
 * the user types it. Load reads the length and the numbered entries, giving each its position as
 * rank, then sorts by value. UseScale re-ranks the entries in memory. Save sorts by rank and
 * writes "M1" onwards, so the entries stay in rank order after it.
 */
#include "core/calibration/scale_io.h"

#include <algorithm>
#include <string>

#include "core/base/rounding.h"
#include "core/base/whole_number.h"
#include "core/settings/ini_file.h"

namespace korvane {

namespace {

constexpr std::string_view kSection = "Scalings";
constexpr std::string_view kLengthKey = "ScaleListLength";
constexpr int kDefaultListLength = 10;

// The key is "M" followed by the 1-based number, so 1 gives "M1".
std::string EntryKey(int number) {
    std::string key(1, 'M');
    key += std::to_string(number);
    return key;
}

std::string_view SeparatorOrE(const std::string& separator) {
    return separator.empty() ? std::string_view("e") : std::string_view(separator);
}

} // namespace

std::optional<std::int32_t> ParseScaleText(std::string_view text, const LocaleInfo& locale) {
    const std::string_view thousands = SeparatorOrE(locale.thousandsSeparator);
    std::string digits;
    // Every occurrence of the separator is dropped, however many bytes it has. With "." as the
    // separator, "1.250.000" becomes "1250000".
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, thousands.size()) == thousands) {
            at += thousands.size();
        } else {
            digits += text[at++];
        }
    }
    // The text is refused rather than cut short, so "2,5" with a comma as decimal separator gives
    // nothing.
    if (digits.find(SeparatorOrE(locale.decimalSeparator)) != std::string::npos) {
        return std::nullopt;
    }
    // All-blank text makes find_first_not_of return npos, and the clamp to size then leaves an
    // empty string for ParseWholeNumber.
    const std::size_t start = std::min(digits.find_first_not_of(' '), digits.size());
    const auto scale = ParseWholeNumber<std::int32_t>(std::string_view(digits).substr(start));
    // Zero and negative numbers are refused, as well as text that does not read.
    if (!scale || *scale <= 0) {
        return std::nullopt;
    }
    return scale;
}

TScaleIO::TScaleIO(std::filesystem::path settingsPath, LocaleInfo locale)
    : settingsPath_(std::move(settingsPath)), locale_(std::move(locale)) {
    Load();
}

void TScaleIO::Load() {
    const IniFile ini = IniFile::Load(settingsPath_);
    const int length = ini.ReadInteger(kSection, kLengthKey, kDefaultListLength);
    // ClampToInt16 keeps a large stored length within listLength_'s 16 bits.
    listLength_ = length > 0 ? ClampToInt16(length) : kDefaultListLength;
    entries_.clear();
    // Reading stops at the first missing or invalid entry, so entries after a gap are not loaded.
    for (int number = 1; number <= listLength_; ++number) {
        const auto scale = ParseScaleText(ini.ReadString(kSection, EntryKey(number), ""), locale_);
        if (!scale) {
            break;
        }
        entries_.push_back({static_cast<double>(*scale), static_cast<std::int16_t>(number)});
    }
    SortList(SortKey::Value);
}

bool TScaleIO::Save(const SettingsFile& settings) {
    // Sorting by rank makes "M1" the most recent scale. Entries appended by UseScale beyond
    // listLength_ are not written.
    SortList(SortKey::Rank);
    return settings.Update([this](IniFile& ini) {
        ini.WriteInteger(kSection, kLengthKey, listLength_);
        const std::size_t count = std::min(entries_.size(), static_cast<std::size_t>(listLength_));
        for (std::size_t i = 0; i < count; ++i) {
            ini.WriteString(kSection, EntryKey(static_cast<int>(i) + 1),
                            std::to_string(TruncateTowardZero(entries_[i].Value)));
        }
    });
}

void TScaleIO::UseScale(std::int32_t scale) {
    bool found = false;
    for (Entry& entry : entries_) {
        // Entries are compared by their truncated value. If two entries share a value, both get
        // rank 1.
        if (TruncateTowardZero(entry.Value) == scale) {
            entry.Rank = 1;
            found = true;
        } else {
            // The clamp stops ranks from overflowing when the list is used many times.
            entry.Rank = ClampToInt16(entry.Rank + 1);
        }
    }
    if (!found) {
        entries_.push_back({static_cast<double>(scale), 1});
    }
}

void TScaleIO::SortList(SortKey key) {
    if (key == SortKey::Value) {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.Value < b.Value; });
    } else {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.Rank < b.Rank; });
    }
}

} // namespace korvane
