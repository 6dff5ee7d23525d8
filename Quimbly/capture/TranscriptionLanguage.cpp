/*
 * Ties each transcription language to its stored string, its title and its engine code through one
 * constant table. Lookups by enum value go through rowOf, while fromRawValue scans the same rows
 * by string, and current() feeds the saved setting into that scan.
 */
#include "TranscriptionLanguage.h"

#include <QCoreApplication>
#include <QSettings>
#include <array>

namespace {

// raw and code are decoded as Latin-1 and title as UTF-8, so only title may hold non-ASCII text.
struct LanguageRow {
    TranscriptionLanguage language;
    const char *raw;
    const char *title;
    const char *code;
};

// Row order is the order all() returns, and automatic stays first because rowOf falls back to the
// front row. Renaming a raw string makes settings saved under the old one read as automatic.
constexpr std::array<LanguageRow, 12> rows { {
    { TranscriptionLanguage::automatic, "automatic", "Automatic", "" },
    { TranscriptionLanguage::english, "english", "English", "en" },
    { TranscriptionLanguage::portugueseBR, "portugueseBR", "Português (Brasil)", "pt" },
    { TranscriptionLanguage::french, "french", "Français", "fr" },
    { TranscriptionLanguage::german, "german", "Deutsch", "de" },
    { TranscriptionLanguage::spanish, "spanish", "Español", "es" },
    { TranscriptionLanguage::italian, "italian", "Italiano", "it" },
    { TranscriptionLanguage::hindi, "hindi", "हिन्दी", "hi" },
    { TranscriptionLanguage::chinese, "chinese", "中文", "zh" },
    { TranscriptionLanguage::japanese, "japanese", "日本語", "ja" },
    { TranscriptionLanguage::korean, "korean", "한국어", "ko" },
    { TranscriptionLanguage::dutch, "dutch", "Nederlands", "nl" },
} };

const LanguageRow &rowOf(TranscriptionLanguage language)
{
    for (const auto &row : rows) {
        if (row.language == language)
            return row;
    }
    return rows.front();
}

} // namespace

namespace TranscriptionLanguages {

QList<TranscriptionLanguage> all()
{
    QList<TranscriptionLanguage> result;
    for (const auto &row : rows)
        result.append(row.language);
    return result;
}

QString rawValue(TranscriptionLanguage language)
{
    return QString::fromLatin1(rowOf(language).raw);
}

// The match is exact and case-sensitive: "portugueseBR" is found, "portuguesebr" gives nullopt.
std::optional<TranscriptionLanguage> fromRawValue(const QString &raw)
{
    for (const auto &row : rows) {
        if (raw == QLatin1String(row.raw))
            return row.language;
    }
    return std::nullopt;
}

QString title(TranscriptionLanguage language)
{
    // Languages are offered under their own names; only "Automatic" is translated.
    if (language == TranscriptionLanguage::automatic)
        return QCoreApplication::translate("TranscriptionLanguage", "Automatic");
    return QString::fromUtf8(rowOf(language).title);
}

// The region is not passed on: portugueseBR yields plain "pt".
QString engineCode(TranscriptionLanguage language)
{
    return QString::fromLatin1(rowOf(language).code);
}

TranscriptionLanguage current()
{
    // A default-constructed QSettings relies on the application's organization and application
    // names being set beforehand.
    const QString raw = QSettings().value(QLatin1String(settingsKey)).toString();
    return fromRawValue(raw).value_or(TranscriptionLanguage::automatic);
}

} // namespace TranscriptionLanguages
