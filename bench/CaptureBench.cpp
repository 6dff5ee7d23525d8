// Capture cost and completeness: records the microphone and then the call audio for a while, with audio playing
// into both, and prints the CPU time used (as a share of one core) and how many samples arrived against the wall
// clock. Run inside scripts/with-services. Usage: capture_bench [seconds per phase, default 20]

#include "MicrophoneCapture.h"
#include "SystemAudioRecorder.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

// CPU time of the whole process, user and kernel, over all its threads; the paplay and sox child
// processes are not in it. Callers subtract two readings and divide by wall time: 0.4 s of CPU
// over 20 s gives 0.02, printed as 2.00%. With several busy threads the share can pass 100%.
double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/** Keeps playing a tone into a device from another process until destroyed. */
class Player {
public:
    Player(const QString &device, const QString &file)
    {
        // The shell loop is needed because paplay ends with its file: the 10 s tone has to start
        // again for as long as a phase runs. A failing paplay ends the loop instead of spinning.
        m_process.start(QStringLiteral("sh"),
            { "-c", QStringLiteral("while :; do paplay --device=%1 '%2' || exit 1; done").arg(device, file) });
        m_process.waitForStarted();
    }
    ~Player()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// What one phase measured: cpuShare is a fraction of one core, wall is in seconds. The samples are
// those gained inside the measured span, while overflows is read once at the end with no starting
// value subtracted.
struct Figures {
    double cpuShare = 0;
    double wall = 0;
    qint64 samples = 0;
    quint64 overflows = 0;
};

void print(const char *what, const Figures &f)
{
    // Both phases are held to 16,000 samples a second, so 20 s should bring 320,000.
    const double expected = f.wall * 16000.0;
    std::printf("%-12s cpu %.2f%% of one core over %.1f s; samples %lld of %.0f expected (%.3f%%); overflows %llu\n",
        what, 100.0 * f.cpuShare, f.wall, static_cast<long long>(f.samples), expected,
        100.0 * double(f.samples) / expected, static_cast<unsigned long long>(f.overflows));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as its phase ends
    // Text that is not a number converts to 0, which the lower bound turns into a one-second
    // phase.
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    QTemporaryDir dir;
    const QString micTone = dir.filePath("mic.wav");
    const QString callTone = dir.filePath("call.wav");
    // execute() returns only when sox has ended, so both tone files are complete before a player
    // opens them.
    QProcess::execute("sox", { "-n", "-r", "16000", "-c", "1", micTone, "synth", "10", "sine", "300", "vol", "0.3" });
    QProcess::execute("sox", { "-n", "-r", "48000", "-c", "2", callTone, "synth", "10", "sine", "500", "vol", "0.3" });
    bool allGood = true;

    {
        Player player(QStringLiteral("micfeed"), micTone);
        MicrophoneCapture capture;
        QSignalSpy first(&capture, &MicrophoneCapture::firstData);
        if (!capture.start()) {
            std::fprintf(stderr, "microphone: %s\n", qPrintable(capture.errorString()));
            return 1;
        }
        // Start-up of the device stays out of the figures by waiting up to 5 s for the first data.
        // A timeout does not stop the run; the low sample count then shows it.
        first.wait(5000);
        const qint64 startSamples = capture.sampleCount();
        const double startCpu = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // qWait keeps this thread's event loop running, so queued signals and timers are still
        // served during the measurement, which a plain sleep would hold up.
        QTest::qWait(seconds * 1000);
        Figures f;
        f.wall = double(wall.nsecsElapsed()) / 1e9;
        f.cpuShare = (cpuSeconds() - startCpu) / f.wall;
        f.samples = capture.sampleCount() - startSamples;
        f.overflows = capture.overflows();
        capture.stop();
        print("microphone", f);
        // One percent of slack: a 20 s phase needs more than 316,800 samples, and a single
        // overflow fails it whatever the count.
        allGood = allGood && f.overflows == 0 && f.samples > qint64(f.wall * 16000 * 0.99);
    }
    {
        Player player(QStringLiteral("vsink"), callTone);
        SystemAudioRecorder recorder;
        QSignalSpy first(&recorder, &SystemAudioRecorder::firstData);
        // waitFor runs an event loop until the coroutine is done. The result is an optional error,
        // so entering this branch means the start failed.
        if (auto error = QCoro::waitFor(recorder.start())) {
            std::fprintf(stderr, "call audio: %s\n", qPrintable(error->localizedDescription()));
            return 1;
        }
        first.wait(5000);
        QTest::qWait(500);
        const qint64 startSamples = qint64(recorder.fullSamples().size());
        const double startCpu = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(seconds * 1000);
        Figures f;
        f.wall = double(wall.nsecsElapsed()) / 1e9;
        f.cpuShare = (cpuSeconds() - startCpu) / f.wall;
        // The count is how much the buffer grew. It is read after the CPU share is worked out, as
        // the starting size was read before the CPU clock, so neither look at the buffer adds to
        // the CPU figure.
        f.samples = recorder.withLock([](const SystemAudioRecorder::Buffers &b) {
            return qint64(b.fullSamples.size());
        }) - startSamples;
        f.overflows = recorder.overflows();
        recorder.stop();
        print("call audio", f);
        allGood = allGood && f.overflows == 0 && f.samples > qint64(f.wall * 16000 * 0.99);
    }
    std::printf("%s\n", allGood ? "no dropped samples" : "SAMPLES WERE DROPPED");
    // Exit status: 0 for complete capture, 2 for lost samples; 1 is returned above when a capture
    // could not start.
    return allGood ? 0 : 2;
}
