/*
 * Builds the tray item and its menu once, then keeps them current from two signals: a language
 * change sets the texts again, and a save of the store recounts the open tasks. Both paths share
 * m_pendingCount, so the texts can be rebuilt without a query. Menu choices and clicks leave
 * through the openApp callback, the shared AppMenuActions or the application's quit().
 */
#include "TrayMenu.h"

#include "ActionItem.h"
#include "AppMenuActions.h"
#include "LanguageChangeWatcher.h"
#include "ModelContext.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

TrayMenu::TrayMenu(ModelContext *store, OpenApp openApp, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_openApp(std::move(openApp))
    , m_menu(std::make_unique<QMenu>())
    , m_tray(new QSystemTrayIcon(this))
{
    // The actions start without text; retranslate() below fills them in, so the labels are set in
    // one place.
    m_startListening = m_menu->addAction(QString(), this, &TrayMenu::startListening);
    m_open = m_menu->addAction(QString(), this, &TrayMenu::openApp);
    m_pendingSeparator = m_menu->addSeparator();
    m_pending = m_menu->addAction(QString());
    // This line only informs, so it cannot be chosen.
    m_pending->setEnabled(false);
    m_menu->addSeparator();
    m_quit = m_menu->addAction(QString(), qApp, &QCoreApplication::quit);
    retranslate();
    connect(new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this, &TrayMenu::retranslate);

    const QString glyph = QStringLiteral(":/qt/qml/Quimbly/icons/QuimblyGlyph.svg");
    m_tray->setIcon(QFile::exists(glyph) ? QIcon(glyph) : QIcon::fromTheme(QStringLiteral("audio-input-microphone")));
    m_tray->setToolTip(QStringLiteral("Quimbly"));
    // The tray icon does not take ownership of the menu; m_menu keeps it.
    m_tray->setContextMenu(m_menu.get());
    // A plain click on the item opens the app, as it does in most trays; the menu comes with the context click.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            this->openApp();
    });

    if (store)
        connect(store, &ModelContext::didSave, this, &TrayMenu::refreshPending);
    // m_pendingCount starts at -1, which no real count equals, so this first call always gets past
    // the equality test and hides the pending line when there are no tasks.
    refreshPending();
}

// Defined here because the unique_ptr needs the complete QMenu type to delete it.
TrayMenu::~TrayMenu() = default;

int TrayMenu::pendingCount(const ModelContext &store)
{
    return int(
        store.fetchCount<ActionItem>([](const ActionItem &task) { return task.statusRaw() != QLatin1String("done"); }));
}

QString TrayMenu::pendingText(int count)
{
    if (count < 1)
        return {};
    // English keeps its own singular; translations choose their plural form from the count.
    if (count == 1)
        return tr("1 pending task");
    // tr() puts the count in place of %n: 4 gives "4 pending tasks".
    return tr("%n pending tasks", nullptr, count);
}

bool TrayMenu::show()
{
    // Nothing here tries again, so a caller that gets false has to call show() later if a tray may
    // still appear.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    m_tray->show();
    return true;
}

void TrayMenu::startListening()
{
    // The window must be there to see the request; a closed one is reopened first.
    openApp();
    AppMenuActions::shared()->requestStartListening();
}

void TrayMenu::openApp()
{
    // Calling an empty std::function would throw, so without a callback the request does nothing.
    if (m_openApp)
        m_openApp();
}

void TrayMenu::retranslate()
{
    m_startListening->setText(tr("Start Listening"));
    m_open->setText(tr("Open Quimbly"));
    m_quit->setText(tr("Quit Quimbly"));
    m_pending->setText(pendingText(m_pendingCount));
}

void TrayMenu::refreshPending()
{
    // The QPointer turns null when the store is destroyed, and the count then falls to 0.
    const int count = m_store ? pendingCount(*m_store) : 0;
    if (count == m_pendingCount)
        return;
    m_pendingCount = count;
    m_pending->setText(pendingText(count));
    m_pending->setVisible(count >= 1);
    m_pendingSeparator->setVisible(count >= 1);
    Q_EMIT pendingCountChanged();
}
