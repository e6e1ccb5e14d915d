#pragma once
// Chart texts are CP1252 bytes; Qt speaks UTF-16. The render module's own crossing, so that it
// needs nothing of the GUI.

#include "base/cp1252.h"

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace skyledger {

inline QString qStringFromCp(std::string_view cp1252)
{
    const std::string utf8 = cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString qStringFromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

inline std::filesystem::path pathFromQString(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

} // namespace skyledger
