#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/**
 * The sound page: whether a sound plays when a note is saved, which one and how loud. Everything is read from and
 * written to the settings the save sound reads, so a change applies at the next save.
 */
class SoundSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY changed)
    Q_PROPERTY(QVariantList sounds READ sounds NOTIFY changed)
public:
    explicit SoundSettingsModel(QObject *parent = nullptr);

    [[nodiscard]] bool enabled() const;
    void setEnabled(bool enabled);
    /** The chosen sound; glass when the stored value names no sound. */
    [[nodiscard]] QString selectedId() const;
    /** The stored volume, clamped to what the slider can show. */
    [[nodiscard]] double volume() const;
    void setVolume(double volume);
    /** {value, title, description} per sound, in the order they are offered. */
    [[nodiscard]] QVariantList sounds() const;

    /** Chooses the sound and plays it at the stored volume. Ignored while sounds are off or for an unknown sound. */
    Q_INVOKABLE void select(const QString &soundId);
    /** Plays the sound at the stored volume without choosing it. */
    Q_INVOKABLE void preview(const QString &soundId) const;
    /** Reads the settings again, e.g. when the page is shown. */
    Q_INVOKABLE void reload() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};
