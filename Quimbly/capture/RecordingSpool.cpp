/*
 * Carries a running recording from memory to disk on a thread of its own. create() lays down the
 * side file and the audio file, append() queues samples in m_pending, and run() takes the queue,
 * then writes and syncs it with the lock released. m_mutex guards the queue, the closing and
 * failed flags and the synced count; the descriptor is the writer's until close() has joined it.
 * discard() and the destructor both go through close(), which lets the writer empty the queue
 * first.
 */
#include "RecordingSpool.h"
#include "CaptureLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

/** Audio gathered before the writer is woken early: half a second. */
constexpr size_t wakeSamples = SpooledRecording::sampleRate / 2;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/** Makes new directory entries (the spool's files) survive a power cut, not only their contents. */
void syncDirectory(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString RecordingSpool::failureMessage(const QString &reason)
{
    return QCoreApplication::translate("RecordingSpool",
        "The recording can't be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, "
        "or it is lost.")
        .arg(reason);
}

std::unique_ptr<RecordingSpool> RecordingSpool::create(
    const QString &directory, RecordingSource source, const QDateTime &startedAt, QString *error)
{
    auto fail = [error](const QString &reason) -> std::unique_ptr<RecordingSpool> {
        qCWarning(lcCapture).noquote() << "recording spool not created:" << reason;
        if (error)
            *error = failureMessage(reason);
        return nullptr;
    };
    if (directory.isEmpty())
        return fail(QStringLiteral("no folder for recordings"));
    if (!QDir().mkpath(directory))
        return fail(QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(directory)));

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QDir dir(directory);
    SpooledRecording recording;
    recording.infoPath = dir.absoluteFilePath(id + QStringLiteral(".json"));
    recording.audioPath = dir.absoluteFilePath(id + QStringLiteral(".pcm"));
    recording.startedAt = startedAt;
    recording.source = source;
    (void)SpooledRecording::markInUse(recording.infoPath); // a new name: nobody else can hold it

    // The side file first: a side file without audio is an empty recording, while audio without a side file
    // could not be told apart from a stray file.
    QString reason;
    if (!recording.saveInfo(&reason)) {
        SpooledRecording::releaseInUse(recording.infoPath);
        return fail(reason);
    }
    // O_APPEND puts each write at the end of the file, and mode 0600 keeps other users from
    // reading the audio.
    const int fd
        = ::open(QFile::encodeName(recording.audioPath).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The cleanup below may change errno, so it is saved first.
        const int code = errno;
        SpooledRecording::remove(recording.infoPath);
        return fail(systemError(code));
    }
    // Both files exist by now, so one sync covers both names.
    syncDirectory(directory);
    return std::unique_ptr<RecordingSpool>(new RecordingSpool(std::move(recording), fd));
}

RecordingSpool::RecordingSpool(SpooledRecording recording, int fd)
    : m_recording(std::move(recording))
    , m_fd(fd)
{
    m_writer = std::thread([this] { run(); });
}

RecordingSpool::~RecordingSpool()
{
    close();
}

// Samples that come after close() or a failure are dropped. A small chunk only joins the queue: at
// 16 kHz the writer is woken early once 8000 samples are queued, and otherwise by its deadline.
void RecordingSpool::append(const float *samples, qsizetype count)
{
    if (count <= 0)
        return;
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_failed || m_closing)
            return;
        m_pending.insert(m_pending.end(), samples, samples + count);
        wake = m_pending.size() >= wakeSamples;
    }
    if (wake)
        m_wake.notify_one();
}

// The flag is set under the lock so that the writer cannot miss it between testing its condition
// and going to sleep. The descriptor is closed after the join because the writer uses it until
// then. This must not be called from the writer thread, such as in a slot connected directly to
// failed(): a thread cannot join itself.
void RecordingSpool::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_one();
    if (m_writer.joinable())
        m_writer.join();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void RecordingSpool::discard()
{
    close();
    SpooledRecording::remove(m_recording.infoPath);
}

bool RecordingSpool::hasFailed() const
{
    std::lock_guard lock(m_mutex);
    return m_failed;
}

qint64 RecordingSpool::syncedSamples() const
{
    std::lock_guard lock(m_mutex);
    return m_synced;
}

// Loops because write() may take less than asked: if 32000 bytes are due and 20000 go through, the
// next call starts at byte 20000 with 12000 left.
QString RecordingSpool::writeAll(const std::vector<float> &data)
{
    const char *bytes = reinterpret_cast<const char *>(data.data());
    size_t left = data.size() * sizeof(float);
    while (left > 0) {
        const ssize_t written = ::write(m_fd, bytes, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemError(errno);
        }
        if (written == 0)
            return systemError(ENOSPC);
        bytes += written;
        left -= size_t(written);
    }
    return {};
}

void RecordingSpool::run()
{
    using Clock = std::chrono::steady_clock;
    auto lastSync = Clock::now();
    qint64 written = 0;
    bool unsynced = false;
    for (;;) {
        std::vector<float> batch;
        bool closing = false;
        {
            std::unique_lock lock(m_mutex);
            // Woken by enough audio, by close(), or in time for the next sync.
            m_wake.wait_until(
                lock, lastSync + syncInterval, [&] { return m_closing || m_pending.size() >= wakeSamples; });
            // Swapping is quick whatever the size, so append() does not wait behind a disk write.
            // The flag is read under the same lock: once it is set append() adds nothing, so this
            // batch is the last.
            batch.swap(m_pending);
            closing = m_closing;
        }
        QString error;
        if (!batch.empty()) {
            error = writeAll(batch);
            if (error.isEmpty()) {
                written += qint64(batch.size());
                unsynced = true;
            }
        }
        // With half-second batches, the write at 0.5 s is not yet synced and the one at 1.0 s
        // syncs both. Closing syncs at once.
        if (error.isEmpty() && unsynced && (closing || Clock::now() - lastSync >= syncInterval)) {
            if (::fdatasync(m_fd) != 0) {
                error = systemError(errno);
            } else {
                unsynced = false;
                std::lock_guard lock(m_mutex);
                m_synced = written;
            }
            lastSync = Clock::now();
        } else if (!unsynced) {
            // With nothing to sync the deadline moves on; left in the past, it would make
            // wait_until() return at once and the loop spin.
            lastSync = Clock::now();
        }
        if (!error.isEmpty()) {
            // Whatever reached the disk stays; from here on the recording lives in memory only.
            {
                std::lock_guard lock(m_mutex);
                m_failed = true;
                m_pending = {};
            }
            ::fdatasync(m_fd);
            qCWarning(lcCapture).noquote() << "writing the recording spool failed:" << error;
            // Emitted with the lock released, so a directly connected slot can call hasFailed()
            // without a deadlock.
            Q_EMIT failed(failureMessage(error));
            return;
        }
        if (closing)
            return;
    }
}
