/*
 * Maps each interface language to its stored text, its own name and its locale through a single
 * table. Lookups by language go through entry(), lookups by stored text through fromRawValue(),
 * and both fall back to the system choice.
 */
#include "AppLanguage.h"

#include <QCoreApplication>

namespace {
struct Entry {
    AppLanguage language;
    const char *raw;
    const char *title;
    const char *locale;
};

// The system row must stay first, because entry() returns the front row for a value it can't find.
// A new language needs a row here and a place in the enum and in AppLanguages::all. The raw texts
// are stored in settings, so changing one makes saved choices read as system.
const std::array<Entry, 12> entries { {
    { AppLanguage::system, "system", "System", "" },
    { AppLanguage::english, "english", "English", "en" },
    { AppLanguage::portugueseBR, "portugueseBR", "Português (Brasil)", "pt-BR" },
    { AppLanguage::german, "german", "Deutsch", "de" },
    { AppLanguage::dutch, "dutch", "Nederlands", "nl" },
    { AppLanguage::french, "french", "Français", "fr" },
    { AppLanguage::spanish, "spanish", "Español", "es" },
    { AppLanguage::italian, "italian", "Italiano", "it" },
    { AppLanguage::hindi, "hindi", "हिन्दी", "hi" },
    { AppLanguage::chinese, "chinese", "中文", "zh-Hans" },
    { AppLanguage::japanese, "japanese", "日本語", "ja" },
    { AppLanguage::korean, "korean", "한국어", "ko" },
} };

const Entry &entry(AppLanguage language)
{
    for (const auto &e : entries)
        if (e.language == language)
            return e;
    return entries.front();
}
}

namespace AppLanguages {

QString rawValue(AppLanguage language)
{
    return QString::fromLatin1(entry(language).raw);
}

// The match is exact and case-sensitive: "german" is found, "German" reads as system.
AppLanguage fromRawValue(const QString &raw)
{
    for (const auto &e : entries)
        if (raw == QLatin1String(e.raw))
            return e.language;
    return AppLanguage::system;
}

QString title(AppLanguage language)
{
    // Every language is offered under its own name, whatever the interface shows; only "System" is translated.
    if (language == AppLanguage::system)
        return QCoreApplication::translate("AppLanguage", "System");
    return QString::fromUtf8(entry(language).title);
}

QString localeName(AppLanguage language)
{
    return QString::fromLatin1(entry(language).locale);
}

QLocale locale(AppLanguage language)
{
    if (language == AppLanguage::system)
        return QLocale::system();
    return QLocale(localeName(language));
}

} // namespace AppLanguages
