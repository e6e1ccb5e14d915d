#pragma once
// Core texts are CP1252 bytes and colours 24-bit values with red in the low byte; Qt speaks
// UTF-16 and QColor. Every crossing of the chart renderer and the desktop program goes through
// here.

#include "base/cp1252.h"
#include "chart/chartdescription.h"

#include <QColor>

#include <QString>

#include <filesystem>

#include <string>
#include <string_view>

namespace skyledger {

inline QString fromCp(std::string_view cp1252)
{
    const std::string utf8 = cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toCp(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

inline QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString fromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}
inline std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

inline QColor toQColor(Color c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline Color fromQColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace skyledger
