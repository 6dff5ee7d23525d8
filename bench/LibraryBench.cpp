// Builds a library of 10,000 notes, then measures opening it, fetching every note newest first,
// saving one note, the memory in use after opening, and transcript cleanup throughput.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <sys/resource.h>

#include "LibraryGenerator.h"
#include "LibraryStore.h"
#include "ModelContext.h"
#include "TranscriptFormatter.h"

namespace {
using LibraryGenerator::transcript;

// User plus kernel time of this process in milliseconds: 1 s and 250,000 us give 1250.
double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Resident memory now, from the kernel's VmRSS line, which is in kB: "VmRSS: 51200 kB" gives 50.
// If the file or the line cannot be read the result is -1, which is printed as it is.
double rssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const auto &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}
}

int measure(const QString &directory, QTextStream &out, QRandomGenerator &random);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A fixed seed repeats the same text and the same picks in each run. The measuring child
    // starts from it again, so its picks do not depend on how much was drawn while building.
    QRandomGenerator random(42);
    const auto arguments = app.arguments();
    // The second half of the benchmark: main starts this same program again with --measure and the
    // folder it has filled.
    if (arguments.size() > 2 && arguments.at(1) == QLatin1String("--measure"))
        return measure(arguments.at(2), out, random);

    const int noteCount = arguments.size() > 1 ? arguments.at(1).toInt() : 10000;
    QTemporaryDir dir;
    {
        // The block ends the context's life before the store's size is read and before the child
        // opens the same folder.
        QElapsedTimer timer;
        timer.start();
        auto context = LibraryStore::openWithRecovery(dir.path());
        LibraryGenerator::fill(*context, noteCount, random);
        QString error;
        if (!context->save(&error)) {
            out << "save failed: " << error << '\n';
            return 1;
        }
        out << "built " << noteCount << " notes in " << timer.elapsed() << " ms\n";
    }
    // Recent writes may still be in the write-ahead log beside the store, so its size is added; a
    // log that does not exist counts as 0 bytes.
    QFile store(dir.filePath(QStringLiteral("default.store")));
    out << "store size "
        << QString::number((store.size() + QFile(store.fileName() + "-wal").size()) / 1048576.0, 'f', 1) << " MiB\n";
    // The child writes to the same output. Without the flush, lines still buffered here would come
    // out after the child's.
    out.flush();

    // Measured in a fresh process, so the memory figure is the opened library's alone.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--measure"), dir.path() });
    // -1 switches off QProcess's default limit of 30 s, which a large library could exceed.
    child.waitForFinished(-1);
    return child.exitCode();
}

int measure(const QString &directory, QTextStream &out, QRandomGenerator &random)
{
    const double rssBefore = rssMiB();
    QElapsedTimer timer;
    const double cpuBefore = cpuMs();
    timer.start();
    auto context = LibraryStore::openWithRecovery(directory);
    // The timer is not restarted here, so the next reading includes the opening: 40 ms to open and
    // 300 ms to fetch print as 40 and 340.
    const auto openMs = timer.nsecsElapsed() / 1e6;
    FetchDescriptor<Note> newestFirst;
    newestFirst.sortBy = [](const Note &a, const Note &b) { return a.createdAt() > b.createdAt(); };
    const auto notes = context->fetch(newestFirst);
    const auto openFetchMs = timer.nsecsElapsed() / 1e6;
    out << "open " << QString::number(openMs, 'f', 1) << " ms, open + fetch all newest first (" << notes.size()
        << " notes) " << QString::number(openFetchMs, 'f', 1) << " ms wall, "
        << QString::number(cpuMs() - cpuBefore, 'f', 1) << " ms CPU (target <= 1000 ms)\n";
    out << "memory after open " << QString::number(rssMiB(), 'f', 1) << " MiB RSS (before open "
        << QString::number(rssBefore, 'f', 1) << " MiB)\n";

    QList<double> saves;
    // Each round renames one random note to a title with a new number, so even a note picked twice
    // has a change to write. The timer restarts after the rename and covers the save alone.
    for (int i = 0; i < 50; ++i) {
        auto *note = notes.at(random.bounded(int(notes.size())));
        note->setTitle(QStringLiteral("Renamed %1").arg(i));
        timer.restart();
        context->save();
        saves.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(saves.begin(), saves.end());
    // With 50 sorted times, index 25 is the upper of the two middle ones.
    out << "one note save: median " << QString::number(saves.at(saves.size() / 2), 'f', 2) << " ms, max "
        << QString::number(saves.last(), 'f', 2) << " ms (target <= 5 ms)\n";

    const auto megabyte = transcript(random, 1 << 20);
    timer.restart();
    const auto cleaned = TranscriptFormatter::cleanTranscript(megabyte);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The text counts as one megabyte, so the rate is simply the inverse of the time: 0.05 s gives
    // 20 MB/s.
    out << "cleanTranscript on 1 MB: " << QString::number(seconds * 1000, 'f', 1) << " ms ("
        << QString::number(1.0 / seconds, 'f', 1) << " MB/s, " << cleaned.size() << " characters out)\n";
    QList<double> captions;
    const auto caption = megabyte.left(300);
    for (int i = 0; i < 200; ++i) {
        timer.restart();
        (void)TranscriptFormatter::cleanTranscript(caption);
        // Kept in microseconds, since one caption is too short a job for the milliseconds used
        // above.
        captions.append(timer.nsecsElapsed() / 1e3);
    }
    std::sort(captions.begin(), captions.end());
    out << "cleanTranscript on a 300-character caption: median " << QString::number(captions.at(100), 'f', 1)
        << " us\n";
    out.flush();
    return 0;
}
