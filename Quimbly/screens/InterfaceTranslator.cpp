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
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString before = installedFile();

    auto next = std::make_unique<QTranslator>(app);
    const QLocale locale = AppLanguages::locale(language);
    const bool loaded = language != AppLanguage::english
        && next->load(locale, QStringLiteral("quimbly"), QStringLiteral("_"), directory) && !next->isEmpty();
    const QString after = loaded ? next->filePath() : QString();
    if (after == before)
        return false;

    if (auto *old = installed().data()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (loaded) {
        QCoreApplication::installTranslator(next.get());
        installed() = next.release();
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
