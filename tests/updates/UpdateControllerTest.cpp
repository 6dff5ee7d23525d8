/*
 * Tests appcast parsing and version comparison directly, and UpdateController against a small HTTP
 * server on the loopback address. A test sets the status, body or delay on FeedServer, points a
 * controller at its URL and waits for the signal that ends the check, while paths shows which
 * requests arrived. Controllers read their last check time from QSettings, so initTestCase
 * redirects the settings to a temporary folder and init empties them before each test.
 */
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "AppcastParser.h"
#include "UpdateController.h"

namespace {
// The newest release comes second, and as plain text "1.10.0" sorts before "1.2.0", so neither
// taking the first item nor comparing strings would find it. The items also differ in form: one
// has its version in enclosure attributes, the other in an element of its own.
const QByteArray feed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:app="https://quimbly.app/xml-namespaces/appcast">
  <channel>
    <title>Quimbly</title>
    <item>
      <title>Version 1.2</title>
      <app:releaseNotesLink>https://example.org/notes/1.2</app:releaseNotesLink>
      <enclosure url="https://example.org/Quimbly-1.2.tar.gz" app:version="1.2.0" app:shortVersionString="1.2" length="1" type="application/octet-stream"/>
    </item>
    <item>
      <title>Version 1.10</title>
      <app:version>1.10.0</app:version>
      <enclosure url="https://example.org/Quimbly-1.10.tar.gz" length="1" type="application/octet-stream"/>
    </item>
  </channel>
</rss>)";

/** Answers every request with one canned HTTP response, optionally after a delay. */
class FeedServer : public QTcpServer {
public:
    QByteArray body = feed;
    int status = 200;
    int delayMs = 0;
    // Request paths in order of arrival, which lets a test prove that a check sent one request or
    // none.
    QStringList paths;

    FeedServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (auto *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const auto request = socket->readAll();
                    // The request line reads "GET /appcast.xml HTTP/1.1", so the part at index 1
                    // after splitting on spaces is the path.
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    // With the socket as context object, a delayed reply is dropped if the socket
                    // is destroyed first. Status and body are read when the timer fires, not when
                    // the request arrives.
                    QTimer::singleShot(delayMs, socket, [this, socket] {
                        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
                            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                        socket->disconnectFromHost();
                    });
                });
            }
        });
        // Without a port argument the system picks a free one, so url() is meaningful only after
        // this call.
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort())); }
};
}

class UpdateControllerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir settingsDir;

private Q_SLOTS:
    void initTestCase()
    {
        // Has to happen before the first QSettings object is created. The default format must
        // match the one given to setPath, or QSettings() would still open the user's real
        // settings.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    void init() { QSettings().clear(); }

    void parsesFeeds()
    {
        QString error;
        const auto items = AppcastParser::parse(feed, &error);
        QVERIFY2(items, qPrintable(error));
        QCOMPARE(items->size(), 2);
        QCOMPARE(items->at(0).version, QStringLiteral("1.2.0"));
        QCOMPARE(items->at(0).displayVersion, QStringLiteral("1.2"));
        QCOMPARE(items->at(0).downloadUrl, QUrl("https://example.org/Quimbly-1.2.tar.gz"));
        QCOMPARE(items->at(1).version, QStringLiteral("1.10.0"));
        // Two kinds of bad input: well-formed markup that is not a feed, and a feed that breaks
        // off before its tags are closed.
        QVERIFY(!AppcastParser::parse("<html><body>not a feed</body></html>"));
        QVERIFY(!AppcastParser::parse("<rss><channel><item>"));
    }

    void comparesVersionsNumerically_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("1.10 after 1.9") << "1.10"
                                        << "1.9" << 1;
        QTest::newRow("missing parts are zero") << "1.0"
                                                << "1" << 0;
        QTest::newRow("older") << "0.9.9"
                               << "1.0" << -1;
    }
    void comparesVersionsNumerically()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // An exact comparison, so compareVersions has to return -1, 0 or 1 and not just a value
        // with the right sign. For 1.10 and 1.9 the second parts compare as 10 > 9, giving 1.
        QCOMPARE(AppcastParser::compareVersions(a, b), order);
    }

    void userCheckFindsTheNewestRelease()
    {
        FeedServer server;
        // The delay keeps the first check open long enough for the second call to arrive while it
        // is still running.
        server.delayMs = 200;
        UpdateController controller(server.url(), QStringLiteral("1.9"));
        // Turned off so that no automatic check adds a request or a signal to the counts below.
        controller.setAutomaticallyChecksForUpdates(false);
        QCOMPARE(controller.feedUrl().path(), QStringLiteral("/appcast.xml"));
        QVERIFY(controller.canCheckForUpdates());
        QSignalSpy canCheck(&controller, &UpdateController::canCheckForUpdatesChanged);
        QSignalSpy available(&controller, &UpdateController::updateAvailable);
        controller.checkForUpdates();
        QVERIFY(!controller.canCheckForUpdates());
        controller.checkForUpdates(); // ignored while a check runs
        QVERIFY(available.wait(5000));
        QVERIFY(controller.canCheckForUpdates());
        // Two changes: to false when the check starts and back to true when it ends. The ignored
        // second call must not add another.
        QCOMPARE(canCheck.count(), 2);
        QCOMPARE(server.paths, QStringList { "/appcast.xml" });
        QCOMPARE(available.first().at(0).toString(), QStringLiteral("1.10.0"));
        // The third argument is true for a check the user asked for; the automatic check below
        // expects false from upToDate.
        QCOMPARE(available.first().at(2).toBool(), true);
        QVERIFY(controller.lastCheck().isValid());
    }

    void reportsUpToDateAndFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("currentVersion");
        QTest::addColumn<bool>("fails");
        // The running version "1.10" equals the feed's "1.10.0", since a missing part counts as
        // zero, so no update is offered.
        QTest::newRow("up to date") << 200 << feed << "1.10" << false;
        QTest::newRow("server error") << 500 << QByteArray("oops") << "1.0" << true;
        QTest::newRow("not a feed") << 200 << QByteArray("<html/>") << "1.0" << true;
    }
    void reportsUpToDateAndFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, currentVersion);
        QFETCH(bool, fails);
        FeedServer server;
        server.status = status;
        server.body = body;
        UpdateController controller(server.url(), currentVersion);
        controller.setAutomaticallyChecksForUpdates(false);
        QSignalSpy upToDate(&controller, &UpdateController::upToDate);
        QSignalSpy failed(&controller, &UpdateController::checkFailed);
        controller.checkForUpdates();
        // Waits for whichever signal comes first, so a wrong outcome fails at the next comparison
        // instead of running into the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(upToDate.count() + failed.count(), 1, 5000);
        QCOMPARE(failed.count(), fails ? 1 : 0);
        if (fails)
            QVERIFY(!failed.first().first().toString().isEmpty());
        QVERIFY(controller.canCheckForUpdates());
    }

    void automaticCheckRunsWhenADayHasPassed()
    {
        FeedServer server;
        // One second more than the interval of 86400, and stored before the controller exists so
        // that it finds the check overdue.
        QSettings().setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc().addSecs(-86401));
        // Version 999 is above everything in the feed, so the check must end in upToDate.
        UpdateController controller(server.url(), QStringLiteral("999"));
        QCOMPARE(controller.updateCheckInterval(), 86400);
        QVERIFY(controller.automaticallyChecksForUpdates());
        // Attaching the spy after construction is early enough, because the reply can only arrive
        // once the event loop runs inside wait().
        QSignalSpy upToDate(&controller, &UpdateController::upToDate);
        QVERIFY(upToDate.wait(5000));
        QCOMPARE(upToDate.first().first().toBool(), false);
    }

    void noAutomaticCheckWithinTheDay()
    {
        FeedServer server;
        // An hour is well below the 86400 second interval, so no check is due.
        QSettings().setValue(QStringLiteral("updates.lastCheck"), QDateTime::currentDateTimeUtc().addSecs(-3600));
        UpdateController controller(server.url(), QStringLiteral("999"));
        // Gives a wrongly started request time to reach the server, which also needs the event
        // loop to record it.
        QTest::qWait(300);
        QVERIFY(server.paths.isEmpty());
    }
};

QTEST_GUILESS_MAIN(UpdateControllerTest)
#include "UpdateControllerTest.moc"
