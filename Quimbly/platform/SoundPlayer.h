#pragma once

#include <QHash>
#include <QObject>
#include <QString>

struct ca_context;

/**
 * Plays event sounds of the desktop's sound theme (libcanberra on the sound server). A sound is named by its
 * theme event id ("complete", "bell", ...). Main thread only.
 */
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    /** The player the app's sounds go through. */
    [[nodiscard]] static SoundPlayer &shared();

    /**
     * Starts the theme sound at a linear volume (clamped to 0…1); an earlier play of the same sound that is still
     * running is stopped first, so the sound starts from the beginning. False when it cannot start (no sound
     * server, or the theme has no such sound); errorString() then says why.
     */
    bool play(const QString &eventId, double volume);

    /** The volume property libcanberra takes: decibels for a linear amplitude 0…1 (0 mutes). */
    [[nodiscard]] static double decibels(double volume);

    [[nodiscard]] QString errorString() const { return m_error; }

Q_SIGNALS:
    /** A play that started has ended; error is empty when it played to its end. */
    void finished(const QString &eventId, const QString &error);

private:
    bool ensureOpen();

    ca_context *m_context = nullptr;
    QHash<QString, quint32> m_playIds;
    QString m_error;
};
