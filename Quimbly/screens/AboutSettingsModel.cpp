/*
 * Shows build details and turns the update controller's signals into a status text and a download
 * link. checkForUpdates() sets a waiting text and starts the check; the controller's later signal
 * replaces that text through setUpdateStatus(), which notifies QML.
 */
#include "AboutSettingsModel.h"

#include "AppServices.h"
#include "UpdateController.h"

#include <QCoreApplication>

AboutSettingsModel::AboutSettingsModel(QObject *parent)
    : QObject(parent)
{
    setUpdateController(AppServices::instance()->updateController());
}

// Can be called again to swap controllers, or with null to have none. The old controller's
// connections are dropped first, lambdas included because they use this model as their context, so
// its late answers no longer change the status.
void AboutSettingsModel::setUpdateController(UpdateController *controller)
{
    if (m_updates)
        disconnect(m_updates, nullptr, this, nullptr);
    m_updates = controller;
    if (m_updates) {
        connect(m_updates, &UpdateController::canCheckForUpdatesChanged, this, &AboutSettingsModel::updatesChanged);
        // Only the checks the user asked for answer here; the daily check stays quiet.
        connect(m_updates, &UpdateController::updateAvailable, this,
            [this](const QString &version, const QUrl &url, bool userInitiated) {
                if (userInitiated)
                    setUpdateStatus(
                        QCoreApplication::translate("AboutSettings", "Version %1 is available.").arg(version), url);
            });
        connect(m_updates, &UpdateController::upToDate, this, [this](bool userInitiated) {
            if (userInitiated)
                setUpdateStatus(QCoreApplication::translate("AboutSettings", "Quimbly is up to date."));
        });
        connect(m_updates, &UpdateController::checkFailed, this, [this](const QString &message, bool userInitiated) {
            if (userInitiated)
                setUpdateStatus(message);
        });
    }
    Q_EMIT updatesChanged();
}

// The pointer is guarded and turns null if the controller is destroyed, in which case checking is
// simply not available.
bool AboutSettingsModel::canCheckForUpdates() const
{
    return m_updates && m_updates->canCheckForUpdates();
}

void AboutSettingsModel::checkForUpdates()
{
    if (!canCheckForUpdates())
        return;
    // Set before the check starts, so that an answer arriving during the call is not overwritten
    // by the waiting text.
    setUpdateStatus(QCoreApplication::translate("AboutSettings", "Checking…"));
    m_updates->checkForUpdates();
}

// The link is replaced together with the text. A status passed without a link clears the one from
// an earlier check.
void AboutSettingsModel::setUpdateStatus(const QString &status, const QUrl &downloadUrl)
{
    m_updateStatus = status;
    m_downloadUrl = downloadUrl;
    Q_EMIT updatesChanged();
}

// Texts "1.2" and "34" give "v1.2 (34)"; two missing values give "v—".
QString AboutSettingsModel::versionText(const QVariant &shortVersion, const QVariant &buildNumber)
{
    // Only real strings count: a build number held as the integer 34 is left out, although it
    // could be converted.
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
