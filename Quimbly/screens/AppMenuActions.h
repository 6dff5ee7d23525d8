#pragma once

#include <QObject>
#include <QQmlEngine>

/**
 * Requests from the tray menu to the main window, shared by the whole process. Each increment of
 * startListeningToken asks the window to start a recording; the value itself means nothing.
 */
class AppMenuActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int startListeningToken READ startListeningToken NOTIFY startListeningTokenChanged)
public:
    [[nodiscard]] static AppMenuActions *shared();
    static AppMenuActions *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] int startListeningToken() const { return m_startListeningToken; }
    /** Adds one to the token: one more request to start listening. */
    Q_INVOKABLE void requestStartListening();

Q_SIGNALS:
    void startListeningTokenChanged();

private:
    explicit AppMenuActions(QObject *parent = nullptr);

    int m_startListeningToken = 0;
};
