#pragma once

#include <QString>

#include <optional>

/** Finds the dominant language of a piece of text. */
class LanguageRecognizer {
public:
    /**
     * The language most of the text is written in, as a short language code ("en", "pt", "de",
     * "zh-Hant"), or nullopt when the text is too short or mixed to tell reliably.
     */
    [[nodiscard]] static std::optional<QString> dominantLanguage(const QString &text);
};
