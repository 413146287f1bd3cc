#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/locale_info.h"
#include "core/settings/settings_file.h"

namespace korvane {

// A scale number as the user types it: the system's thousands separators are left out, a
// decimal separator makes the text invalid, and what remains must be a whole number above 0
// that fits 32 bits (leading blanks are allowed). An empty separator in `locale` counts as "e".
std::optional<std::int32_t> ParseScaleText(std::string_view text, const LocaleInfo& locale);

// The scale numbers used recently, kept in the settings file: section "Scalings", the list
// length "ScaleListLength" and the numbers "M1" (the most recent), "M2", … Every Load and Save
// opens the file, does its work and closes it again.
class TScaleIO {
public:
    struct Entry {
        double Value = 0.0;    // a whole number
        std::int16_t Rank = 0; // 1 = used most recently
    };
    enum class SortKey { Value, Rank };

    // Loads the list.
    TScaleIO(std::filesystem::path settingsPath, LocaleInfo locale);

    // The length (10 when missing or not above 0), then "M1", "M2", … up to the length, stopping
    // at the first entry that is missing or not a valid scale; entry i gets rank i. The list is
    // then sorted by value.
    void Load();
    // Writes the length, then the first `ListLength` entries by rank as "M1", "M2", … into the
    // settings file (whose path this list was loaded from). Entries beyond the list stay in the
    // file as they were. False when the file could not be written.
    bool Save(const SettingsFile& settings);
    // `scale` becomes rank 1 and every other entry moves one rank down; a new scale is appended.
    void UseScale(std::int32_t scale);
    // A stable sort: entries that compare equal keep their order.
    void SortList(SortKey key);

    const std::vector<Entry>& Entries() const { return entries_; }
    std::int16_t ListLength() const { return listLength_; }

private:
    std::filesystem::path settingsPath_;
    LocaleInfo locale_;
    std::int16_t listLength_ = 10;
    std::vector<Entry> entries_;
};

} // namespace korvane
