/*
 * Builds the two kinds of store failure through named factories and picks the translated sentence
 * for each; only bodyUnreadable carries a note title.
 */
#include "StoreError.h"

#include <QCoreApplication>

StoreError::StoreError(Kind kind, const QString &noteTitle, const QString &reason)
    : m_kind(kind)
    , m_noteTitle(noteTitle)
    , m_reason(reason)
{
}

StoreError StoreError::saveFailed(const QString &reason)
{
    return { Kind::saveFailed, {}, reason };
}

StoreError StoreError::bodyUnreadable(const QString &noteTitle, const QString &reason)
{
    return { Kind::bodyUnreadable, noteTitle, reason };
}

QString StoreError::description() const
{
    switch (m_kind) {
    case Kind::saveFailed:
        return QCoreApplication::translate(
            "StoreError", "Your changes couldn't be saved (%1). They are kept and saved with the next change.")
            .arg(m_reason);
    case Kind::bodyUnreadable:
        break;
    }
    // Both values go into one arg() call, so a title that itself contains "%2" is not filled in
    // with the reason.
    return QCoreApplication::translate(
        "StoreError", "The transcript of “%1” couldn't be read (%2). It stays in the library as stored.")
        .arg(m_noteTitle, m_reason);
}
