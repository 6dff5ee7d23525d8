#pragma once

#include "SpooledRecording.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/**
 * Writes a recording's samples to its spool in the recordings folder while it runs, so that a crash, a kill or a
 * power cut loses at most the last moments. The capture thread only hands samples over; a writer thread of the
 * spool's own appends them and syncs the file to the disk at least every syncInterval.
 *
 * When the disk is full or the file cannot be written, the spool stops writing and says so once (failed());
 * the recording itself goes on in memory, and what reached the disk before stays there.
 */
class RecordingSpool : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds syncInterval { 1000 };

    /**
     * Starts a spool for a recording that began at startedAt; null with *error (for the user) when the folder or
     * the files cannot be created.
     */
    [[nodiscard]] static std::unique_ptr<RecordingSpool> create(
        const QString &directory, RecordingSource source, const QDateTime &startedAt, QString *error = nullptr);
    ~RecordingSpool() override;
    RecordingSpool(const RecordingSpool &) = delete;
    RecordingSpool &operator=(const RecordingSpool &) = delete;

    /** Hands samples to the writer; callable from any thread, never waits for the disk. */
    void append(const float *samples, qsizetype count);
    /** Writes what is pending, syncs and stops the writer; the files stay. Idempotent. */
    void close();
    /** Closes and deletes the files (a cancelled recording). */
    void discard();

    [[nodiscard]] const SpooledRecording &recording() const { return m_recording; }
    [[nodiscard]] bool hasFailed() const;
    /** Samples that reached the disk and were synced. */
    [[nodiscard]] qint64 syncedSamples() const;

    /** The text the user reads when spooling fails. */
    [[nodiscard]] static QString failureMessage(const QString &reason);

Q_SIGNALS:
    /** Writing failed (emitted once, from the writer thread); the message is for the user. */
    void failed(const QString &message);

private:
    RecordingSpool(SpooledRecording recording, int fd);
    void run();
    /** Writes all of data; the reason on failure. */
    QString writeAll(const std::vector<float> &data);

    SpooledRecording m_recording;
    int m_fd = -1;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<float> m_pending;
    bool m_closing = false;
    bool m_failed = false;
    qint64 m_synced = 0;
    std::thread m_writer;
};
