/*
 * Expands the locale's short date pattern into text in a single pass: a quoted stretch is copied,
 * and each run of one letter is measured and then either turned into a date field by AppendField
 * or copied as it stands.
 */
#include "core/base/short_date_text.h"

#include <cstddef>
#include <string_view>

#include "core/base/number_format.h"

namespace korvane {

namespace {

void AppendField(std::string& out, char letter, std::size_t run, const CivilDateTime& date,
                 const LocaleInfo& locale) {
    switch (letter) {
    case 'd':
        AppendInteger(out, date.day, run >= 2 ? 2 : 1);
        break;
    case 'M': {
        // Months count from 1 and the name list from 0. The name is used only for a run of three
        // or more and only when the locale has one; an empty name falls back to the number.
        const std::string& name = locale.monthAbbreviations.at(static_cast<std::size_t>(date.month - 1));
        if (run >= 3 && !name.empty()) {
            out += name;
        } else {
            AppendInteger(out, date.month, run >= 2 ? 2 : 1);
        }
        break;
    }
    default: // 'y'
        // Only a run of exactly two gives the short year, so "y", "yyy" and "yyyy" all give the
        // whole year.
        if (run == 2) {
            AppendInteger(out, date.year % 100, 2);
        } else {
            AppendInteger(out, date.year);
        }
        break;
    }
}

} // namespace

std::string ShortDateText(const CivilDateTime& date, const LocaleInfo& locale) {
    const std::string_view form = locale.shortDateFormat;
    std::string out;
    std::size_t at = 0;
    while (at < form.size()) {
        const char letter = form[at];
        if (letter == '\'') {
            const std::size_t close = form.find('\'', at + 1);
            // An unclosed quote takes the rest of the form as text; at then moves past the end and
            // the loop stops.
            const std::size_t end = close == std::string_view::npos ? form.size() : close;
            // A closing quote right after the opening one, as in "''", gives a single quote.
            if (end == at + 1) {
                out += '\'';
            } else {
                out += form.substr(at + 1, end - at - 1);
            }
            at = end + 1;
            continue;
        }
        std::size_t run = 1;
        while (at + run < form.size() && form[at + run] == letter) {
            ++run;
        }
        if (letter == 'd' || letter == 'M' || letter == 'y') {
            AppendField(out, letter, run, date, locale);
        } else {
            out.append(run, letter);
        }
        at += run;
    }
    return out;
}

} // namespace korvane
