#pragma once

// Shared by the tests that talk to a provider played by FakeProviderServer: the app's settings, the keys in
// the test keyring and the providers' answers.

#include "AIPreferences.h"
#include "AIProvider.h"
#include "AsyncTestSupport.h"
#include "FakeProviderServer.h"
#include "ModelContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <memory>

inline QSettings settings()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

/**
 * Stores "key-<raw>" for the named providers and removes the keys of all others, through the preferences, which
 * read the keyring once first (as the app does at start) and then keep what is set here.
 */
inline void storeKeys(const QStringList &raws)
{
    QVERIFY(!runTask(AIPreferences::ensureLoaded()).failed());
    for (auto provider : AIProviders::all) {
        const QString raw = AIProviders::id(provider);
        QVERIFY(runTask(
            AIPreferences::setKey(provider, raws.contains(raw) ? std::optional<QString>("key-" + raw) : std::nullopt))
                    .value.value_or(false));
    }
}

/** Points every provider at the fake server. */
inline void routeProvidersTo(const FakeProviderServer &server)
{
    for (auto provider : AIProviders::all)
        AIProviders::setApiHost(provider, server.baseUrl());
}

/** Clean settings, an OpenAI key in the keyring and a listening fake provider that every provider points at. */
inline FakeProviderServer *startFakeProvider(QObject *parent)
{
    settings().clear();
    storeKeys({ "openai" });
    auto *server = new FakeProviderServer(parent);
    if (!server->listen()) {
        delete server;
        return nullptr;
    }
    routeProvidersTo(*server);
    return server;
}

/**
 * The fake provider, an OpenAI key and a fresh in-memory store for each test function: a test class derives from
 * it and calls setUpProvider() in init() and tearDownProvider() in cleanup().
 */
struct ProviderFixture {
    FakeProviderServer *server = nullptr;
    std::unique_ptr<ModelContext> context;

    [[nodiscard]] bool setUpProvider(QObject *parent)
    {
        server = startFakeProvider(parent);
        context = ModelContext::openInMemory();
        return server && context;
    }
    void tearDownProvider()
    {
        context.reset();
        delete server;
        server = nullptr;
    }
};

/** A chat-completions answer whose content is the given text. */
inline ScriptedResponse openAIAnswer(const QString &content, int promptTokens = 100, int completionTokens = 7)
{
    const QJsonObject body { { "choices",
                                 QJsonArray { QJsonObject { { "message", QJsonObject { { "content", content } } } } } },
        { "usage", QJsonObject { { "prompt_tokens", promptTokens }, { "completion_tokens", completionTokens } } } };
    return ScriptedResponse::json(200, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

/** The user message of a recorded chat-completions request. */
inline QString userMessage(const RecordedRequest &request)
{
    const QJsonArray messages = request.json().value("messages").toArray();
    for (const auto &message : messages)
        if (message.toObject().value("role").toString() == QLatin1String("user"))
            return message.toObject().value("content").toString();
    return {};
}
