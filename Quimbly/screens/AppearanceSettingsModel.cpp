/*
 * Offers the interface languages to QML and keeps the chosen one in the settings. The choice is
 * read from the settings at each call instead of being cached here.
 */
#include "AppearanceSettingsModel.h"

#include "AppLanguage.h"
#include "LanguageChangeWatcher.h"

#include <QSettings>
#include <QVariantMap>

AppearanceSettingsModel::AppearanceSettingsModel(QObject *parent)
    : QObject(parent)
{
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this,
        &AppearanceSettingsModel::languagesChanged);
}

QVariantList AppearanceSettingsModel::languages() const
{
    QVariantList list;
    for (const AppLanguage language : AppLanguages::all)
        list << QVariantMap { { QStringLiteral("value"), AppLanguages::rawValue(language) },
            { QStringLiteral("title"), AppLanguages::title(language) } };
    return list;
}

QString AppearanceSettingsModel::languageId() const
{
    return AppLanguages::rawValue(
        AppLanguages::fromRawValue(QSettings().value(QLatin1String(AppLanguages::settingsKey)).toString()));
}

void AppearanceSettingsModel::setLanguageId(const QString &id)
{
    // The round trip detects unknown ids: "klingon" reads as system and comes back as "system",
    // which differs from the input, so nothing is stored. Choosing the current language again is
    // ignored too and sends no signal.
    const QString known = AppLanguages::rawValue(AppLanguages::fromRawValue(id));
    if (known != id || known == languageId())
        return;
    QSettings().setValue(QLatin1String(AppLanguages::settingsKey), known);
    Q_EMIT languageIdChanged();
}
