/*
 * Inline converters between QString and CP1252 bytes, UTF-8 text and filesystem paths. CP1252 text
 * passes through UTF-8 in both directions, using cp1252ToUtf8 and utf8ToCp1252.
 */
#pragma once
// Core texts are CP1252 bytes; Qt speaks UTF-16. Every crossing goes through here.

#include "base/cp1252.h"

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

// Paths skip the CP1252 step: QString reads and writes the path's std::string as UTF-8.
inline QString fromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}
inline std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

} // namespace skyledger
