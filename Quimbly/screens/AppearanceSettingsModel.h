#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/** The appearance page's language choice; the theme is the style guide's own appearance mode. */
class AppearanceSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(QString languageId READ languageId WRITE setLanguageId NOTIFY languageIdChanged)
public:
    explicit AppearanceSettingsModel(QObject *parent = nullptr);

    /** {value, title} of every interface language, in the order they are offered. */
    [[nodiscard]] QVariantList languages() const;
    /** The stored language; system when it names none. */
    [[nodiscard]] QString languageId() const;
    /** Stores a known language; the window applies it when told (languageIdChanged). */
    void setLanguageId(const QString &id);

Q_SIGNALS:
    void languageIdChanged();
    /** The titles follow the interface language ("System"). */
    void languagesChanged();
};
