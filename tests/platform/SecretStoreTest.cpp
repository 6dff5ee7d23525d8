#include "SecretStore.h"
#include "PrivateSecretService.h"

#include <QTest>
#include <QTimer>
#include <functional>

using SecretStore::Status;

Q_DECLARE_METATYPE(Status)

namespace {

const QString service = QStringLiteral("com.zelkor.quimbly.secretstoretest");
const QString account = QStringLiteral("account");

using Operation = std::function<QCoro::Task<SecretStore::Result>()>;

QCoro::Task<SecretStore::Result> readAsResult()
{
    const auto read = co_await SecretStore::read(service, account);
    co_return SecretStore::Result { read.status, read.error };
}

Operation operation(const QString &name)
{
    if (name == QLatin1String("read"))
        return readAsResult;
    if (name == QLatin1String("write"))
        return [] { return SecretStore::write(service, account, QStringLiteral("replacement")); };
    return [] { return SecretStore::remove(service, account); };
}

} // namespace

// Runs against a Secret Service of its own, which it stops and starts again.
class SecretStoreTest : public QObject {
    Q_OBJECT

    PrivateSecretService secretService;

    static void storeTheItem()
    {
        QCOMPARE(QCoro::waitFor(SecretStore::write(service, account, QStringLiteral("kept"))).status, Status::ok);
    }

    static void operations()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("read") << "read";
        QTest::newRow("write") << "write";
        QTest::newRow("remove") << "remove";
    }

private slots:
    void initTestCase() { QVERIFY(secretService.start()); }
    void init() { storeTheItem(); }
    void cleanupTestCase() { (void)QCoro::waitFor(SecretStore::remove(service, account)); }

    void eventLoopKeepsTurningWhileTheStoreAnswers_data() { operations(); }
    void eventLoopKeepsTurningWhileTheStoreAnswers()
    {
        QFETCH(QString, name);
        // GIVEN a timer that ticks on every pass of the event loop and a queued event, as a network reply would be
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        bool insideTheCall = false;
        std::optional<bool> deliveredInsideTheCall;
        QMetaObject::invokeMethod(
            this, [&] { deliveredInsideTheCall = insideTheCall; }, Qt::QueuedConnection);

        // WHEN the operation is started
        insideTheCall = true;
        auto task = operation(name)();
        insideTheCall = false;

        // THEN the call returns at once, without turning the event loop inside it
        QCOMPARE(ticks, 0);
        QCOMPARE(deliveredInsideTheCall, std::nullopt);

        // AND the loop keeps turning until the store's answer resumes the operation
        int ticksWhenAnswered = -1;
        const auto answered = [&]() -> QCoro::Task<Status> {
            const auto result = co_await std::move(task);
            ticksWhenAnswered = ticks;
            co_return result.status;
        };
        QCOMPARE(QCoro::waitFor(answered()), Status::ok);
        QVERIFY2(ticksWhenAnswered > 0, qPrintable(QString::number(ticksWhenAnswered)));
        QCOMPARE(deliveredInsideTheCall, false);
    }

    void unreachableStoreIsAnErrorAndLosesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locked");
        for (const char *name : { "read", "write", "remove" }) {
            QTest::addRow("%s, keyring stopped", name) << name << false;
            QTest::addRow("%s, keyring locked", name) << name << true;
        }
    }
    void unreachableStoreIsAnErrorAndLosesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, locked);
        // GIVEN an item in the store (init), WHEN the Secret Service goes away or its keyring is locked
        QVERIFY(locked ? secretService.lockKeyring() : secretService.stopKeyring());
        const auto result = QCoro::waitFor(operation(name)());
        // Starting again unlocks the keyring with its password.
        if (locked)
            QVERIFY(secretService.stopKeyring());
        QVERIFY(secretService.startKeyring());

        // THEN the operation says the store is unavailable, in the store's own words, rather than "not found"
        QCOMPARE(result.status, Status::unavailable);
        QVERIFY(!result.error.isEmpty());

        // AND once the Secret Service is back, the item reads as before
        const auto read = QCoro::waitFor(SecretStore::read(service, account));
        QCOMPARE(read.status, Status::ok);
        QCOMPARE(read.data, QByteArray("kept"));
    }

    void missingItemIsNotFound()
    {
        QCOMPARE(QCoro::waitFor(SecretStore::remove(service, account)).status, Status::ok);
        const auto read = QCoro::waitFor(SecretStore::read(service, account));
        QCOMPARE(read.status, Status::notFound);
        QVERIFY(read.data.isEmpty());
        // libsecret reports removing nothing as done; either way it is not a failure.
        QVERIFY(QCoro::waitFor(SecretStore::remove(service, account)).status != Status::unavailable);
    }
};

QTEST_GUILESS_MAIN(SecretStoreTest)
#include "SecretStoreTest.moc"
