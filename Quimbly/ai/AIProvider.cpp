/*
 * Looks up the fixed facts of a provider in a table indexed by the enum's value and converts them
 * to QString or QUrl on each call. The API host is the one part that can change at run time:
 * setApiHost() stores an override, apiHost() prefers it over the table, and endpoint() builds on
 * apiHost(), so an override moves the completion address too. The overrides are shared state
 * behind a mutex, so they can be set and read from different threads.
 */
#include "AIProvider.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace AIProviders {
namespace {

struct ProviderInfo {
    const char *raw;
    const char *displayName;
    const char *defaultModel;
    const char *apiHost;
    const char *endpointPath;
    const char *console;
    const char *tagline;
};

const ProviderInfo &info(AIProvider provider)
{
    // The enum's numeric value picks the row, so rows must stand in the order of the AIProvider
    // enumerators. A row left out at the end would still compile and leave null pointers.
    static const std::array<ProviderInfo, all.size()> table { {
        { "anthropic", "Claude (Anthropic)", "claude-3-5-sonnet-latest", "https://api.anthropic.com", "/v1/messages",
            "https://console.anthropic.com/settings/keys",
            QT_TRANSLATE_NOOP("AIProvider", "Summaries, auto-tasks and prompts using Claude models.") },
        { "openai", "ChatGPT (OpenAI)", "gpt-4o-mini", "https://api.openai.com", "/v1/chat/completions",
            "https://platform.openai.com/api-keys",
            QT_TRANSLATE_NOOP("AIProvider", "Summaries and auto-tasks using GPT models.") },
        { "google", "Gemini (Google)", "gemini-1.5-flash", "https://generativelanguage.googleapis.com",
            "/v1beta/models", "https://aistudio.google.com/app/apikey",
            QT_TRANSLATE_NOOP("AIProvider", "Summaries and auto-tasks using Gemini models.") },
        { "xai", "Grok (xAI)", "grok-2-latest", "https://api.x.ai", "/v1/chat/completions", "https://console.x.ai/",
            QT_TRANSLATE_NOOP("AIProvider", "Summaries and auto-tasks using Grok models.") },
        { "mistral", "Mistral", "mistral-large-latest", "https://api.mistral.ai", "/v1/chat/completions",
            "https://console.mistral.ai/api-keys",
            QT_TRANSLATE_NOOP("AIProvider", "Summaries and auto-tasks using Mistral models.") },
    } };
    return table[static_cast<size_t>(provider)];
}

QMutex hostMutex;
std::array<QUrl, all.size()> &hostOverrides()
{
    // Built on first use. The caller must hold hostMutex for as long as it uses the returned
    // reference.
    static std::array<QUrl, all.size()> overrides;
    return overrides;
}

} // namespace

QString id(AIProvider provider)
{
    return QString::fromLatin1(info(provider).raw);
}

std::optional<AIProvider> fromRawValue(const QString &raw)
{
    // The match is exact and case-sensitive: "openai" is found, "OpenAI" is not.
    for (auto provider : all)
        if (raw == QLatin1String(info(provider).raw))
            return provider;
    return std::nullopt;
}

QString displayName(AIProvider provider)
{
    return QString::fromUtf8(info(provider).displayName);
}
QString tagline(AIProvider provider)
{
    return QCoreApplication::translate("AIProvider", info(provider).tagline);
}
QString defaultModel(AIProvider provider)
{
    return QString::fromLatin1(info(provider).defaultModel);
}
QUrl consoleURL(AIProvider provider)
{
    return QUrl(QString::fromLatin1(info(provider).console));
}

QUrl apiHost(AIProvider provider)
{
    {
        // The override is copied into the return value while the lock is held, so a concurrent
        // setApiHost() cannot change it halfway.
        QMutexLocker lock(&hostMutex);
        const QUrl &override = hostOverrides()[static_cast<size_t>(provider)];
        if (!override.isEmpty())
            return override;
    }
    return QUrl(QString::fromLatin1(info(provider).apiHost));
}

void setApiHost(AIProvider provider, const QUrl &host)
{
    QMutexLocker lock(&hostMutex);
    hostOverrides()[static_cast<size_t>(provider)] = host;
}

QUrl endpoint(AIProvider provider)
{
    QUrl url = apiHost(provider);
    QString base = url.path();
    // The fixed path begins with a slash, so trailing ones are dropped first: an override path of
    // "/proxy/" gives "/proxy/v1/messages", not "/proxy//v1/messages".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + QString::fromLatin1(info(provider).endpointPath));
    return url;
}

} // namespace AIProviders
