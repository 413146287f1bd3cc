#pragma once

#include <QLocale>

#include "core/base/locale_info.h"

namespace korvane {

// The regional settings core needs, taken from a Qt locale (at start: QLocale::system()).
LocaleInfo LocaleInfoFrom(const QLocale& locale);

} // namespace korvane
