/*
 * Serves float samples out of a raw file by position, holding one descriptor from opening until
 * destruction. The factory fixes the sample count once, and reads check their range against it
 * before touching the disk. Reads share no file position; the one state they change is an atomic
 * failure flag, which stays set after the first failed read.
 */
#include "SpoolSampleSource.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::shared_ptr<SpoolSampleSource> SpoolSampleSource::open(const QString &audioPath, QString *error)
{
    const int fd = ::open(QFile::encodeName(audioPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        // With descriptor -1 and count 0, an empty read at offset 0 succeeds and a longer one
        // fails the range check, so pread never sees -1.
        if (code == ENOENT) // the app stopped before the first audio reached the disk
            return std::shared_ptr<SpoolSampleSource>(new SpoolSampleSource(-1, 0));
        if (error)
            *error = systemError(code);
        return nullptr;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        // Saved first, since close may overwrite errno.
        const int code = errno;
        ::close(fd);
        if (error)
            *error = systemError(code);
        return nullptr;
    }
    // The final pass reads from start to end, twice at most: a long read-ahead suits it.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // Integer division drops a partial sample: 10 bytes give 2 samples.
    return std::shared_ptr<SpoolSampleSource>(
        new SpoolSampleSource(fd, qint64(status.st_size) / qint64(sizeof(float))));
}

SpoolSampleSource::SpoolSampleSource(int fd, qint64 count)
    : m_fd(fd)
    , m_count(count)
{
}

SpoolSampleSource::~SpoolSampleSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SpoolSampleSource::read(qint64 offset, std::span<float> out, QString *error) const
{
    auto fail = [this, error](const QString &reason) {
        m_failed = true;
        if (error)
            *error = reason;
        return false;
    };
    // Subtracting from the count avoids overflow in offset + size. With 100 samples, offset 90
    // allows 10 samples but not 11.
    if (offset < 0 || offset > m_count || qint64(out.size()) > m_count - offset)
        return fail(QCoreApplication::translate("SampleSource", "a read past the end of the recording"));
    auto *bytes = reinterpret_cast<char *>(out.data());
    size_t left = out.size() * sizeof(float);
    auto at = off_t(offset) * off_t(sizeof(float));
    // pread leaves no file position behind, so readers on several threads do not disturb each other.
    while (left > 0) {
        const ssize_t got = ::pread(m_fd, bytes, left, at);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemError(errno));
        }
        // Zero means end of file, so without this exit a truncated file would loop forever.
        if (got == 0)
            return fail(QCoreApplication::translate("SampleSource", "the file is shorter than it was"));
        bytes += got;
        left -= size_t(got);
        at += got;
    }
    for (float &sample : out) {
        if (!std::isfinite(sample))
            sample = 0.0f;
    }
    return true;
}
