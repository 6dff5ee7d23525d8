#include "InterfaceTranslator.h"

#include "ScreensLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

namespace {
// Installed translators are consulted newest first, so a second one would answer for the language left behind; one
// translator, owned by the application, is replaced instead.
QPointer<QTranslator> &installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}
}

bool InterfaceTranslator::apply(AppLanguage language)
{
    if (language == AppLanguage::system)
        return applyPreferred(QLocale::system().uiLanguages());
    return applyPreferred({ AppLanguages::localeName(language) });
}

bool InterfaceTranslator::applyPreferred(const QStringList &languages)
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto next = std::make_unique<QTranslator>(app);
    bool loaded = false;
    for (const QString &name : languages) {
        const QLocale locale(name);
        // English is the source language: preferring it means installing nothing, even if a later choice is shipped.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (next->load(locale, QStringLiteral("quimbly"), QStringLiteral("_"), directory) && !next->isEmpty()) {
            loaded = true;
            break;
        }
    }
    const QString before = installedFile();
    const QString after = loaded ? next->filePath() : QString();
    if (after == before)
        return false;

    // The new texts go in before the old ones leave, so nothing re-reads its texts in between in English.
    QPointer<QTranslator> old = installed();
    installed() = nullptr;
    if (loaded) {
        QCoreApplication::installTranslator(next.get());
        installed() = next.release();
    }
    if (old) {
        QCoreApplication::removeTranslator(old);
        delete old.data();
    }
    qCDebug(lcScreens) << "Interface texts:" << (after.isEmpty() ? QStringLiteral("English") : after);
    return true;
}

bool InterfaceTranslator::apply(AppLanguage language, QQmlEngine *engine)
{
    if (!apply(language))
        return false;
    if (engine)
        engine->retranslate();
    return true;
}

QString InterfaceTranslator::installedFile()
{
    const auto *translator = installed().data();
    return translator ? translator->filePath() : QString();
}
