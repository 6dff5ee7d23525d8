/*
 * Presents a speech model manager's download as texts and numbers without keeping any progress of
 * its own: the getters ask the manager at the moment they are read. One changed signal serves all
 * the properties, so a progress step, a replaced or destroyed manager and a new interface language
 * each make the screen read everything again. Without a manager the numbers are 0 and nothing
 * counts as downloading.
 */
#include "ModelDownloadModel.h"

#include "LanguageChangeWatcher.h"

#include "SpeechModelManager.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

ModelDownloadModel::ModelDownloadModel(QObject *parent)
    : QObject(parent)
{
    connect(
        new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this, &ModelDownloadModel::changed);
}

void ModelDownloadModel::setManager(SpeechModelManager *manager)
{
    if (m_manager == manager)
        return;
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_manager = manager;
    if (manager) {
        // A QPointer is already null when destroyed is emitted, so a read triggered by that signal
        // answers as if no manager were set.
        m_connections = {
            connect(manager, &SpeechModelManager::isDownloadingChanged, this, &ModelDownloadModel::changed),
            connect(manager, &SpeechModelManager::downloadProgressChanged, this, &ModelDownloadModel::changed),
            connect(manager, &QObject::destroyed, this, &ModelDownloadModel::changed),
        };
    }
    Q_EMIT changed();
}

bool ModelDownloadModel::isDownloading() const
{
    return m_manager && m_manager->isDownloading();
}

double ModelDownloadModel::fraction() const
{
    return m_manager ? std::clamp(m_manager->downloadProgress(), 0.0, 1.0) : 0.0;
}

qint64 ModelDownloadModel::totalBytes() const
{
    return m_manager ? m_manager->knownModel().size : 0;
}

qint64 ModelDownloadModel::receivedBytes() const
{
    // Derived, not counted: a fraction of 0.25 of 488,000,000 bytes gives 122,000,000, shown as
    // "122.0 MB".
    return std::llround(fraction() * double(totalBytes()));
}

QString ModelDownloadModel::title() const
{
    return isVerifying() ? tr("Checking the speech model…") : tr("Downloading the speech model…");
}

QString ModelDownloadModel::message() const
{
    return tr("Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon "
              "as it is ready.")
        .arg(sizeText(totalBytes()));
}

QString ModelDownloadModel::progressText() const
{
    return tr("%1 of %2").arg(sizeText(receivedBytes()), sizeText(totalBytes()));
}

QString ModelDownloadModel::percentText() const
{
    // 0.996 gives 99.6 and shows as "99%", where rounding would already claim 100%.
    return tr("%1%").arg(int(std::floor(fraction() * 100.0)));
}

QString ModelDownloadModel::sizeText(qint64 bytes)
{
    return tr("%1 MB").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(double(bytes) / 1e6, 'f', 1));
}

void ModelDownloadModel::cancel()
{
    if (m_manager && m_manager->isDownloading())
        m_manager->cancel();
}
