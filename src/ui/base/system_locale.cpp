/*
 * Copies a Qt locale's separators, measurement system, short date format and twelve short month
 * names into core's LocaleInfo.
 */
#include "ui/base/system_locale.h"

namespace korvane {

LocaleInfo LocaleInfoFrom(const QLocale& locale) {
    LocaleInfo info;
    info.thousandsSeparator = locale.groupSeparator().toStdString();
    info.decimalSeparator = locale.decimalPoint().toStdString();
    info.metric = locale.measurementSystem() == QLocale::MetricSystem;
    info.shortDateFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
    for (int month = 1; month <= 12; ++month) {
        // Months 1 to 12 fill slots 0 to 11; at() throws if monthAbbreviations holds fewer than
        // twelve.
        info.monthAbbreviations.at(static_cast<std::size_t>(month - 1)) =
            locale.monthName(month, QLocale::ShortFormat).toStdString();
    }
    return info;
}

} // namespace korvane
