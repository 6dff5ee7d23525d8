#pragma once

#include "AIProvider.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

/**
 * One provider's key row on the AI settings page: whether a key is stored, the button's title, the token total and
 * the short "Saved" flash after a save. Keys go to the secret store only through AIPreferences, so the rest of the
 * app learns at once which providers have one. The typed key is never kept here beyond the save that stores it.
 */
class ProviderKeyRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AISettingsModel")
    Q_PROPERTY(QString providerId READ providerId CONSTANT)
    Q_PROPERTY(QString displayName READ displayName NOTIFY languageChanged)
    Q_PROPERTY(QString tagline READ tagline NOTIFY languageChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY languageChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY hasKeyChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY isPrimaryChanged)
    Q_PROPERTY(bool justSaved READ justSaved NOTIFY justSavedChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY buttonTitleChanged)
    Q_PROPERTY(QString tokensText READ tokensText NOTIFY tokensChanged)
    Q_PROPERTY(QString menuAccessibilityLabel READ menuAccessibilityLabel NOTIFY languageChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
public:
    /** How long the button reads "Saved" after a save. */
    static constexpr int savedFlashMilliseconds = 1500;

    explicit ProviderKeyRowModel(AIProvider provider, QObject *parent = nullptr);

    [[nodiscard]] AIProvider provider() const { return m_provider; }
    [[nodiscard]] QString providerId() const;
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString tagline() const;
    /** The start every key of the provider shares, as a hint; Mistral's keys share none. */
    [[nodiscard]] QString placeholder() const;
    [[nodiscard]] bool hasKey() const { return m_hasKey; }
    [[nodiscard]] bool isPrimary() const { return m_isPrimary; }
    void setPrimary(bool primary);
    [[nodiscard]] bool justSaved() const { return m_justSaved; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] QString buttonTitle() const;
    [[nodiscard]] QString tokensText() const;
    [[nodiscard]] QString menuAccessibilityLabel() const;
    /** Why the last save or removal did not reach the keyring; empty once one succeeds. */
    [[nodiscard]] QString failure() const { return m_failure; }

    /** Reads what is known of the key and the token total afresh. */
    Q_INVOKABLE void load();
    /** Stores the typed key trimmed; a key of only white space is ignored. Resolves once the store answered. */
    QCoro::Task<> save(QString typed);
    Q_INVOKABLE void saveKey(const QString &typed) { save(typed); }
    /** Removes the stored key; a key that is already gone is no failure. */
    QCoro::Task<> remove();
    Q_INVOKABLE void removeKey() { remove(); }
    Q_INVOKABLE void openConsole() const;

Q_SIGNALS:
    void hasKeyChanged();
    void isPrimaryChanged();
    void justSavedChanged();
    void isBusyChanged();
    void buttonTitleChanged();
    void tokensChanged();
    void failureChanged();
    /** The interface language changed: the provider's texts are read again. */
    void languageChanged();
    /** A key was stored or removed: the page works out again which providers have one. */
    void keysChanged();

private:
    void setHasKey(bool hasKey);
    void setJustSaved(bool justSaved);
    void setBusy(bool busy);
    void setFailure(const QString &failure);

    AIProvider m_provider;
    bool m_hasKey = false;
    bool m_isPrimary = false;
    bool m_justSaved = false;
    bool m_busy = false;
    qint64 m_tokens = 0;
    QString m_failure;
    QTimer m_savedFlash;
};
