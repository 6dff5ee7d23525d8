#pragma once

#include <QString>
#include <QUuid>

#include <optional>

/**
 * What the detail area shows: a note, the tasks board or the insights screen. Screens pass it around as its text
 * ("note:<uuid>", "tasks", "insights"; "" for no selection).
 */
struct SidebarSelection {
    enum class Kind { note, tasks, insights };

    Kind kind = Kind::tasks;
    QUuid noteId;

    [[nodiscard]] static SidebarSelection note(const QUuid &id) { return { Kind::note, id }; }
    [[nodiscard]] static SidebarSelection tasks() { return { Kind::tasks, {} }; }
    [[nodiscard]] static SidebarSelection insights() { return { Kind::insights, {} }; }

    [[nodiscard]] QString toString() const
    {
        switch (kind) {
        case Kind::note:
            return QStringLiteral("note:") + noteId.toString(QUuid::WithoutBraces);
        case Kind::tasks:
            return QStringLiteral("tasks");
        case Kind::insights:
            break;
        }
        return QStringLiteral("insights");
    }
    /** None for "" and for any text that names nothing. */
    [[nodiscard]] static std::optional<SidebarSelection> fromString(const QString &text)
    {
        if (text == QLatin1String("tasks"))
            return tasks();
        if (text == QLatin1String("insights"))
            return insights();
        if (text.startsWith(QLatin1String("note:"))) {
            const QUuid id(QStringView(text).mid(5));
            if (!id.isNull())
                return note(id);
        }
        return std::nullopt;
    }
    [[nodiscard]] static QString noteText(const QUuid &id) { return note(id).toString(); }

    friend bool operator==(const SidebarSelection &, const SidebarSelection &) = default;
};
