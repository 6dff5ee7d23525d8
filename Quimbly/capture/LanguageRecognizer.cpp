#include "LanguageRecognizer.h"

// The detector's header uses FILE without including its declaration.
#include <cstdio>

#include <cld2/public/compact_lang_det.h>

std::optional<QString> LanguageRecognizer::dominantLanguage(const QString &text)
{
    // QString::toUtf8 replaces unpaired surrogates, so the detector always gets valid UTF-8.
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return std::nullopt;

    bool reliable = false;
    const CLD2::Language language = CLD2::DetectLanguage(utf8.constData(), int(utf8.size()), true, &reliable);
    if (!reliable || language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;

    const QString code = QString::fromLatin1(CLD2::LanguageCode(language));
    // The detector still uses withdrawn codes for two languages.
    if (code == u"iw")
        return QStringLiteral("he");
    if (code == u"jw")
        return QStringLiteral("jv");
    return code;
}
