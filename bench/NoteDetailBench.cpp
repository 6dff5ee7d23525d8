// The note detail over an hour of speech: a note of 60,000 words in 600 dialogue lines and one with the same words
// as a plain transcript. Prints selection to the first rendered frame, and the frame times while scrolling the whole
// body (p50/p95/max), in the real window offscreen.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>

#include "AppServices.h"
#include "ContentViewModel.h"
#include "ModelContext.h"
#include "Note.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"

// Refers to the statically linked QML plugin so that the linker keeps it and its types are
// registered; Main.qml is loaded from that module below.
Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

namespace {

QString fixed(double value)
{
    return QString::number(value, 'f', 1);
}

// Takes the list by value, so sorting leaves the caller's frames in scrolling order. The rank is
// rounded to the nearest entry: for 40 frames and p = 0.95 it is 37.05 + 0.5, cut to index 37. The
// list must not be empty.
double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5)));
}

// Sentences have 12 words, the first capitalised; 100 words give eight full sentences and a last
// one of four. The word is a copy, so the capital does not reach the shared vocabulary.
QString sentenceWords(QRandomGenerator &random, int words)
{
    static const QStringList vocabulary { "we", "should", "review", "the", "budget", "before", "friday", "and", "then",
        "send", "report", "to", "team", "because", "launch", "plan", "needs", "more", "time", "customer" };
    QString text;
    for (int i = 0; i < words; ++i) {
        QString word = vocabulary.at(random.bounded(int(vocabulary.size())));
        if (i % 12 == 0)
            word[0] = word[0].toUpper();
        text += word;
        text += (i % 12 == 11 || i == words - 1) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text.trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QRandomGenerator random(7);
    constexpr int lines = 600;
    constexpr int wordsPerLine = 100;

    auto store = ModelContext::openInMemory();
    QList<DialogueLine> dialogue;
    QString transcript;
    for (int i = 0; i < lines; ++i) {
        const QString text = sentenceWords(random, wordsPerLine);
        // A line starts every 6 s and lasts 5.5 s, so the last of the 600 ends at 3599.5 s.
        // Speakers go round "1", "2", "3".
        dialogue.append({ QUuid::createUuid(), QString::number(i % 3 + 1), text, i * 6.0, i * 6.0 + 5.5 });
        transcript += text + QLatin1Char(' ');
    }
    const auto now = QDateTime::currentDateTimeUtc();
    auto *talk = new Note(QUuid::createUuid(), QStringLiteral("Hour-long meeting"), now, now, transcript, dialogue);
    // The same transcript without dialogue, so the two results differ by how the body is shown and
    // not by its words.
    auto *plain = new Note(QUuid::createUuid(), QStringLiteral("Hour-long lecture"), now, now, transcript);
    store->insert(talk);
    store->insert(plain);
    store->save();
    out << "notes: " << lines * wordsPerLine << " words each; " << lines << " dialogue lines / plain transcript\n";

    SymbolIcons::installTheme();
    // The store and this switch are set before the engine loads, because the window's objects are
    // created during load and may already ask for them.
    AppServices::instance()->setStore(store.get());
    AppServices::instance()->setStartsWindowServices(false);
    QQmlApplicationEngine engine;
    // The engine takes ownership of the provider, so it is not deleted here.
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
    // Each lookup gives null when the one before it failed, so the single check of the view model
    // below covers a missing window and a missing content view too.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    auto *content = window ? window->findChild<QQuickItem *>(QStringLiteral("contentView")) : nullptr;
    auto *viewModel = content ? content->findChild<ContentViewModel *>() : nullptr;
    if (!viewModel) {
        out << "the window did not load\n";
        return 1;
    }
    window->resize(1100, 720);
    // grabWindow renders a frame and reads it back before returning. This first one takes the cost
    // of the window's initial drawing out of the timings.
    window->grabWindow();

    for (Note *note : { talk, plain }) {
        // Another note first, so that each selection opens the detail afresh.
        viewModel->setSelectionText(QStringLiteral("tasks"));
        QCoreApplication::processEvents();
        window->grabWindow();
        QElapsedTimer timer;
        timer.start();
        // The time runs from the change of selection, through the events it queues, to a finished
        // frame, including the read-back of the image.
        viewModel->setSelectionText(QStringLiteral("note:") + note->recordId());
        QCoreApplication::processEvents();
        window->grabWindow();
        const double open = timer.nsecsElapsed() / 1e6;

        // Looked up after each selection and not kept from the previous note, whose detail has
        // been left in between.
        auto *list = content->findChild<QQuickItem *>(QStringLiteral("noteBodyList"));
        if (!list) {
            out << "no body list\n";
            return 1;
        }
        QList<double> frames;
        const double step = 600;
        // Stops at the end of the body, or after 400 steps (240,000 px) at the latest. A step of
        // 600 px is less than the window's height of 720.
        for (int i = 0; i < 400; ++i) {
            QElapsedTimer frame;
            frame.start();
            // The position is read back each time instead of being summed here, so a step starts
            // from where the list really is.
            const double y = list->property("contentY").toDouble();
            list->setProperty("contentY", y + step);
            QCoreApplication::processEvents();
            window->grabWindow();
            frames.append(frame.nsecsElapsed() / 1e6);
            // Checked after the frame is recorded, so the last screen counts and the list of times
            // has at least one entry, as percentile and max_element need.
            if (list->property("atYEnd").toBool())
                break;
        }
        out << note->title() << ": selection to first frame " << fixed(open) << " ms (target <= 300 ms); scrolling "
            << frames.size() << " screens of 600 px: frame p50 " << fixed(percentile(frames, 0.5)) << " ms, p95 "
            << fixed(percentile(frames, 0.95)) << " ms, max " << fixed(*std::max_element(frames.begin(), frames.end()))
            << " ms\n";
        // Shows the first note's figures before the second is measured.
        out.flush();
    }
    return 0;
}
