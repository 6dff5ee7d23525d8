#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The about page: the version of this build, where to write for help and what the app is built with. */
class AboutSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QUrl supportUrl READ supportUrl CONSTANT)
    Q_PROPERTY(QString builtWith READ builtWith CONSTANT)
public:
    explicit AboutSettingsModel(QObject *parent = nullptr);

    /**
     * "v" and the short version ("—" when it is missing or not text), then the build number in parentheses when
     * there is one.
     */
    [[nodiscard]] static QString versionText(const QVariant &shortVersion, const QVariant &buildNumber);
    [[nodiscard]] QString versionText() const;
    [[nodiscard]] QString supportAddress() const;
    /** A mailto: address, or an empty URL when the build names no support address. */
    [[nodiscard]] QUrl supportUrl() const;
    [[nodiscard]] QString builtWith() const;
};
