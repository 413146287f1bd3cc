#pragma once

#include <QColor>

#include "core/model/map_styles.h"

namespace korvane {

// Korvane's colours are 0x00BBGGRR values.
inline QColor ToQColor(TColor color) {
    return QColor(int(color & 0xFFU), int((color >> 8U) & 0xFFU), int((color >> 16U) & 0xFFU));
}

} // namespace korvane
