/*
 * Checks the short date text built from a locale's short date pattern and month abbreviations.
 */
#include "core/base/short_date_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ShortDateTextTest, FollowsTheSystemsShortForm) {
    LocaleInfo locale;
    locale.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Only year, month and day appear in the forms below, so the time fields never reach the text.
    const CivilDateTime date{2024, 3, 5, 14, 3, 7, 0};
    struct Case {
        const char* form;
        const char* text;
    };
    // Single-quoted text is copied without its quotes, two quotes in a row give one quote, and MMM
    // takes the third abbreviation for month 3.
    const Case cases[] = {
        {"dd.MM.yy", "05.03.24"},     {"M/d/yy", "3/5/24"},         {"dd/MM/yyyy", "05/03/2024"},
        {"d MMM yyyy", "5 Mar 2024"}, {"yyyy-MM-dd", "2024-03-05"}, {"d.MM.yy 'г'.", "5.03.24 г."},
        {"yy. M. d.", "24. 3. 5."},   {"dd''MM", "05'03"},
    };
    for (const Case& c : cases) {
        locale.shortDateFormat = c.form;
        EXPECT_EQ(ShortDateText(date, locale), c.text) << c.form;
    }
    // Without month names the month shows as its number.
    locale.monthAbbreviations = {};
    locale.shortDateFormat = "d MMM yyyy";
    EXPECT_EQ(ShortDateText(date, locale), "5 03 2024");
}

} // namespace
} // namespace korvane
