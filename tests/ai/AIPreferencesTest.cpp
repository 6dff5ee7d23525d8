/*
 * Checks how provider choice, keys, model names and token totals behave when they are read back
 * through AIPreferences and AIUsageStore. Keys go through asynchronous tasks that runTask drives
 * to completion, while the other values are plain settings entries. Settings are cleared before
 * every test function and data row, but keys stay in the keyring, so tests that depend on keys
 * first set the whole key state with storeKeys. The key tests then compare what the preferences
 * keep in memory with what a fresh load finds.
 */
#include "AIPreferences.h"
#include "AIUsageStore.h"
#include "AsyncTestSupport.h"
#include "KeychainStore.h"
#include "PrivateSecretService.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Keys live in a real Secret Service of the test's own, settings in an isolated config folder.
class AIPreferencesTest : public QObject {
    Q_OBJECT

    PrivateSecretService secretService;

    // Returns a new object on each call, opened under the same two names that init() clears, so
    // the tests and the cleanup work on the same entries.
    static QSettings settings() { return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly")); }

    // Visits every provider, not just the listed ones: a listed id gets "key-" plus the id, and
    // the others are passed nullopt to remove their key. storeKeys({ "openai" }) therefore leaves
    // key-openai alone in place, whatever an earlier test stored. A failing QVERIFY returns from
    // this helper only, so the calling test carries on although it is already marked as failed.
    static void storeKeys(const QStringList &raws)
    {
        for (auto provider : AIProviders::all) {
            const QString raw = AIProviders::id(provider);
            QVERIFY(runTask(AIPreferences::setKey(
                                provider, raws.contains(raw) ? std::optional<QString>("key-" + raw) : std::nullopt))
                        .value.value_or(false));
        }
    }

    // Keeps the order that configured() gives, so comparisons against this list check order as
    // well as membership.
    static QStringList configuredIds()
    {
        QStringList ids;
        for (auto provider : AIPreferences::configured())
            ids << AIProviders::id(provider);
        return ids;
    }

    // Changes the keyring behind the preferences' back, as another program would.
    static void storeKeyElsewhere(const QString &raw, const std::optional<QString> &value)
    {
        QVERIFY(runTask(KeychainStore::set(value, raw)).value.value_or(false));
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this function ahead of the first init(), so test mode is already on when
        // settings are first cleared.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(secretService.start());
    }
    // Runs before each data row too, so a primary provider or model stored by one row can't reach
    // the next.
    void init() { QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly")).clear(); }
    void cleanupTestCase() { storeKeys({}); }

    void activeProvider_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QStringList>("configured");
        QTest::addColumn<QString>("active");

        QTest::newRow("no keys") << QStringList() << "openai" << QStringList() << "";
        QTest::newRow("primary with key") << QStringList { "anthropic", "mistral" } << "mistral"
                                          << QStringList { "anthropic", "mistral" } << "mistral";
        // The chosen primary has no key here, so the first configured provider takes over.
        QTest::newRow("primary lost its key")
            << QStringList { "anthropic" } << "mistral" << QStringList { "anthropic" } << "anthropic";
        // Keys are listed as xai, openai but expected back as openai, xai: the order in which they
        // are listed must not matter.
        QTest::newRow("no primary: declaration order")
            << QStringList { "xai", "openai" } << "" << QStringList { "openai", "xai" } << "openai";
        QTest::newRow("primary without key")
            << QStringList { "google", "mistral" } << "openai" << QStringList { "google", "mistral" } << "google";
        QTest::newRow("unrecognised primary")
            << QStringList { "mistral" } << "gpt" << QStringList { "mistral" } << "mistral";
    }

    void activeProvider()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, primary);
        storeKeys(keys);
        // Rows with an empty primary leave the entry absent, which covers the case where no choice
        // was ever stored.
        if (!primary.isEmpty())
            settings().setValue(AIPreferences::primaryProviderKey(), primary);

        // This first comparison comes before load(), so it checks the list that setKey itself kept
        // up to date.
        QStringList configured;
        for (auto provider : AIPreferences::configured())
            configured << AIProviders::id(provider);
        QTEST(configured, "configured");
        const auto active = AIPreferences::active();
        // No active provider is turned into an empty string so that it can be compared with the
        // data column.
        QTEST(active ? AIProviders::id(*active) : QString(), "active");

        // Reading the keyring afresh finds what setting the keys kept.
        QVERIFY(!runTask(AIPreferences::load()).failed());
        QCOMPARE(AIPreferences::storeFailure(), std::nullopt);
        QTEST(configuredIds(), "configured");
    }

    void askingNeverReadsTheKeyringOnlyLoadingDoes()
    {
        // GIVEN preferences that read an OpenAI key at start
        storeKeys({ "openai" });
        QVERIFY(!runTask(AIPreferences::load()).failed());
        // WHEN another program adds an xAI key and removes the OpenAI one
        storeKeyElsewhere("xai", QStringLiteral("key-xai"));
        storeKeyElsewhere("openai", std::nullopt);
        // THEN asking answers from what is kept, and a load reads the keyring
        QCOMPARE(configuredIds(), QStringList { "openai" });
        QCOMPARE(AIPreferences::active(), AIProvider::openai);
        // A load has already succeeded, so ensureLoaded() must not read the keyring again; openai
        // is still reported although its key is gone.
        QVERIFY(!runTask(AIPreferences::ensureLoaded()).failed());
        QCOMPARE(configuredIds(), QStringList { "openai" });
        QVERIFY(!runTask(AIPreferences::load()).failed());
        QCOMPARE(configuredIds(), QStringList { "xai" });
        QCOMPARE(AIPreferences::active(), AIProvider::xai);
    }

    void keySetWhileLoadingIsKept()
    {
        storeKeys({});
        // A load that is under way reads the Anthropic account before the key below is written.
        auto loading = AIPreferences::load();
        QVERIFY(runTask(AIPreferences::setKey(AIProvider::anthropic, QStringLiteral("key-anthropic")))
                    .value.value_or(false));
        // Requested before the first load is awaited. Both must succeed, and neither may overwrite
        // the newly set key with the older state of the keyring.
        auto joining = AIPreferences::load();
        QVERIFY(!runTask(std::move(loading)).failed());
        QVERIFY(!runTask(std::move(joining)).failed());
        QCOMPARE(configuredIds(), QStringList { "anthropic" });
    }

    void removingThePrimaryKeyFallsBackWhileTheChoiceStays()
    {
        storeKeys({ "anthropic", "mistral" });
        settings().setValue(AIPreferences::primaryProviderKey(), "mistral");
        QCOMPARE(AIPreferences::active(), AIProvider::mistral);
        // A key of blanks only counts as removal: the call succeeds and mistral drops out of the
        // choice.
        QVERIFY(runTask(AIPreferences::setKey(AIProvider::mistral, QStringLiteral(" "))).value.value_or(false));
        QCOMPARE(AIPreferences::active(), AIProvider::anthropic);
        QCOMPARE(settings().value(AIPreferences::primaryProviderKey()).toString(), "mistral");
    }

    void modelOverride_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("model");
        QTest::newRow("absent") << QVariant() << "gemini-1.5-flash";
        QTest::newRow("empty") << QVariant("") << "gemini-1.5-flash";
        QTest::newRow("blank") << QVariant(" \n ") << "gemini-1.5-flash";
        QTest::newRow("padded") << QVariant("  gemini-2.0-pro \n") << "gemini-2.0-pro";
    }

    void modelOverride()
    {
        QFETCH(QVariant, stored);
        // An invalid QVariant means the entry is never written, whereas the "empty" row does store
        // a value; both must give the default model.
        if (stored.isValid())
            settings().setValue("aiModel.google", stored);
        QTEST(AIPreferences::model(AIProvider::google), "model");
        // The override is stored for google alone, so openai keeps its own default in every row.
        QCOMPARE(AIPreferences::model(AIProvider::openai), "gpt-4o-mini");
    }

    // Adding 0 or -5 must not even create the entry. Two additions of 120 then give 240, which
    // shows that equal amounts are summed and not taken for repeats, and the openai total stays 0.
    void tokenTotalsOnlyGrow()
    {
        QCOMPARE(AIUsageStore::total(AIProvider::anthropic), 0);
        AIUsageStore::add(0, AIProvider::anthropic);
        AIUsageStore::add(-5, AIProvider::anthropic);
        QVERIFY(!settings().contains("aiTokens.anthropic"));
        AIUsageStore::add(120, AIProvider::anthropic);
        AIUsageStore::add(120, AIProvider::anthropic);
        QCOMPARE(settings().value("aiTokens.anthropic").toLongLong(), 240);
        QCOMPARE(AIUsageStore::total(AIProvider::openai), 0);
    }
};

// Provides a main() with a QCoreApplication, so an event loop is available without a display. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(AIPreferencesTest)
#include "AIPreferencesTest.moc"
