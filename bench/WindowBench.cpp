// The main window over a library of 10,000 notes: process start to the first frame (the app itself, in a child
// process), its memory once started, and a search keystroke to the updated, rendered list (p50/p95), where the
// search covers transcripts that are never loaded into the library.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>

#include "AppServices.h"
#include "ContentViewModel.h"
#include "LibraryGenerator.h"
#include "LibraryStore.h"
#include "ModelContext.h"
#include "NotesSidebarModel.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"

Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

namespace {
double rssMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const auto &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

QString fixed(double value)
{
    return QString::number(value, 'f', 1);
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5)));
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const auto arguments = app.arguments();
    const int noteCount = arguments.size() > 1 ? arguments.at(1).toInt() : 10000;
    const QString appBinary = QStringLiteral(QUIMBLY_APP_BINARY);

    QTemporaryDir dir;
    {
        QRandomGenerator random(42);
        auto context = LibraryStore::openWithRecovery(dir.path());
        LibraryGenerator::fill(*context, noteCount, random);
        if (!context->save()) {
            out << "could not build the library\n";
            return 1;
        }
    }
    out << "library: " << noteCount << " notes\n";
    out.flush();

    // Start-up, three runs in fresh processes (the first also warms the page cache, as a second launch would be).
    QList<double> starts;
    double rss = -1;
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUIMBLY_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        child.start(appBinary, { QStringLiteral("--store-dir"), dir.path() });
        bool seen = false;
        while (!seen && timer.elapsed() < 20000 && child.state() != QProcess::NotRunning) {
            child.waitForReadyRead(50);
            seen = child.readAllStandardOutput().contains("first frame");
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!seen) {
            out << "the app showed no first frame: " << child.readAllStandardError() << '\n';
            return 1;
        }
        starts.append(ms);
        if (run == 2) {
            QThread::msleep(2000); // let the background search index and the first model load settle
            rss = rssMiB(child.processId());
        }
        child.kill();
        child.waitForFinished();
    }
    out << "process start to first frame: " << fixed(starts.at(1)) << " / " << fixed(starts.at(2))
        << " ms (warm runs; first run " << fixed(starts.at(0)) << " ms) (target <= 1500 ms)\n";
    out << "memory after start: " << fixed(rss) << " MiB RSS (target <= 250 MiB)\n";
    out.flush();

    // Search keystrokes in the real window (offscreen): the text changes, the list updates, a frame is rendered.
    SymbolIcons::installTheme();
    auto store = LibraryStore::openWithRecovery(dir.path());
    AppServices::instance()->setStore(store.get());
    AppServices::instance()->setStartsWindowServices(false);
    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    auto *content = window ? window->findChild<QQuickItem *>(QStringLiteral("contentView")) : nullptr;
    auto *viewModel = content ? content->findChild<ContentViewModel *>() : nullptr;
    if (!viewModel) {
        out << "the window did not load\n";
        return 1;
    }
    window->resize(1100, 720);
    window->grabWindow();
    // The search index reads the transcripts in the background after start (about a second for this library);
    // typing starts once it is there, as it would for someone who opens the app and then searches. The very first
    // search, if it comes sooner, waits for the read.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // Typed words, letter by letter, then cleared: words in titles, words only in transcripts, and words found
    // nowhere (every transcript is read).
    const QStringList typed { "meeting 42", "budget", "roadmap", "lisbon", "zebra crossing", "follow up" };
    QList<double> modelOnly;
    QList<double> withFrame;
    int lastCount = 0;
    for (const auto &word : typed) {
        for (int length = 1; length <= word.size() + 1; ++length) {
            const auto text = length <= word.size() ? word.left(length) : QString();
            QElapsedTimer timer;
            timer.start();
            viewModel->setSearchText(text);
            const double updated = timer.nsecsElapsed() / 1e6;
            QCoreApplication::processEvents();
            window->grabWindow();
            withFrame.append(timer.nsecsElapsed() / 1e6);
            modelOnly.append(updated);
            lastCount = viewModel->sidebar()->rowCount();
        }
    }
    out << "search keystroke to updated list (" << withFrame.size() << " keystrokes): model p50 "
        << fixed(percentile(modelOnly, 0.5)) << " ms, p95 " << fixed(percentile(modelOnly, 0.95))
        << " ms; with the rendered frame p50 " << fixed(percentile(withFrame, 0.5)) << " ms, p95 "
        << fixed(percentile(withFrame, 0.95)) << " ms (target p95 <= 50 ms); rows at the end " << lastCount << '\n';
    return 0;
}
