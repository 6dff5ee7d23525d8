#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class UpdateController;

/**
 * The about page: the version of this build, checking for updates and what the check found, where to write for
 * help and what the app is built with.
 */
class AboutSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QUrl supportUrl READ supportUrl CONSTANT)
    Q_PROPERTY(QString builtWith READ builtWith CONSTANT)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY updatesChanged)
    Q_PROPERTY(QString updateStatus READ updateStatus NOTIFY updatesChanged)
    Q_PROPERTY(QUrl downloadUrl READ downloadUrl NOTIFY updatesChanged)
public:
    /** Works with the app's update controller. */
    explicit AboutSettingsModel(QObject *parent = nullptr);

    void setUpdateController(UpdateController *controller);
    [[nodiscard]] bool canCheckForUpdates() const;
    /** What the last check asked for by the user found; empty before one. */
    [[nodiscard]] QString updateStatus() const { return m_updateStatus; }
    /** Where the newer release is, when the last check found one. */
    [[nodiscard]] QUrl downloadUrl() const { return m_downloadUrl; }
    Q_INVOKABLE void checkForUpdates();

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

Q_SIGNALS:
    void updatesChanged();

private:
    void setUpdateStatus(const QString &status, const QUrl &downloadUrl = {});

    QPointer<UpdateController> m_updates;
    QString m_updateStatus;
    QUrl m_downloadUrl;
};
