#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include "AppcastParser.h"

class QNetworkAccessManager;

/**
 * Checks the appcast feed for a newer release: automatically once a day (the last check is
 * remembered across launches) and on demand through "Check for Updates…".
 */
class UpdateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(bool automaticallyChecksForUpdates READ automaticallyChecksForUpdates WRITE
            setAutomaticallyChecksForUpdates NOTIFY automaticallyChecksForUpdatesChanged)
public:
    static constexpr int defaultCheckIntervalSeconds = 86400;

    /** Starts the updater at once: the automatic schedule runs from construction. */
    explicit UpdateController(const QUrl &host, const QString &currentVersion, QObject *parent = nullptr);

    /** The feed address: the host's "/appcast.xml". */
    [[nodiscard]] QUrl feedUrl() const { return m_feedUrl; }
    [[nodiscard]] bool canCheckForUpdates() const { return !m_checking; }
    [[nodiscard]] bool automaticallyChecksForUpdates() const { return m_automatic; }
    void setAutomaticallyChecksForUpdates(bool automatic);
    [[nodiscard]] int updateCheckInterval() const { return m_intervalSeconds; }
    void setUpdateCheckInterval(int seconds);
    [[nodiscard]] QDateTime lastCheck() const;

    /** A check asked for by the user; its outcome is reported through the signals below. */
    Q_INVOKABLE void checkForUpdates();

Q_SIGNALS:
    void canCheckForUpdatesChanged();
    void automaticallyChecksForUpdatesChanged();
    /** A newer release exists. userInitiated tells whether the user asked for this check. */
    void updateAvailable(const QString &version, const QUrl &downloadUrl, bool userInitiated);
    void upToDate(bool userInitiated);
    void checkFailed(const QString &message, bool userInitiated);

private:
    QCoro::Task<> runCheck(bool userInitiated);
    void scheduleNextCheck();
    void setChecking(bool checking);

    QUrl m_feedUrl;
    QString m_currentVersion;
    QNetworkAccessManager *m_network;
    QTimer m_timer;
    bool m_automatic = true;
    bool m_checking = false;
    int m_intervalSeconds = defaultCheckIntervalSeconds;
};
