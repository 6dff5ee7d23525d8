#pragma once

#include "ChangeEvent.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

/** One postgres_changes listener of a channel, with the id echoed to the client. */
struct ChangeBinding {
    qint64 id = 0;
    QString event; // *, INSERT, UPDATE, DELETE
    QString table;
    QString filter; // as sent, e.g. user_id=eq.<uuid>
    QString filterColumn;
    QString filterOp; // eq, neq, in, lt, lte, gt, gte
    QStringList filterValues;

    /** Parses `column=op.value`; returns an error text or empty. */
    QString parseFilter(const QString &text);
    [[nodiscard]] bool matches(const ChangeEvent &change) const;
    /**
     * The id this binding gets, the same for every channel that asks for the same changes, so that all of a
     * user's sockets with the same subscription receive the very same frame.
     */
    /** A JSON value as filters compare it: strings as they are, other values in their JSON spelling. */
    static QString textOf(const QJsonValue &value);
    [[nodiscard]] qint64 stableId(const QString &schema) const;
};
