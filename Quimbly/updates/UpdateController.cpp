/*
 * Runs one update check at a time, started by a single-shot timer or by the user, and reports the
 * outcome through signals. Both routes meet in one coroutine, which fetches the feed, hands it to
 * the parser and arms the timer again at the end. The time of the last check lives in QSettings,
 * so the schedule carries on after a restart.
 */
#include "UpdateController.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

namespace {
const auto lastCheckKey = QStringLiteral("updates.lastCheck");
}

UpdateController::UpdateController(const QUrl &host, const QString &currentVersion, QObject *parent)
    : QObject(parent)
    , m_feedUrl(host.resolved(QUrl(QStringLiteral("/appcast.xml"))))
    , m_currentVersion(currentVersion)
    , m_network(new QNetworkAccessManager(this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { runCheck(false); });
    scheduleNextCheck();
}

void UpdateController::setAutomaticallyChecksForUpdates(bool automatic)
{
    if (m_automatic == automatic)
        return;
    m_automatic = automatic;
    scheduleNextCheck();
    Q_EMIT automaticallyChecksForUpdatesChanged();
}

void UpdateController::setUpdateCheckInterval(int seconds)
{
    // A zero or negative interval is ignored and the old one stays in force.
    if (seconds <= 0 || seconds == m_intervalSeconds)
        return;
    m_intervalSeconds = seconds;
    scheduleNextCheck();
}

QDateTime UpdateController::lastCheck() const
{
    return QSettings().value(lastCheckKey).toDateTime();
}

void UpdateController::checkForUpdates()
{
    if (m_checking)
        return;
    runCheck(true);
}

void UpdateController::scheduleNextCheck()
{
    // Stopping first means that switching automatic checks off also cancels a pending one.
    m_timer.stop();
    if (!m_automatic)
        return;
    const auto last = lastCheck();
    qint64 dueInMs = 0;
    // With a daily interval, a check 20 hours ago leaves 4 hours to wait; one 30 hours ago gives a
    // negative span, clamped to 0 so it runs at once.
    if (last.isValid())
        dueInMs = std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(last.addSecs(m_intervalSeconds)));
    // A first launch waits a little so the check does not compete with start-up.
    m_timer.start(std::chrono::milliseconds(std::max<qint64>(dueInMs, last.isValid() ? 0 : 5000)));
}

void UpdateController::setChecking(bool checking)
{
    if (m_checking == checking)
        return;
    m_checking = checking;
    Q_EMIT canCheckForUpdatesChanged();
}

QCoro::Task<> UpdateController::runCheck(bool userInitiated)
{
    // The timer keeps running during a user's check, so it can fire in the middle of one; that
    // tick ends here, and the running check reschedules.
    if (m_checking)
        co_return;
    setChecking(true);
    // The controller may be destroyed while the request is pending, so no member may be touched
    // after the wait until this is tested.
    QPointer<UpdateController> self(this);
    QNetworkRequest request(m_feedUrl);
    request.setTransferTimeout(30000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(co_await m_network->get(request));
    if (!self)
        co_return;
    // Recorded before the result is looked at, so a failed check also waits a full interval before
    // the next automatic one.
    QSettings().setValue(lastCheckKey, QDateTime::currentDateTimeUtc());
    if (reply->error() != QNetworkReply::NoError) {
        setChecking(false);
        Q_EMIT checkFailed(tr("Couldn't check for updates: %1").arg(reply->errorString()), userInitiated);
    } else {
        QString error;
        const auto items = AppcastParser::parse(reply->readAll(), &error);
        // Cleared before the outcome is signalled, so a listener may start another check.
        setChecking(false);
        if (!items)
            Q_EMIT checkFailed(tr("The update feed could not be read: %1").arg(error), userInitiated);
        else if (const auto update = AppcastParser::newestUpdate(*items, m_currentVersion))
            Q_EMIT updateAvailable(update->displayVersion, update->downloadUrl, userInitiated);
        else
            Q_EMIT upToDate(userInitiated);
    }
    scheduleNextCheck();
}
