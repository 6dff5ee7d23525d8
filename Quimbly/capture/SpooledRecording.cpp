#include "SpooledRecording.h"

#include "SpoolSampleSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

QMutex inUseLock;
// The spools this process records or recovers, each with the lock file that tells other copies of the app so.
std::map<QString, std::unique_ptr<QLockFile>> &inUse()
{
    static std::map<QString, std::unique_ptr<QLockFile>> locks;
    return locks;
}

QString canonical(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

std::unique_ptr<QLockFile> lockFileFor(const QString &infoPath)
{
    const QFileInfo info(infoPath);
    auto lock = std::make_unique<QLockFile>(info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock")));
    // A lock is stale only when the process that took it has gone, never by its age: a recording runs for hours.
    lock->setStaleLockTime(0);
    return lock;
}

QString sourceRaw(RecordingSource source)
{
    return source == RecordingSource::systemAudio ? QStringLiteral("systemAudio") : QStringLiteral("microphone");
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<SpooledRecording> SpooledRecording::open(const QString &infoPath, QString *error)
{
    QFile file(infoPath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        setError(error, parseError.errorString());
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    SpooledRecording spool;
    spool.infoPath = canonical(infoPath);
    const QFileInfo info(spool.infoPath);
    spool.audioPath = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pcm"));
    spool.startedAt = QDateTime::fromString(object.value(QStringLiteral("startedAt")).toString(), Qt::ISODateWithMs);
    spool.source = object.value(QStringLiteral("source")).toString() == QLatin1String("systemAudio")
        ? RecordingSource::systemAudio
        : RecordingSource::microphone;
    spool.recoveryAttempts = object.value(QStringLiteral("recoveryAttempts")).toInt();
    if (!spool.startedAt.isValid() || object.value(QStringLiteral("sampleRate")).toInt() != sampleRate) {
        setError(error, QStringLiteral("not a recording's side file"));
        return std::nullopt;
    }
    return spool;
}

QList<SpooledRecording> SpooledRecording::findIn(const QString &directory, QStringList *unreadable)
{
    QList<SpooledRecording> found;
    if (directory.isEmpty())
        return found;
    const QDir dir(directory);
    for (const QString &name : dir.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        const QString path = dir.absoluteFilePath(name);
        if (isInUse(path))
            continue;
        if (auto spool = open(path))
            found.append(*spool);
        else if (unreadable)
            unreadable->append(path);
    }
    std::sort(found.begin(), found.end(),
        [](const SpooledRecording &a, const SpooledRecording &b) { return a.startedAt < b.startedAt; });
    return found;
}

qint64 SpooledRecording::sampleCount() const
{
    return QFileInfo(audioPath).size() / qint64(sizeof(float));
}

namespace {

/** Reads the whole samples of the file into a container of float that can be resized. */
template <typename Samples> std::optional<Samples> readAll(const QString &audioPath, QString *error)
{
    QFile file(audioPath);
    if (!file.exists())
        return Samples(); // the app stopped before the first audio reached the disk
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    const qint64 count = file.size() / qint64(sizeof(float));
    Samples samples(count, 0.0f);
    const qint64 bytes = count * qint64(sizeof(float));
    qint64 done = 0;
    while (done < bytes) {
        const qint64 read = file.read(reinterpret_cast<char *>(samples.data()) + done, bytes - done);
        if (read < 0) {
            setError(error, file.errorString());
            return std::nullopt;
        }
        if (read == 0)
            break; // shorter than it said: keep what is there
        done += read;
    }
    samples.resize(done / qint64(sizeof(float)));
    // Non-finite values would poison recognition; a torn write is the only way one could get here.
    for (float &sample : samples) {
        if (!std::isfinite(sample))
            sample = 0.0f;
    }
    return samples;
}

} // namespace

std::optional<std::vector<float>> SpooledRecording::readSamples(QString *error) const
{
    return readAll<std::vector<float>>(audioPath, error);
}

std::optional<QList<float>> SpooledRecording::readSampleList(QString *error) const
{
    return readAll<QList<float>>(audioPath, error);
}

std::shared_ptr<SpoolSampleSource> SpooledRecording::openAudio(QString *error) const
{
    return SpoolSampleSource::open(audioPath, error);
}

QByteArray SpooledRecording::infoJson() const
{
    const QJsonObject object {
        { QStringLiteral("startedAt"), startedAt.toUTC().toString(Qt::ISODateWithMs) },
        { QStringLiteral("source"), sourceRaw(source) },
        { QStringLiteral("sampleRate"), sampleRate },
        { QStringLiteral("format"), QStringLiteral("float32le") },
        { QStringLiteral("recoveryAttempts"), recoveryAttempts },
    };
    return QJsonDocument(object).toJson();
}

bool SpooledRecording::saveInfo(QString *error) const
{
    // QSaveFile writes a temporary file, syncs it and renames it over the old one: a crash leaves either version.
    QSaveFile file(infoPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(infoJson()) < 0 || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool SpooledRecording::remove(const QString &infoPath)
{
    const QFileInfo info(infoPath);
    const QString audioPath = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pcm"));
    // The audio goes first: a side file without audio is a recording with nothing in it, removed at the next start.
    const bool audioGone = !QFile::exists(audioPath) || QFile::remove(audioPath);
    const bool infoGone = audioGone && (!QFile::exists(infoPath) || QFile::remove(infoPath));
    if (infoGone)
        releaseInUse(infoPath);
    return infoGone;
}

bool SpooledRecording::markInUse(const QString &infoPath)
{
    const QString path = canonical(infoPath);
    QMutexLocker locker(&inUseLock);
    if (inUse().contains(path))
        return false;
    auto lock = lockFileFor(path);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        return false; // another copy of the app, still running, has it
    // A folder where no lock file can be made still keeps the spool from this process's own recovery.
    inUse().emplace(path, std::move(lock));
    return true;
}

void SpooledRecording::releaseInUse(const QString &infoPath)
{
    QMutexLocker locker(&inUseLock);
    inUse().erase(canonical(infoPath)); // unlocking removes the lock file
}

bool SpooledRecording::isInUse(const QString &infoPath)
{
    const QString path = canonical(infoPath);
    QMutexLocker locker(&inUseLock);
    if (inUse().contains(path))
        return true;
    auto lock = lockFileFor(path);
    if (lock->tryLock(0))
        return false; // free, or left by a process that has gone (the lock file goes with this one)
    return lock->error() == QLockFile::LockFailedError;
}
