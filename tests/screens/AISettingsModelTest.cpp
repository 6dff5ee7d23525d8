// The AI settings page over the real keyring: which rows offer what with no key, one key and two, the primary
// choice and its badge, removing keys and saves that store nothing.
#include "AISettingsModel.h"
#include "AIPreferences.h"
#include "AIUsageStore.h"
#include "KeychainStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <qcoro/qcorotask.h>

namespace {
// Names the organisation and application explicitly, so the result does not depend on what the
// test's application object is called. The tests use it to read and clear stored choices without
// going through the page.
QSettings userDefaults()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

/** Runs a coroutine to its end on this thread's event loop. */
template <typename T> T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
void run(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}

// Returns a list and not a single id, so that a comparison also fails when two rows carry the
// badge at once.
QStringList primaryBadges(const AISettingsModel &page)
{
    QStringList ids;
    for (const auto *row : page.rows())
        if (row->isPrimary())
            ids << row->providerId();
    return ids;
}
}

class AISettingsModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Covers the standard paths alone. The keyring is a real one, which is why init() removes the
    // keys itself.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test and clears both places that hold state: the settings and the keyring.
    // Removing a key that does not exist must report success, since most tests start with some
    // providers already empty.
    void init()
    {
        userDefaults().clear();
        for (const AIProvider provider : AIProviders::all)
            QVERIFY(run(AIPreferences::setKey(provider, std::nullopt)));
    }
    // Without this last pass the keys of the final test would stay in the keyring.
    void cleanupTestCase() { init(); }

    void noKeyOffersSaveEverywhere()
    {
        AISettingsModel page;
        // A new page knows the stored keys after a refresh, so each test runs one to its end
        // before it looks at the rows.
        run(page.refresh());
        QVERIFY(page.storeFailure().isEmpty());
        QVERIFY(!page.showsPrimaryPicker());
        QVERIFY(page.primaryOptions().isEmpty());
        QVERIFY(page.activeId().isEmpty());
        QVERIFY(primaryBadges(page).isEmpty());
        QCOMPARE(page.rows().size(), 5);
        for (const auto *row : page.rows()) {
            QVERIFY(!row->hasKey());
            QCOMPARE(row->buttonTitle(), QStringLiteral("Save"));
            QCOMPARE(row->tokensText(), QStringLiteral("0 tokens used"));
        }
        QCOMPARE(page.row(AIProvider::mistral)->placeholder(), QStringLiteral("…"));
        QCOMPARE(page.row(AIProvider::anthropic)->menuAccessibilityLabel(),
            QStringLiteral("Claude (Anthropic) key options"));
    }

    void firstKeyFlashesSavedWithoutAPicker()
    {
        AISettingsModel page;
        run(page.refresh());
        auto *google = page.row(AIProvider::google);
        // Attached before the save so that no signal is missed. The check below asks for at least
        // one, which leaves the exact number open.
        QSignalSpy configured(&page, &AISettingsModel::configuredChanged);
        run(google->save(QStringLiteral("AIza-test-key\n")));
        QVERIFY(google->hasKey());
        QVERIFY(google->justSaved());
        QVERIFY(google->failure().isEmpty());
        QCOMPARE(google->buttonTitle(), QStringLiteral("Saved"));
        QVERIFY(configured.size() >= 1);
        QVERIFY(!page.showsPrimaryPicker());
        // A single key makes its provider active, as activeId() shows next, but there is nothing
        // to choose between and so no badge.
        QVERIFY(primaryBadges(page).isEmpty());
        QCOMPARE(page.activeId(), QStringLiteral("google"));
        // Stored without the pasted line break.
        QCOMPARE(run(KeychainStore::get(QStringLiteral("google"))), std::optional(QStringLiteral("AIza-test-key")));
        // The "Saved" title is temporary and turns into "Update" by itself; the check polls for up
        // to three seconds instead of relying on an exact delay.
        QTRY_COMPARE_WITH_TIMEOUT(google->buttonTitle(), QStringLiteral("Update"), 3000);
        QVERIFY(!google->justSaved());
    }

    void whiteSpaceOnlySaveDoesNothing_data()
    {
        QTest::addColumn<bool>("hadKey");
        QTest::newRow("no key yet") << false;
        QTest::newRow("over a stored key") << true;
    }
    // The text consists of spaces, a line break and a tab, so nothing is left once it is trimmed.
    // It must neither store an empty key nor remove the existing one: "sk-kept" stays, and a
    // missing key stays missing.
    void whiteSpaceOnlySaveDoesNothing()
    {
        QFETCH(bool, hadKey);
        if (hadKey)
            QVERIFY(run(AIPreferences::setKey(AIProvider::openai, QStringLiteral("sk-kept"))));
        AISettingsModel page;
        run(page.refresh());
        auto *openai = page.row(AIProvider::openai);
        QSignalSpy keys(openai, &ProviderKeyRowModel::keysChanged);
        run(openai->save(QStringLiteral("  \n\t ")));
        QCOMPARE(keys.size(), 0);
        QVERIFY(!openai->justSaved());
        QCOMPARE(openai->hasKey(), hadKey);
        QCOMPARE(run(KeychainStore::get(QStringLiteral("openai"))),
            hadKey ? std::optional(QStringLiteral("sk-kept")) : std::nullopt);
    }

    void secondKeyShowsThePickerAndTheBadgeFollowsTheChoice()
    {
        AISettingsModel page;
        run(page.refresh());
        // Saved in the opposite of the fixed order, so that openai coming first below cannot be
        // the result of which key was stored first.
        run(page.row(AIProvider::xai)->save(QStringLiteral("xai-one")));
        run(page.row(AIProvider::openai)->save(QStringLiteral("sk-two")));
        QVERIFY(page.showsPrimaryPicker());
        QCOMPARE(page.primaryOptions().size(), 2);
        QCOMPARE(page.primaryOptions().first().toMap().value("value").toString(), QStringLiteral("openai"));
        // Nothing chosen: the first configured provider in the fixed order.
        QCOMPARE(page.activeId(), QStringLiteral("openai"));
        QCOMPARE(primaryBadges(page), QStringList { QStringLiteral("openai") });

        page.choosePrimary(QStringLiteral("xai"));
        QCOMPARE(page.activeId(), QStringLiteral("xai"));
        QCOMPARE(primaryBadges(page), QStringList { QStringLiteral("xai") });
        // The page and the preferences must agree, since the choice made on the page is read
        // through AIPreferences elsewhere.
        QCOMPARE(AIPreferences::active(), std::optional(AIProvider::xai));
        // A provider without a key is not a choice.
        page.choosePrimary(QStringLiteral("mistral"));
        QCOMPARE(userDefaults().value(AIPreferences::primaryProviderKey()).toString(), QStringLiteral("xai"));
    }

    void removingThePrimarysKeyMovesTheBadgeButKeepsTheChoice()
    {
        AISettingsModel page;
        run(page.refresh());
        // Three keys, so that removing one still leaves two and the badge has somewhere to go.
        for (const AIProvider provider : { AIProvider::anthropic, AIProvider::google, AIProvider::mistral })
            run(page.row(provider)->save(QStringLiteral("key-") + AIProviders::id(provider)));
        AIUsageStore::add(1234567, AIProvider::google);
        page.choosePrimary(QStringLiteral("google"));
        QCOMPARE(primaryBadges(page), QStringList { QStringLiteral("google") });

        auto *google = page.row(AIProvider::google);
        run(google->remove());
        QVERIFY(!google->hasKey());
        QCOMPARE(google->buttonTitle(), QStringLiteral("Save"));
        // The active provider falls back to the first one that has a key, while the stored choice
        // checked below still names google. The two values are separate and must not be merged.
        QCOMPARE(page.activeId(), QStringLiteral("anthropic"));
        QCOMPARE(primaryBadges(page), QStringList { QStringLiteral("anthropic") });
        QCOMPARE(userDefaults().value(AIPreferences::primaryProviderKey()).toString(), QStringLiteral("google"));
        // The usage count belongs to the provider and not to its key, so it survives the removal.
        // The number is shown without group separators.
        QCOMPARE(google->tokensText(), QStringLiteral("1234567 tokens used"));
        QVERIFY(!run(KeychainStore::has(QStringLiteral("google"))));

        // Down to one key: no picker and no badge.
        run(page.row(AIProvider::mistral)->remove());
        QVERIFY(!page.showsPrimaryPicker());
        QVERIFY(primaryBadges(page).isEmpty());
        // Removing a key that is already gone is no failure.
        run(google->remove());
        QVERIFY(!google->hasKey());
    }

    void refreshReadsKeysStoredOutsideThePage()
    {
        AISettingsModel page;
        run(page.refresh());
        // Written straight to the keyring, past the page and AIPreferences. The secret comes first
        // and the name second; both are strings, so swapping them would still compile.
        QVERIFY(run(KeychainStore::set(QStringLiteral("key-outside"), QStringLiteral("anthropic"))));
        run(page.refresh());
        QVERIFY(page.row(AIProvider::anthropic)->hasKey());
        QCOMPARE(page.row(AIProvider::anthropic)->buttonTitle(), QStringLiteral("Update"));
    }
};

// No window is opened, so an application without GUI is enough; it still supplies the event loop
// that the coroutines run on.
QTEST_GUILESS_MAIN(AISettingsModelTest)
#include "AISettingsModelTest.moc"
