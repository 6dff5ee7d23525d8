#pragma once

#include <QMetaType>
#include <QString>

/** A library store failure the user is told about; `description()` is the text shown. */
class StoreError {
public:
    enum class Kind {
        saveFailed, ///< nothing of the save was written; the changes stay pending for the next save
        bodyUnreadable, ///< a note's transcript or dialogue could not be read; the stored copy is left alone
    };

    StoreError() = default;
    [[nodiscard]] static StoreError saveFailed(const QString &reason);
    [[nodiscard]] static StoreError bodyUnreadable(const QString &noteTitle, const QString &reason);

    [[nodiscard]] Kind kind() const { return m_kind; }
    /** What the store itself said, for the log. */
    [[nodiscard]] QString reason() const { return m_reason; }
    [[nodiscard]] QString description() const;

private:
    StoreError(Kind kind, const QString &noteTitle, const QString &reason);

    Kind m_kind = Kind::saveFailed;
    QString m_noteTitle;
    QString m_reason;
};

Q_DECLARE_METATYPE(StoreError)
