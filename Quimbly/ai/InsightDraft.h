#pragma once

#include "InsightKind.h"

#include <QList>
#include <QString>

/** One insight as the analyst model proposed it, before it becomes a record. */
struct InsightDraft {
    InsightKind kind = InsightKind::digest;
    QString title; ///< never empty
    QString detail;
    QList<qint64> noteIndexes; ///< the input indexes the model cited, unchecked
};
