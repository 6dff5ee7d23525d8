#pragma once

#include <QString>

/** A whole answer from a model with the token counts the provider reported (0 when it reported none). */
struct AICompletion {
    QString text; ///< trimmed, never empty
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
};
