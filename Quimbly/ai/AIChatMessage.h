/*
 * Holds one message as a role and its text, and converts the role to and from a lower-case string.
 */
#pragma once

#include <QString>
#include <optional>

/** One turn of a conversation with a model. */
struct AIChatMessage {
    enum class Role { system, user, assistant };

    Role role = Role::user;
    QString content;

    friend bool operator==(const AIChatMessage &, const AIChatMessage &) = default;

    [[nodiscard]] static QString rawValue(Role role)
    {
        switch (role) {
        case Role::system:
            return QStringLiteral("system");
        case Role::user:
            return QStringLiteral("user");
        case Role::assistant:
            return QStringLiteral("assistant");
        }
        /* Reached only by a value outside the enumerators, such as one made by a cast. */
        return QStringLiteral("user");
    }

    /* Searches through rawValue(), so both directions share one table. The match is exact: "User"
       gives nullopt. */
    [[nodiscard]] static std::optional<Role> roleFromRawValue(const QString &raw)
    {
        for (auto role : { Role::system, Role::user, Role::assistant })
            if (rawValue(role) == raw)
                return role;
        return std::nullopt;
    }
};
