/*
 * Checks the catalogue of AI providers: raw identifiers, display names, default models, and the
 * URLs for API calls and for getting a key. table_data() supplies one row per provider, and
 * table() runs once for each row and compares the catalogue's answers with its columns. The other
 * tests cover the listing order, raw values that must be refused, and replacing a provider's host.
 * That replacement is held outside the test object, so the test that sets it also takes it back.
 */
#include "AIProvider.h"

#include <QTest>

class AIProviderTest : public QObject {
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("console");

        QTest::newRow("anthropic") << AIProvider::anthropic << "anthropic"
                                   << "Claude (Anthropic)"
                                   << "claude-3-5-sonnet-latest"
                                   << "https://api.anthropic.com/v1/messages"
                                   << "https://console.anthropic.com/settings/keys";
        QTest::newRow("openai") << AIProvider::openai << "openai"
                                << "ChatGPT (OpenAI)"
                                << "gpt-4o-mini"
                                << "https://api.openai.com/v1/chat/completions"
                                << "https://platform.openai.com/api-keys";
        // The endpoint stops at the models collection, while the other rows name the messages or
        // completions call itself.
        QTest::newRow("google") << AIProvider::google << "google"
                                << "Gemini (Google)"
                                << "gemini-1.5-flash"
                                << "https://generativelanguage.googleapis.com/v1beta/models"
                                << "https://aistudio.google.com/app/apikey";
        QTest::newRow("xai") << AIProvider::xai << "xai"
                             << "Grok (xAI)"
                             << "grok-2-latest"
                             << "https://api.x.ai/v1/chat/completions"
                             << "https://console.x.ai/";
        QTest::newRow("mistral") << AIProvider::mistral << "mistral"
                                 << "Mistral"
                                 << "mistral-large-latest"
                                 << "https://api.mistral.ai/v1/chat/completions"
                                 << "https://console.mistral.ai/api-keys";
    }

    void table()
    {
        QFETCH(AIProvider, provider);
        QFETCH(QString, raw);
        // The two directions must be inverse: id() gives the text and fromRawValue() gets the same
        // provider back from it.
        QCOMPARE(AIProviders::id(provider), raw);
        QCOMPARE(AIProviders::fromRawValue(raw), provider);
        QTEST(AIProviders::displayName(provider), "displayName");
        QTEST(AIProviders::defaultModel(provider), "model");
        QTEST(AIProviders::endpoint(provider).toString(), "endpoint");
        QTEST(AIProviders::consoleURL(provider).toString(), "console");
        QVERIFY(!AIProviders::tagline(provider).isEmpty());
    }

    void orderAndUnknownRawValues()
    {
        QStringList raws;
        for (auto provider : AIProviders::all)
            raws << AIProviders::id(provider);
        // QCOMPARE on the whole list pins the order as well as the members, so reordering or
        // adding a provider fails here.
        QCOMPARE(raws, QStringList({ "anthropic", "openai", "google", "xai", "mistral" }));
        QCOMPARE(AIProviders::fromRawValue(QString()), std::nullopt);
        // Matching is exact: neither a difference in case nor, in the next check, a leading space
        // is forgiven.
        QCOMPARE(AIProviders::fromRawValue("OpenAI"), std::nullopt);
        QCOMPARE(AIProviders::fromRawValue(" openai"), std::nullopt);
    }

    void hostOverrideKeepsThePath()
    {
        AIProviders::setApiHost(AIProvider::google, QUrl("http://127.0.0.1:4567/"));
        QCOMPARE(AIProviders::endpoint(AIProvider::google).toString(), "http://127.0.0.1:4567/v1beta/models");
        QCOMPARE(AIProviders::endpoint(AIProvider::openai).toString(), "https://api.openai.com/v1/chat/completions");
        // An empty QUrl removes the override, so later calls see the built-in host again.
        AIProviders::setApiHost(AIProvider::google, QUrl());
        QCOMPARE(AIProviders::endpoint(AIProvider::google).host(), "generativelanguage.googleapis.com");
    }
};

QTEST_GUILESS_MAIN(AIProviderTest)
#include "AIProviderTest.moc"
