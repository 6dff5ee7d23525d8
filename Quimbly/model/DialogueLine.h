#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

/** One speaker-attributed line of a recording; times are seconds from the start of the recording. */
struct DialogueLine {
    QUuid id;
    QString speakerId; ///< empty when the line is not attributed to a speaker
    QString text;
    double start = 0;
    double end = 0;

    friend bool operator==(const DialogueLine &, const DialogueLine &) = default;

    [[nodiscard]] QJsonObject toJson() const;
    /** Decodes a line; every one of the five keys is required and must have the right type. */
    [[nodiscard]] static std::optional<DialogueLine> fromJson(const QJsonObject &object, QString *error = nullptr);

    [[nodiscard]] static QJsonArray toJsonArray(const QList<DialogueLine> &lines);
    /** Decodes a whole dialogue; fails as a whole when any line fails. */
    [[nodiscard]] static std::optional<QList<DialogueLine>> fromJsonArray(
        const QJsonArray &array, QString *error = nullptr);
};

size_t qHash(const DialogueLine &line, size_t seed = 0) noexcept;
