#include "ui/base/system_locale.h"

namespace korvane {

LocaleInfo LocaleInfoFrom(const QLocale& locale) {
    LocaleInfo info;
    info.thousandsSeparator = locale.groupSeparator().toStdString();
    info.decimalSeparator = locale.decimalPoint().toStdString();
    info.metric = locale.measurementSystem() == QLocale::MetricSystem;
    return info;
}

} // namespace korvane
