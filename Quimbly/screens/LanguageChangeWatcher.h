#pragma once

#include <QObject>

/**
 * Tells a view-model that the interface language changed, so the texts it hands to the screens are read again: QML
 * re-evaluates its own translated bindings, but not properties that C++ translated earlier.
 */
class LanguageChangeWatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageChangeWatcher(QObject *parent = nullptr);

Q_SIGNALS:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
