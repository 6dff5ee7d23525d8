/*
 * Joins the provider rows with the shared AI preferences. The constructor makes one row for each
 * provider, and a key change in a row leads to update(), which copies the configured providers,
 * reloads the rows and announces the result. refresh() has the preferences load first and then
 * takes the same path.
 */
#include "AISettingsModel.h"

#include "LanguageChangeWatcher.h"

#include "AIPreferences.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QVariantMap>

AISettingsModel::AISettingsModel(QObject *parent)
    : QObject(parent)
{
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this,
        &AISettingsModel::configuredChanged);
    for (const AIProvider provider : AIProviders::all) {
        auto *row = new ProviderKeyRowModel(provider, this);
        connect(row, &ProviderKeyRowModel::keysChanged, this, &AISettingsModel::update);
        m_rows << row;
    }
    update();
}

// Null when no row belongs to the provider.
ProviderKeyRowModel *AISettingsModel::row(AIProvider provider) const
{
    for (auto *row : m_rows)
        if (row->provider() == provider)
            return row;
    return nullptr;
}

QVariantList AISettingsModel::primaryOptions() const
{
    QVariantList options;
    for (const AIProvider provider : m_configured)
        options << QVariantMap { { QStringLiteral("value"), AIProviders::id(provider) },
            { QStringLiteral("title"), AIProviders::displayName(provider) } };
    return options;
}

QString AISettingsModel::activeId() const
{
    const auto active = AIPreferences::active();
    return active ? AIProviders::id(*active) : QString();
}

QString AISettingsModel::storeFailure() const
{
    const auto failure = AIPreferences::storeFailure();
    return failure ? failure->description() : QString();
}

QCoro::Task<> AISettingsModel::refresh()
{
    // The page can be closed while the load is suspended; the guard keeps the resumed coroutine
    // from touching a destroyed model.
    QPointer<AISettingsModel> self(this);
    co_await AIPreferences::load();
    if (!self)
        co_return;
    update();
}

// An unknown id, or a provider without a key, leaves the setting untouched.
void AISettingsModel::choosePrimary(const QString &providerId)
{
    const auto provider = AIProviders::fromRawValue(providerId);
    if (!provider || !m_configured.contains(*provider))
        return;
    QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"))
        .setValue(AIPreferences::primaryProviderKey(), providerId);
    update();
}

void AISettingsModel::update()
{
    // Must come first, since showsPrimaryPicker() counts this list. With one configured provider
    // the count is 1, so no row is marked primary even though activeId() may name it.
    m_configured = AIPreferences::configured();
    const QString active = activeId();
    for (auto *row : m_rows) {
        row->load();
        row->setPrimary(showsPrimaryPicker() && row->providerId() == active);
    }
    Q_EMIT configuredChanged();
}
