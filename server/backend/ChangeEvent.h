#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

/** One row change announced by the database. */
struct ChangeEvent {
    QString table;
    QString type; // INSERT, UPDATE or DELETE
    QString userId;
    QString commitTimestamp;
    QJsonObject record;
    QJsonObject oldRecord;

    /** Reads a notification payload; timestamps of the record are normalised like REST reads. */
    static std::optional<ChangeEvent> fromPayload(const QJsonObject &payload);
};
