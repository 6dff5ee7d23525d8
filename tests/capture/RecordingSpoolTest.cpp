// The spool a recording is written to while it runs: what comes back after a clean close, after a cut tail and
// after a full disk, and that it reaches the disk while the recording is still going.
#include "RecordingSpool.h"
#include "SpooledRecording.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <thread>

Q_DECLARE_METATYPE(RecordingSource)

namespace {

std::vector<float> ramp(size_t count, float offset = 0)
{
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = std::sin(float(i) * 0.01f + offset) * 0.5f;
    return samples;
}

/** Feeds samples in capture-sized chunks (20 ms), as the audio thread does. */
void feed(RecordingSpool &spool, const std::vector<float> &samples)
{
    constexpr size_t chunk = 320;
    for (size_t at = 0; at < samples.size(); at += chunk)
        spool.append(samples.data() + at, qsizetype(std::min(chunk, samples.size() - at)));
}

/** Lowers the largest file this process may write, as a full disk would stop it; restored when it goes. */
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of killing the process
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous {};
};

} // namespace

class RecordingSpoolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<RecordingSource>("source");
        QTest::addColumn<int>("samples");
        QTest::newRow("microphone, 3.3 s") << RecordingSource::microphone << 52800;
        QTest::newRow("call audio, 0.1 s") << RecordingSource::systemAudio << 1600;
        QTest::newRow("nothing recorded") << RecordingSource::microphone << 0;
    }

    void roundTrip()
    {
        QFETCH(RecordingSource, source);
        QFETCH(int, samples);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recordings"));
        const QDateTime started = QDateTime::fromString(QStringLiteral("2026-03-04T09:15:30.250Z"), Qt::ISODateWithMs);

        auto spool = RecordingSpool::create(folder, source, started);
        QVERIFY(spool);
        const std::vector<float> audio = ramp(size_t(samples));
        feed(*spool, audio);
        spool->close();
        QVERIFY(!spool->hasFailed());
        QCOMPARE(spool->syncedSamples(), qint64(samples));

        // While this process still owns it, recovery does not see it.
        QVERIFY(SpooledRecording::findIn(folder).isEmpty());
        SpooledRecording::releaseInUse(spool->recording().infoPath);

        const QList<SpooledRecording> found = SpooledRecording::findIn(folder);
        QCOMPARE(found.size(), 1);
        const SpooledRecording &recording = found.first();
        QCOMPARE(recording.startedAt, started);
        QCOMPARE(recording.source, source);
        QCOMPARE(recording.recoveryAttempts, 0);
        QCOMPARE(recording.sampleCount(), qint64(samples));
        QCOMPARE(recording.durationSeconds(), samples / 16000.0);
        const auto read = recording.readSamples();
        QVERIFY(read);
        QVERIFY(*read == audio);

        // A recovery attempt is counted in the side file and survives a reread.
        SpooledRecording counted = recording;
        counted.recoveryAttempts = 1;
        QVERIFY(counted.saveInfo());
        QCOMPARE(SpooledRecording::open(recording.infoPath)->recoveryAttempts, 1);

        QVERIFY(SpooledRecording::remove(recording.infoPath));
        QVERIFY(QDir(folder).isEmpty());
    }

    void discardedSpoolLeavesNothing()
    {
        QTemporaryDir dir;
        auto spool = RecordingSpool::create(dir.path(), RecordingSource::microphone, QDateTime::currentDateTimeUtc());
        QVERIFY(spool);
        feed(*spool, ramp(16000));
        spool->discard();
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(!SpooledRecording::isInUse(spool->recording().infoPath));
    }

    // A second copy of the app, started while the first records, must not take the live spool for a crashed one:
    // it would make a note of half a recording and delete the audio the first is still writing. Once the first is
    // gone (killed), its spool is free to recover.
    void spoolOfAnotherRunningProcessIsLeftAlone()
    {
        QTemporaryDir dir;
        auto spool = RecordingSpool::create(dir.path(), RecordingSource::microphone, QDateTime::currentDateTimeUtc());
        QVERIFY(spool);
        feed(*spool, ramp(16000));
        QTRY_COMPARE_WITH_TIMEOUT(spool->syncedSamples(), qint64(16000), 2000);
        const QString infoPath = spool->recording().infoPath;
        // Hand the spool over to a child process, as if another copy of the app were recording it.
        SpooledRecording::releaseInUse(infoPath);
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const char answer = SpooledRecording::markInUse(infoPath) ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::pause();
            ::_exit(0);
        }
        char answer = 0;
        QCOMPARE(::read(ready[0], &answer, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);
        QCOMPARE(answer, 'y');

        QVERIFY(SpooledRecording::isInUse(infoPath));
        QVERIFY(SpooledRecording::findIn(dir.path()).isEmpty());
        QVERIFY(!SpooledRecording::markInUse(infoPath));

        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        QVERIFY(!SpooledRecording::isInUse(infoPath));
        QCOMPARE(SpooledRecording::findIn(dir.path()).size(), 1);
        QVERIFY(SpooledRecording::markInUse(infoPath));
        QVERIFY(!SpooledRecording::markInUse(infoPath)); // once per process too
        spool->discard();
        QVERIFY(QDir(dir.path()).isEmpty()); // the lock file goes with the spool
    }

    // The point of the spool: what was said is on disk within two seconds, while the recording still runs.
    void reachesTheDiskWhileRecording()
    {
        QTemporaryDir dir;
        auto spool = RecordingSpool::create(dir.path(), RecordingSource::microphone, QDateTime::currentDateTimeUtc());
        QVERIFY(spool);
        const std::vector<float> audio = ramp(24000); // 1.5 s, fed from another thread like the capture's
        std::thread capture([&] { feed(*spool, audio); });
        capture.join();
        QTRY_COMPARE_WITH_TIMEOUT(spool->syncedSamples(), qint64(audio.size()), 2000);
        SpooledRecording copy = spool->recording();
        QCOMPARE(copy.sampleCount(), qint64(audio.size()));
        QVERIFY(*copy.readSamples() == audio);
        spool->discard();
    }

    // A crash can cut the file anywhere, even inside a sample: the whole samples before the cut come back.
    void cutTail_data()
    {
        QTest::addColumn<int>("cutBytes");
        QTest::newRow("whole samples") << 8;
        QTest::newRow("inside the last sample") << 1;
        QTest::newRow("inside the sample before") << 7;
        QTest::newRow("everything") << 4000;
    }

    void cutTail()
    {
        QFETCH(int, cutBytes);
        QTemporaryDir dir;
        auto spool = RecordingSpool::create(dir.path(), RecordingSource::systemAudio, QDateTime::currentDateTimeUtc());
        QVERIFY(spool);
        const std::vector<float> audio = ramp(1000);
        feed(*spool, audio);
        spool->close();
        SpooledRecording::releaseInUse(spool->recording().infoPath);
        QFile file(spool->recording().audioPath);
        QVERIFY(file.resize(qint64(audio.size() * sizeof(float)) - cutBytes));

        const auto recording = SpooledRecording::findIn(dir.path()).value(0);
        const qint64 whole = (qint64(audio.size() * sizeof(float)) - cutBytes) / qint64(sizeof(float));
        QCOMPARE(recording.sampleCount(), whole);
        const auto read = recording.readSamples();
        QVERIFY(read);
        QVERIFY(*read == std::vector<float>(audio.begin(), audio.begin() + whole));
        QVERIFY(SpooledRecording::remove(recording.infoPath));
    }

    // A side file that cannot be read is named and left alone; the readable ones are still found, oldest first;
    // a side file whose audio never reached the disk is an empty recording.
    void damagedAndMissingFiles()
    {
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("junk.json")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("{ not json");
        junk.close();
        SpooledRecording later;
        later.infoPath = dir.filePath(QStringLiteral("later.json"));
        later.startedAt = QDateTime::fromSecsSinceEpoch(2000, Qt::UTC);
        QVERIFY(later.saveInfo());
        SpooledRecording earlier = later;
        earlier.infoPath = dir.filePath(QStringLiteral("earlier.json"));
        earlier.startedAt = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
        QVERIFY(earlier.saveInfo());

        QStringList unreadable;
        const QList<SpooledRecording> found = SpooledRecording::findIn(dir.path(), &unreadable);
        QCOMPARE(unreadable, QStringList { junk.fileName() });
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].startedAt, earlier.startedAt);
        QCOMPARE(found[1].startedAt, later.startedAt);
        QCOMPARE(found[0].sampleCount(), 0);
        const auto read = found[0].readSamples();
        QVERIFY(read && read->empty());
    }

    // The disk fills up during a recording: the user is told once, everything written before stays readable and
    // the spool takes no more audio.
    void diskFull()
    {
        QTemporaryDir dir;
        auto spool = RecordingSpool::create(dir.path(), RecordingSource::microphone, QDateTime::currentDateTimeUtc());
        QVERIFY(spool);
        QSignalSpy failed(spool.get(), &RecordingSpool::failed);
        const std::vector<float> audio = ramp(48000);
        constexpr qint64 limitBytes = 64 * 1024 + 2; // not a whole number of samples
        {
            const FileSizeLimit limit(limitBytes);
            feed(*spool, audio);
            QTRY_VERIFY_WITH_TIMEOUT(spool->hasFailed(), 3000);
            feed(*spool, audio); // the recording goes on; the spool stays quiet
            spool->close();
        }
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY2(failed.first().first().toString().contains(QStringLiteral("goes on in memory")),
            qPrintable(failed.first().first().toString()));
        QCOMPARE(QFileInfo(spool->recording().audioPath).size(), limitBytes);

        SpooledRecording::releaseInUse(spool->recording().infoPath);
        const auto recording = SpooledRecording::findIn(dir.path()).value(0);
        const auto read = recording.readSamples();
        QVERIFY(read);
        QCOMPARE(qint64(read->size()), limitBytes / 4);
        QVERIFY(*read == std::vector<float>(audio.begin(), audio.begin() + qsizetype(read->size())));
        QVERIFY(SpooledRecording::remove(recording.infoPath));
    }

    void unwritableFolder()
    {
        QTemporaryDir dir;
        // Running as root ignores permissions: a folder under a plain file cannot be created by anyone.
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        const auto spool = RecordingSpool::create(blocker.fileName() + QStringLiteral("/recordings"),
            RecordingSource::microphone, QDateTime::currentDateTimeUtc(), &error);
        QVERIFY(!spool);
        QVERIFY2(error.contains(QStringLiteral("goes on in memory")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(RecordingSpoolTest)
#include "RecordingSpoolTest.moc"
