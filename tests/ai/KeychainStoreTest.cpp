#include "KeychainStore.h"

#include <QProcess>
#include <QTest>

// Runs against the real Secret Service (scripts/with-services starts a private, unlocked keyring).
class KeychainStoreTest : public QObject {
    Q_OBJECT

    const QString account = QStringLiteral("anthropic");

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
    void init() { QVERIFY(KeychainStore::set(std::nullopt, account)); }
    void cleanupTestCase() { (void)KeychainStore::set(std::nullopt, account); }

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
        QVERIFY(KeychainStore::set(input, account));
        QTEST(KeychainStore::get(account).value_or("<none>"), "stored");
        QVERIFY(KeychainStore::has(account));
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
            QVERIFY(KeychainStore::set(QStringLiteral("sk-old"), account));
        QVERIFY(KeychainStore::set(value, account));
        QCOMPARE(KeychainStore::get(account), std::nullopt);
        QVERIFY(!KeychainStore::has(account));
    }

    void savingAgainReplacesTheKeyInPlace()
    {
        QVERIFY(KeychainStore::set(QStringLiteral("sk-first"), account));
        QVERIFY(KeychainStore::set(QStringLiteral("sk-second"), account));
        QCOMPARE(KeychainStore::get(account), QStringLiteral("sk-second"));
        QCOMPARE(itemsInStore(account), 1);
    }

    void accountsAreSeparate()
    {
        QVERIFY(KeychainStore::set(QStringLiteral("sk-a"), account));
        QCOMPARE(KeychainStore::get(QStringLiteral("mistral")), std::nullopt);
        QVERIFY(!KeychainStore::has(QStringLiteral("mistral")));
    }
};

QTEST_GUILESS_MAIN(KeychainStoreTest)
#include "KeychainStoreTest.moc"
