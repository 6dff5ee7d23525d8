#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

/** A failed AI request; `description()` is the text shown to the user. */
class AIError : public std::exception {
public:
    enum class Kind {
        http, ///< the provider answered with a status outside 200-299
        transport, ///< the transfer itself failed (unreachable, time-out, TLS)
        missingKey,
        invalidResponse,
        emptyCompletion,
        keyStoreUnavailable, ///< the system keyring could not be read (not running, locked, or refusing)
        interrupted, ///< a streamed answer ended before the provider's end marker
        streamFailed, ///< the provider reported an error inside a streamed answer
    };

    [[nodiscard]] static AIError http(int status, const QString &message);
    [[nodiscard]] static AIError transport(const QString &description);
    [[nodiscard]] static AIError missingKey();
    [[nodiscard]] static AIError invalidResponse();
    [[nodiscard]] static AIError emptyCompletion();
    /** `detail` is the keyring's own description of what went wrong; it never holds a key. */
    [[nodiscard]] static AIError keyStoreUnavailable(const QString &detail);
    /** The transfer's time-out, worded for the user (the network layer only says it was cancelled). */
    [[nodiscard]] static AIError timedOut();
    [[nodiscard]] static AIError interrupted();
    [[nodiscard]] static AIError streamFailed(const QString &message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    /** The HTTP status for `http`, else 0. */
    [[nodiscard]] int status() const { return m_status; }
    /**
     * The message extracted from the error body (`http`), the transfer's description (`transport`) or the
     * keyring's (`keyStoreUnavailable`) or the error event's message (`streamFailed`).
     */
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString description() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    AIError(Kind kind, int status, const QString &message);

    Kind m_kind;
    int m_status = 0;
    QString m_message;
    QByteArray m_what;
};

/** A provider's answer that does not have the shape of its reply record; says which field is wrong. */
class AIDecodingError : public std::exception {
public:
    explicit AIDecodingError(const QString &description);

    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};
