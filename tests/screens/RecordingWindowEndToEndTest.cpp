// The main window, for real, on a virtual display with the test sound server: Ctrl+L starts listening, speech played
// into the virtual microphone moves the level meter and the caption, Ctrl+L again stops, the processing overlay
// shows while the final pass runs, and the new note ends up selected at the top of "Today". A scripted recogniser
// stands behind the engine interface, so the words are known; everything else (capture, session, store, window)
// is the app's own.
#include "AppServices.h"
#include "AudioTestSupport.h"
#include "ContentViewModel.h"
#include "ModelContext.h"
#include "Note.h"
#include "NotesSidebarModel.h"
#include "SpeechEngine.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"
#include "WaveformMeter.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

using namespace AudioTestSupport;

namespace {

const QString liveWords = QStringLiteral("Quarterly budget review");
const QString finalWords = QStringLiteral("We agreed to cut travel costs for the whole team this year.");

/** Live passes hear the opening words; the final pass, which takes a moment, hears the whole sentence. */
class ScriptedRecogniser : public SpeechEngine {
public:
    RecognitionOutcome transcribe(
        std::span<const float> samples, const DecodingOptions &options, const std::atomic_bool *) override
    {
        const float seconds = float(samples.size()) / SpeechTranscriber::sampleRate;
        if (options.chunkingStrategy == DecodingOptions::ChunkingStrategy::voiceActivity) {
            // Long enough for the processing overlay to be seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            return { { RecognitionResult { QStringLiteral("en"), { { finalWords, 0.0f, seconds } } } }, {} };
        }
        return { { RecognitionResult { QStringLiteral("en"), { { liveWords, 0.0f, seconds } } } }, {} };
    }
    bool hasTokenizer() const override { return true; }
    int maxTokenContext() const override { return 448; }
};

} // namespace

class RecordingWindowEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    template <typename T> static T *find(QObject *root, const char *name)
    {
        return root->findChild<T *>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "this test runs on a (virtual) X display");
        QVERIFY(m_dir.isValid());
    }

    void voiceNoteFromTheWindow()
    {
        // GIVEN the main window over an empty library, with the scripted recogniser behind the speech engine
        QString error;
        auto store = ModelContext::open(m_dir.filePath(QStringLiteral("default.store")), &error);
        QVERIFY2(store, qPrintable(error));
        AppServices::instance()->setStore(store.get());
        AppServices::instance()->setStartsWindowServices(false);
        SymbolIcons::installTheme();

        QQmlApplicationEngine engine;
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        auto *vm = window->findChild<ContentViewModel *>();
        QVERIFY(vm);
        auto *transcriber = qobject_cast<SpeechTranscriber *>(vm->transcriber());
        QVERIFY(transcriber);
        transcriber->modelManager()->setCustomModelPath(QStringLiteral("scripted"));
        transcriber->modelManager()->setEngineFactory([](const QString &, const std::optional<KnownSpeechModel> &) {
            return SpeechEngineLoad { std::make_shared<ScriptedRecogniser>(), {} };
        });
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        auto *overlay = find<QQuickItem>(window, "recordingOverlay");
        auto *processing = find<QQuickItem>(window, "processingOverlay");
        auto *caption = find<QQuickItem>(window, "caption");
        auto *meterView = find<QQuickItem>(window, "levelMeter");
        QVERIFY(overlay && processing && caption && meterView);
        auto *meter = meterView->findChild<WaveformMeter *>();
        QVERIFY(meter);
        QVERIFY(!overlay->isVisible());

        // WHEN Ctrl+L is pressed
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);

        // THEN the window records from the microphone, behind the recording overlay
        QTRY_VERIFY_WITH_TIMEOUT(transcriber->isRecording(), 20000);
        QTRY_VERIFY(overlay->isVisible());
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Listening for speech…"));
        // The sound server hands the first audio over only after a second or two.
        QTRY_VERIFY_WITH_TIMEOUT(!transcriber->audioEnergy().isEmpty(), 20000);

        // WHEN speech is played into the virtual microphone
        const QString speech = synthesiseSpeech(m_dir, finalWords);
        QVERIFY2(!speech.isEmpty(), "espeak-ng or sox failed");
        QProcess player;
        startPlayback(player, QStringLiteral("micfeed"), speech);

        // THEN the meter rises above its floor and the caption shows what live recognition heard
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(meter->bars().cbegin(), meter->bars().cend(), [](qreal bar) { return bar > 0.3; }), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(caption->property("text").toString(), liveWords, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 30000);

        // WHEN Ctrl+L is pressed again
        bool processingSeen = false;
        connect(processing, &QQuickItem::visibleChanged, this, [&] { processingSeen |= processing->isVisible(); });
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);

        // THEN the processing overlay shows while the final pass runs, and the new note is selected at the top of
        // "Today"
        QTRY_VERIFY_WITH_TIMEOUT(processingSeen, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(vm->selectedNote() != nullptr, 30000);
        QTRY_VERIFY(!processing->isVisible());
        QVERIFY(!overlay->isVisible());
        Note *note = vm->selectedNote();
        QCOMPARE(note->transcript(), finalWords);
        QCOMPARE(store->fetchCount<Note>(), 1);

        NotesSidebarModel *sidebar = vm->sidebar();
        QVERIFY(sidebar->rowCount() >= 1);
        const QModelIndex top = sidebar->index(0);
        QCOMPARE(top.data(NotesSidebarModel::SectionTitleRole).toString(), QStringLiteral("Today"));
        QCOMPARE(top.data(NotesSidebarModel::NoteIdRole).toString(), note->id().toString(QUuid::WithoutBraces));
        QCOMPARE(sidebar->rowOfSelection(vm->selectionText()), 0);
        QVERIFY(find<QQuickItem>(window, "noteView")->isVisible());
    }
};

QTEST_MAIN(RecordingWindowEndToEndTest)
#include "RecordingWindowEndToEndTest.moc"
