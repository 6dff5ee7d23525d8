/*
 * Translates insight kinds to their stored text and back. The texts are spelled only in
 * rawValue(), and fromRawValue() compares against its results, so the two directions cannot drift
 * apart.
 */
#pragma once

#include <QString>
#include <array>
#include <optional>

/** What an insight is about; the raw text is what gets stored and synced. */
enum class InsightKind { digest, followUp, stalledTask, relatedNotes };

namespace InsightKinds {
// A new kind must be added here too, or fromRawValue() will not find it.
inline constexpr std::array all { InsightKind::digest, InsightKind::followUp, InsightKind::stalledTask,
    InsightKind::relatedNotes };

[[nodiscard]] inline QString rawValue(InsightKind kind)
{
    switch (kind) {
    case InsightKind::digest:
        return QStringLiteral("digest");
    case InsightKind::followUp:
        return QStringLiteral("followUp");
    case InsightKind::stalledTask:
        return QStringLiteral("stalledTask");
    case InsightKind::relatedNotes:
        return QStringLiteral("relatedNotes");
    }
    return QStringLiteral("digest");
}

[[nodiscard]] inline std::optional<InsightKind> fromRawValue(const QString &raw)
{
    // The match is exact: "followUp" is found, "followup" is not.
    for (auto kind : all)
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}
} // namespace InsightKinds
