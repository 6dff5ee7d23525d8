#include "KeychainStore.h"
#include "AsyncTestSupport.h"
#include "PrivateSecretService.h"

#include <QProcess>
#include <QTest>

// Runs against a real Secret Service of its own, which one case stops and starts again.
class KeychainStoreTest : public QObject {
    Q_OBJECT

    const QString account = QStringLiteral("anthropic");
    PrivateSecretService secretService;

    static bool set(const std::optional<QString> &value, const QString &account)
    {
        return runTask(KeychainStore::set(value, account)).value.value_or(false);
    }
    static std::optional<QString> get(const QString &account)
    {
        const auto outcome = runTask(KeychainStore::get(account));
        if (outcome.failed())
            qWarning() << "reading the key failed:" << outcome.errorText();
        return outcome.value.value_or(std::nullopt);
    }
    static bool has(const QString &account) { return runTask(KeychainStore::has(account)).value.value_or(false); }

    // Counts the items the secret store holds for our service and account, independently of the code under test.
    static int itemsInStore(const QString &account)
    {
        QProcess tool;
        tool.start(
            "secret-tool", { "search", "--all", "--unlock", "server", KeychainStore::service(), "user", account });
        if (!tool.waitForFinished(10000))
            return -1;
        int items = 0;
        for (const QByteArray &line : tool.readAllStandardOutput().split('\n'))
            items += line.startsWith("label = ") ? 1 : 0;
        return items;
    }

private slots:
    void initTestCase() { QVERIFY(secretService.start()); }
    void init() { QVERIFY(set(std::nullopt, account)); }
    void cleanupTestCase() { (void)set(std::nullopt, account); }

    void setTrimsAndGetReturnsTheTrimmedText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "sk-ant-123"
                               << "sk-ant-123";
        QTest::newRow("spaces and newline") << "  sk-ant-123 \n"
                                            << "sk-ant-123";
        QTest::newRow("tabs and CRLF") << "\tsk-ant-123\r\n"
                                       << "sk-ant-123";
        QTest::newRow("non-ASCII") << " clé-ünïcødé "
                                   << "clé-ünïcødé";
    }

    void setTrimsAndGetReturnsTheTrimmedText()
    {
        QFETCH(QString, input);
        QVERIFY(set(input, account));
        QTEST(get(account).value_or("<none>"), "stored");
        QVERIFY(has(account));
    }

    void emptyOrBlankValuesDelete_data()
    {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<bool>("itemExists");
        QTest::newRow("spaces, item present") << std::optional<QString>("   ") << true;
        QTest::newRow("spaces, no item") << std::optional<QString>("   ") << false;
        QTest::newRow("newlines, item present") << std::optional<QString>("\n\n") << true;
        QTest::newRow("no value, no item") << std::optional<QString>() << false;
        QTest::newRow("no value, item present") << std::optional<QString>() << true;
    }

    void emptyOrBlankValuesDelete()
    {
        QFETCH(std::optional<QString>, value);
        QFETCH(bool, itemExists);
        if (itemExists)
            QVERIFY(set(QStringLiteral("sk-old"), account));
        QVERIFY(set(value, account));
        QCOMPARE(get(account), std::nullopt);
        QVERIFY(!has(account));
    }

    void savingAgainReplacesTheKeyInPlace()
    {
        QVERIFY(set(QStringLiteral("sk-first"), account));
        QVERIFY(set(QStringLiteral("sk-second"), account));
        QCOMPARE(get(account), QStringLiteral("sk-second"));
        QCOMPARE(itemsInStore(account), 1);
    }

    void accountsAreSeparate()
    {
        QVERIFY(set(QStringLiteral("sk-a"), account));
        QCOMPARE(get(QStringLiteral("mistral")), std::nullopt);
        QVERIFY(!has(QStringLiteral("mistral")));
    }

    void unreachableKeyringIsAnErrorNotAMissingKey_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("keyring stopped") << false;
        QTest::newRow("keyring locked") << true;
    }

    void unreachableKeyringIsAnErrorNotAMissingKey()
    {
        QFETCH(bool, locked);
        // GIVEN a key saved while the keyring ran
        QVERIFY(set(QStringLiteral("sk-kept"), account));

        // WHEN the keyring goes away, or is locked with nothing to ask for its password
        QVERIFY(locked ? secretService.lockKeyring() : secretService.stopKeyring());
        const auto read = runTask(KeychainStore::get(account));
        const auto asked = runTask(KeychainStore::has(account));
        const bool removed = set(std::nullopt, account);
        if (locked)
            QVERIFY(secretService.stopKeyring());
        QVERIFY(secretService.startKeyring());

        // THEN reading says so in words for the user, and nothing claims the key is missing or gone
        QCOMPARE(read.aiErrorKind(), AIError::Kind::keyStoreUnavailable);
        QVERIFY2(read.errorText().startsWith("Couldn't read your AI key from the system keyring: ")
                && read.errorText().size() > 60,
            qPrintable(read.errorText()));
        if (locked)
            QCOMPARE(read.errorText(),
                "Couldn't read your AI key from the system keyring: the keyring that holds it is locked.");
        QCOMPARE(asked.aiErrorKind(), AIError::Kind::keyStoreUnavailable);
        QVERIFY(!removed);

        // AND once the keyring is back, the key reads as before
        QCOMPARE(get(account), QStringLiteral("sk-kept"));
        QCOMPARE(itemsInStore(account), 1);
    }
};

QTEST_GUILESS_MAIN(KeychainStoreTest)
#include "KeychainStoreTest.moc"
