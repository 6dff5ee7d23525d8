#pragma once

#include "AppLanguage.h"

#include <QStringList>

class QQmlEngine;

/**
 * Puts the texts of the chosen interface language in place: one translator for the whole application, replaced on
 * every change, so English (the source language) is what remains when nothing is shipped for a language.
 */
class InterfaceTranslator {
public:
    /** Where the compiled translations are embedded. */
    static inline const QString directory = QStringLiteral(":/i18n");

    /**
     * Installs the texts of the language (system: the desktop's preferred languages in their order), or none for
     * English or a language without texts. Returns whether the installed texts changed.
     */
    static bool apply(AppLanguage language);
    /**
     * Installs the texts of the first language of the list that is shipped; none when English comes first or nothing
     * is shipped. The list is in the order of the desktop's preferred languages ("de-AT", "en-GB").
     */
    static bool applyPreferred(const QStringList &languages);
    /** apply(), then re-evaluates the engine's translated bindings at once when the texts changed. */
    static bool apply(AppLanguage language, QQmlEngine *engine);
    /** The translation file in use; empty while the interface is in English. */
    [[nodiscard]] static QString installedFile();
};
