#include "ProviderKeyRowModel.h"

#include "LanguageChangeWatcher.h"

#include "AIPreferences.h"
#include "AIUsageStore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>

ProviderKeyRowModel::ProviderKeyRowModel(AIProvider provider, QObject *parent)
    : QObject(parent)
    , m_provider(provider)
{
    auto *watcher = new LanguageChangeWatcher(this);
    connect(watcher, &LanguageChangeWatcher::languageChanged, this, &ProviderKeyRowModel::languageChanged);
    connect(watcher, &LanguageChangeWatcher::languageChanged, this, &ProviderKeyRowModel::buttonTitleChanged);
    connect(watcher, &LanguageChangeWatcher::languageChanged, this, &ProviderKeyRowModel::tokensChanged);
    m_savedFlash.setSingleShot(true);
    m_savedFlash.setInterval(savedFlashMilliseconds);
    connect(&m_savedFlash, &QTimer::timeout, this, [this] { setJustSaved(false); });
}

QString ProviderKeyRowModel::providerId() const
{
    return AIProviders::id(m_provider);
}

QString ProviderKeyRowModel::displayName() const
{
    return AIProviders::displayName(m_provider);
}

QString ProviderKeyRowModel::tagline() const
{
    return AIProviders::tagline(m_provider);
}

QString ProviderKeyRowModel::placeholder() const
{
    switch (m_provider) {
    case AIProvider::anthropic:
        return QStringLiteral("sk-ant-…");
    case AIProvider::openai:
        return QStringLiteral("sk-…");
    case AIProvider::google:
        return QStringLiteral("AIza…");
    case AIProvider::xai:
        return QStringLiteral("xai-…");
    case AIProvider::mistral:
        break;
    }
    return QStringLiteral("…");
}

void ProviderKeyRowModel::setPrimary(bool primary)
{
    if (m_isPrimary == primary)
        return;
    m_isPrimary = primary;
    Q_EMIT isPrimaryChanged();
}

QString ProviderKeyRowModel::buttonTitle() const
{
    if (m_justSaved)
        return QCoreApplication::translate("AISettings", "Saved");
    return m_hasKey ? QCoreApplication::translate("AISettings", "Update")
                    : QCoreApplication::translate("AISettings", "Save");
}

QString ProviderKeyRowModel::tokensText() const
{
    // A plain integer: totals are read as counts, not as amounts in the user's number format.
    return QCoreApplication::translate("AISettings", "%1 tokens used").arg(QString::number(m_tokens));
}

QString ProviderKeyRowModel::menuAccessibilityLabel() const
{
    return QCoreApplication::translate("AISettings", "%1 key options").arg(displayName());
}

void ProviderKeyRowModel::load()
{
    setHasKey(AIPreferences::hasKey(m_provider));
    const qint64 tokens = AIUsageStore::total(m_provider);
    if (tokens != m_tokens) {
        m_tokens = tokens;
        Q_EMIT tokensChanged();
    }
}

QCoro::Task<> ProviderKeyRowModel::save(QString typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty() || m_busy)
        co_return;
    QPointer<ProviderKeyRowModel> self(this);
    setBusy(true);
    const bool stored = co_await AIPreferences::setKey(m_provider, trimmed);
    if (!self)
        co_return;
    setBusy(false);
    // A refused write leaves what the keyring held, shows no flash and says why.
    setHasKey(AIPreferences::hasKey(m_provider));
    setFailure(stored
            ? QString()
            : QCoreApplication::translate("AISettings", "The keyring did not accept the key. Is it unlocked?"));
    Q_EMIT keysChanged();
    if (stored && m_hasKey) {
        setJustSaved(true);
        m_savedFlash.start();
    }
}

QCoro::Task<> ProviderKeyRowModel::remove()
{
    if (m_busy)
        co_return;
    QPointer<ProviderKeyRowModel> self(this);
    setBusy(true);
    const bool removed = co_await AIPreferences::setKey(m_provider, std::nullopt);
    if (!self)
        co_return;
    setBusy(false);
    setHasKey(AIPreferences::hasKey(m_provider));
    setFailure(removed
            ? QString()
            : QCoreApplication::translate("AISettings", "The keyring did not remove the key. Is it unlocked?"));
    m_savedFlash.stop();
    setJustSaved(false);
    Q_EMIT keysChanged();
}

void ProviderKeyRowModel::openConsole() const
{
    QDesktopServices::openUrl(AIProviders::consoleURL(m_provider));
}

void ProviderKeyRowModel::setHasKey(bool hasKey)
{
    if (m_hasKey == hasKey)
        return;
    m_hasKey = hasKey;
    Q_EMIT hasKeyChanged();
    Q_EMIT buttonTitleChanged();
}

void ProviderKeyRowModel::setJustSaved(bool justSaved)
{
    if (m_justSaved == justSaved)
        return;
    m_justSaved = justSaved;
    Q_EMIT justSavedChanged();
    Q_EMIT buttonTitleChanged();
}

void ProviderKeyRowModel::setFailure(const QString &failure)
{
    if (m_failure == failure)
        return;
    m_failure = failure;
    Q_EMIT failureChanged();
}

void ProviderKeyRowModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT isBusyChanged();
}
