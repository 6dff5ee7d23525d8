#include "AboutSettingsModel.h"

AboutSettingsModel::AboutSettingsModel(QObject *parent)
    : QObject(parent)
{
}

QString AboutSettingsModel::versionText(const QVariant &shortVersion, const QVariant &buildNumber)
{
    const auto isText = [](const QVariant &value) { return value.typeId() == QMetaType::QString; };
    const QString version
        = isText(shortVersion) && !shortVersion.toString().isEmpty() ? shortVersion.toString() : QStringLiteral("—");
    QString text = QStringLiteral("v") + version;
    if (isText(buildNumber) && !buildNumber.toString().isEmpty())
        text += QStringLiteral(" (") + buildNumber.toString() + QLatin1Char(')');
    return text;
}

QString AboutSettingsModel::versionText() const
{
    return versionText(QStringLiteral(QUIMBLY_SHORT_VERSION), QStringLiteral(QUIMBLY_BUILD_NUMBER));
}

QString AboutSettingsModel::supportAddress() const
{
    return QStringLiteral(QUIMBLY_SUPPORT_EMAIL);
}

QUrl AboutSettingsModel::supportUrl() const
{
    const QString address = supportAddress();
    return address.isEmpty() ? QUrl() : QUrl(QStringLiteral("mailto:") + address);
}

QString AboutSettingsModel::builtWith() const
{
    return QStringLiteral("whisper.cpp · ") + QStringLiteral(QUIMBLY_DIARIZATION_ENGINE);
}
