#pragma once

#include <QString>

#include <string_view>

namespace korvane {

// Core's texts are UTF-8; Qt's are QStrings.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace korvane
