#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class ModelContext;
class QAction;
class QMenu;
class QSystemTrayIcon;

/**
 * The app's item in the desktop's tray: start a recording, bring the main window back, see how many tasks are
 * still open, and quit. Starting a recording only raises a request the main window acts on, so every recording
 * runs through the window's own flow.
 */
class TrayMenu : public QObject {
    Q_OBJECT
public:
    /** Runs when the user asks for the window: raise it, or open a new one when it was closed. */
    using OpenApp = std::function<void()>;

    TrayMenu(ModelContext *store, OpenApp openApp, QObject *parent = nullptr);
    ~TrayMenu() override;

    /** Tasks whose status is not exactly "done", in Trash or not: the menu counts what is still to do anywhere. */
    [[nodiscard]] static int pendingCount(const ModelContext &store);
    /** "1 pending task", "4 pending tasks"; empty below one. */
    [[nodiscard]] static QString pendingText(int count);

    [[nodiscard]] QMenu *menu() const { return m_menu.get(); }
    [[nodiscard]] QSystemTrayIcon *trayIcon() const { return m_tray; }
    [[nodiscard]] int pendingCount() const { return m_pendingCount; }
    /** Shows the item; false when the desktop has no tray to show it in. */
    bool show();

    void startListening();
    void openApp();

Q_SIGNALS:
    void pendingCountChanged();

private:
    void refreshPending();
    /** The item texts in the interface language, again after it changes. */
    void retranslate();

    QPointer<ModelContext> m_store;
    OpenApp m_openApp;
    std::unique_ptr<QMenu> m_menu; // a widget: it has no QObject parent
    QSystemTrayIcon *m_tray;
    QAction *m_startListening;
    QAction *m_open;
    QAction *m_quit;
    QAction *m_pendingSeparator;
    QAction *m_pending;
    int m_pendingCount = -1;
};
