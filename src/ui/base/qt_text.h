#pragma once

#include <QFile>
#include <QString>

#include <string>
#include <string_view>

namespace korvane {

// Core's texts are UTF-8; Qt's are QStrings.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Core keeps file paths as the operating system's bytes, which need not be UTF-8; Qt converts
// them as its own file functions do.
inline QString FromOsPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}

inline std::string ToOsPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace korvane
