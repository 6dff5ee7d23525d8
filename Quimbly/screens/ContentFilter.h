#pragma once

#include <QString>

/** Which notes the sidebar lists: the library ("all", notes not in Trash) or the Trash ("trash"). */
enum class ContentFilter { all, trash };

namespace ContentFilters {
[[nodiscard]] inline QString rawValue(ContentFilter filter)
{
    return filter == ContentFilter::trash ? QStringLiteral("trash") : QStringLiteral("all");
}
[[nodiscard]] inline ContentFilter fromRawValue(const QString &raw)
{
    return raw == QLatin1String("trash") ? ContentFilter::trash : ContentFilter::all;
}
} // namespace ContentFilters
