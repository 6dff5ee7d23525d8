#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ModelContext;

/**
 * The data page: how many notes the library holds and how many are in the trash, emptying the trash and erasing
 * the library. Counts follow every save of the store. Tasks and insights are not counted, and erasing keeps the
 * insights.
 */
class DataSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int activeCount READ activeCount NOTIFY countsChanged)
    Q_PROPERTY(int trashedCount READ trashedCount NOTIFY countsChanged)
    Q_PROPERTY(QString emptyTrashTitle READ emptyTrashTitle NOTIFY countsChanged)
    Q_PROPERTY(bool showEraseConfirm READ showEraseConfirm WRITE setShowEraseConfirm NOTIFY showEraseConfirmChanged)
public:
    /** Works on the app's library store. */
    explicit DataSettingsModel(QObject *parent = nullptr);

    void setStore(ModelContext *store);
    [[nodiscard]] int activeCount() const { return m_activeCount; }
    [[nodiscard]] int trashedCount() const { return m_trashedCount; }
    [[nodiscard]] QString emptyTrashTitle() const;
    [[nodiscard]] bool showEraseConfirm() const { return m_showEraseConfirm; }
    void setShowEraseConfirm(bool show);

    /** Removes every trashed note at once; there is nothing to confirm, the button names what goes. */
    Q_INVOKABLE void emptyTrash();
    /** Asks before erasing. */
    Q_INVOKABLE void requestErase() { setShowEraseConfirm(true); }
    /** The confirmed erase: every note and task go, the insights stay. */
    Q_INVOKABLE void confirmErase();
    Q_INVOKABLE void cancelErase() { setShowEraseConfirm(false); }

Q_SIGNALS:
    void countsChanged();
    void showEraseConfirmChanged();

private:
    void recount();

    QPointer<ModelContext> m_store;
    int m_activeCount = 0;
    int m_trashedCount = 0;
    bool m_showEraseConfirm = false;
};
