/*
 * Builds the exceptions for failed AI calls and words them for the user. Each factory fills in
 * only what its kind needs, and description() picks the text from the kind, with the provider's or
 * system's own message where there is one.
 */
#include "AIError.h"

#include <QCoreApplication>

AIError::AIError(Kind kind, int status, const QString &message)
    : m_kind(kind)
    , m_status(status)
    , m_message(message)
{
    // Has to run after the members are set, because description() reads them. Keeping the bytes
    // lets what() return a pointer that stays valid as long as the exception; they stay in the
    // language of this moment, while description() translates its fixed texts anew on each call.
    m_what = description().toUtf8();
}

AIError AIError::http(int status, const QString &message)
{
    return AIError(Kind::http, status, message);
}
AIError AIError::transport(const QString &description)
{
    return AIError(Kind::transport, 0, description);
}
AIError AIError::missingKey()
{
    return AIError(Kind::missingKey, 0, {});
}
AIError AIError::invalidResponse()
{
    return AIError(Kind::invalidResponse, 0, {});
}
AIError AIError::emptyCompletion()
{
    return AIError(Kind::emptyCompletion, 0, {});
}
AIError AIError::keyStoreUnavailable(const QString &detail)
{
    return AIError(Kind::keyStoreUnavailable, 0, detail);
}
// Shares Kind::transport, so kind() does not tell a time-out from other transfer failures; only
// the text does.
AIError AIError::timedOut()
{
    return AIError(Kind::transport, 0, QCoreApplication::translate("AIError", "The AI service didn't answer in time."));
}
AIError AIError::interrupted()
{
    return AIError(Kind::interrupted, 0, {});
}
AIError AIError::streamFailed(const QString &message)
{
    return AIError(Kind::streamFailed, 0, message);
}

QString AIError::description() const
{
    switch (m_kind) {
    case Kind::http:
        // http(429, "quota") reads "AI: quota", while http(429, "") falls back to "AI request
        // failed (HTTP 429)."
        if (!m_message.isEmpty())
            return QCoreApplication::translate("AIError", "AI: %1").arg(m_message);
        return QCoreApplication::translate("AIError", "AI request failed (HTTP %1).").arg(m_status);
    case Kind::transport:
        return m_message;
    case Kind::missingKey:
        return QCoreApplication::translate("AIError", "No AI key configured. Add one in Settings › AI.");
    case Kind::invalidResponse:
        return QCoreApplication::translate("AIError", "The AI service returned an unexpected response.");
    case Kind::emptyCompletion:
        return QCoreApplication::translate("AIError", "The AI returned an empty answer.");
    case Kind::keyStoreUnavailable:
        if (m_message.isEmpty())
            return QCoreApplication::translate("AIError", "Couldn't read your AI key from the system keyring.");
        return QCoreApplication::translate("AIError", "Couldn't read your AI key from the system keyring: %1")
            .arg(m_message);
    case Kind::interrupted:
        return QCoreApplication::translate("AIError", "The AI's answer was cut off before it was complete.");
    case Kind::streamFailed:
        if (!m_message.isEmpty())
            return QCoreApplication::translate("AIError", "AI: %1").arg(m_message);
        return QCoreApplication::translate("AIError", "The AI service stopped the answer with an error.");
    }
    return {};
}

// The UTF-8 copy is a member because what() must not point into a temporary.
AIDecodingError::AIDecodingError(const QString &description)
    : m_description(description)
    , m_what(description.toUtf8())
{
}
