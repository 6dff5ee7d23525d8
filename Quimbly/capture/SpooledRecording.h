#pragma once

#include "RecordingTranscriber.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class SpoolSampleSource;

/**
 * A recording's audio as it lies on disk in the recordings folder until its note is saved: raw 16 kHz mono
 * float32 samples (little-endian) in `<id>.pcm`, and a small side file `<id>.json` with when the recording
 * started, where its audio came from and how often recovering it has been tried. Raw samples need no header to
 * fix up, so a file cut short by a crash or a full disk loses nothing but its unfinished last sample.
 */
struct SpooledRecording {
    static constexpr int sampleRate = 16000;
    /** Recovery is tried this many times; a recording that brought the app down each time is left alone. */
    static constexpr int maximumRecoveryAttempts = 2;

    QString infoPath;
    QString audioPath;
    QDateTime startedAt;
    RecordingSource source = RecordingSource::microphone;
    int recoveryAttempts = 0;

    /** The side file of a spool (the audio is next to it); nullopt with *error when it is unreadable. */
    [[nodiscard]] static std::optional<SpooledRecording> open(const QString &infoPath, QString *error = nullptr);
    /**
     * Every spool in the folder that no recording of this process is still writing or saving, oldest first. Side
     * files that cannot be read are skipped (and named in *unreadable).
     */
    [[nodiscard]] static QList<SpooledRecording> findIn(const QString &directory, QStringList *unreadable = nullptr);

    /** Whole samples on disk (a cut last sample does not count). */
    [[nodiscard]] qint64 sampleCount() const;
    [[nodiscard]] double durationSeconds() const { return double(sampleCount()) / sampleRate; }
    /** The samples on disk; nullopt with *error when the audio cannot be read. */
    [[nodiscard]] std::optional<std::vector<float>> readSamples(QString *error = nullptr) const;
    /** The same, as a list (read in place, never copied). */
    [[nodiscard]] std::optional<QList<float>> readSampleList(QString *error = nullptr) const;
    /** The samples on disk, to be read a stretch at a time (the final pass); null with *error when unreadable. */
    [[nodiscard]] std::shared_ptr<SpoolSampleSource> openAudio(QString *error = nullptr) const;
    /** Writes the side file again (atomically, synced), e.g. after counting a recovery attempt. */
    bool saveInfo(QString *error = nullptr) const;

    /** Deletes the spool's files once its note is saved (or it held nothing worth one). */
    static bool remove(const QString &infoPath);

    /**
     * Marks a spool as belonging to a recording or recovery of this process, so that recovery — here or in another
     * copy of the app — leaves it alone. False when it is in use already, here or in a process still running.
     */
    [[nodiscard]] static bool markInUse(const QString &infoPath);
    static void releaseInUse(const QString &infoPath);
    [[nodiscard]] static bool isInUse(const QString &infoPath);

    /** The side file's text. */
    [[nodiscard]] QByteArray infoJson() const;
};
