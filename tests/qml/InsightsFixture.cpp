/*
 * Sets up AI keys and a loopback server that plays the provider. useKey() has to come first, as it
 * creates the server and points every provider at it; until then answerSlowly() queues nothing and
 * requestCount() is 0. Later calls keep the same server, so its count of requests carries on.
 */
#include "InsightsFixture.h"

#include "AIPreferences.h"
#include "AIProvider.h"
#include "FakeProviderServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <qcoro/qcorotask.h>

InsightsFixture::InsightsFixture(QObject *parent)
    : QObject(parent)
{
}

bool InsightsFixture::useKey(bool withKey)
{
    if (!m_server) {
        m_server = new FakeProviderServer(this);
        if (!m_server->listen())
            return false;
        for (auto provider : AIProviders::all)
            AIProviders::setApiHost(provider, m_server->baseUrl());
    }
    QCoro::waitFor(AIPreferences::ensureLoaded());
    for (auto provider : AIProviders::all) {
        // Only OpenAI can end up with a key. The others are cleared either way, so a key left from
        // an earlier test cannot make another provider active.
        const bool keep = withKey && provider == AIProvider::openai;
        if (!QCoro::waitFor(
                AIPreferences::setKey(provider, keep ? std::optional(QStringLiteral("key-openai")) : std::nullopt)))
            return false;
    }
    return AIPreferences::active().has_value() == withKey;
}

void InsightsFixture::answerSlowly()
{
    const QJsonObject insights { { "insights",
        QJsonArray { QJsonObject { { "type", "digest" }, { "title", "Fresh look" }, { "detail", "New." },
            { "notes", QJsonArray { 0 } } } } } };
    // The insights travel as JSON text inside the message's content string, so they are serialised
    // once on their own and again as part of the reply.
    const QJsonObject body { { "choices",
        QJsonArray { QJsonObject { { "message",
            QJsonObject {
                { "content", QString::fromUtf8(QJsonDocument(insights).toJson(QJsonDocument::Compact)) } } } } } } };
    const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
    ScriptedResponse answer = ScriptedResponse::json(200, text);
    // left() and mid() share the cut, so no byte is lost for an odd size: 101 bytes become 50 and
    // 51.
    answer.pieces = { text.left(text.size() / 2), text.mid(text.size() / 2) };
    answer.chunked = true;
    answer.pieceDelayMs = 400;
    if (m_server)
        m_server->enqueue(answer);
}

int InsightsFixture::requestCount() const
{
    return m_server ? int(m_server->requests.size()) : 0;
}
