// Renders the recording screens offscreen in the dark and the light appearance and writes PNGs into the build tree
// (screenshots/, beside the main window's), so anyone can look at them: the top bar's recording control in its three
// faces, the recording overlay with a caption and a moving meter, the model download, the processing overlay and the
// call banner. Each is also checked for text that does not fit.
#include "RecordingViewModel.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "StagedTranscriber.h"
#include "StyleGuide.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

// References the plugin of the statically linked QML module, so that the linker keeps it and
// "import Quimbly" can be resolved.
Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

namespace {

/** A model host that sends the first part of the file and then holds the connection open. */
class StalledHost : public QObject {
public:
    // The full length the host announces, against sendFirst, the number of bytes it really
    // delivers for a request. Set both before the client connects.
    qint64 size = 0;
    qint64 sendFirst = 0;

    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // Resumes where the client's partial file ends, as the real host does.
                    qint64 from = 0;
                    // Header names may come in any case, so the search runs on a lower-cased copy,
                    // which has the same positions. 13 is the length of "range: bytes="; for
                    // "Range: bytes=162533989-" the digits up to the dash give 162533989. Without
                    // the header the file starts at 0.
                    if (const qsizetype at = request.toLower().indexOf("range: bytes="); at >= 0)
                        from = request.mid(at + 13, request.indexOf('-', at) - at - 13).toLongLong();
                    // A resumed request is answered with 206 and the range it covers, a fresh one
                    // with 200. Content-Length gives all that remains, far more than is sent, so
                    // the client goes on waiting for the rest.
                    socket->write(
                        (from > 0 ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from)
                                    + '-' + QByteArray::number(size - 1) + '/' + QByteArray::number(size) + "\r\n"
                                  : QByteArray("HTTP/1.1 200 OK\r\n"))
                        + "Content-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(size - from)
                        + "\r\n\r\n");
                    // The socket stays open after these bytes, which keeps the download in
                    // progress for as long as the test wants to look at it.
                    socket->write(QByteArray(sendFirst, '\0'));
                });
            }
        });
        // No port is named, so the system picks a free one. baseUrl() reads it back and is
        // therefore useful only after this call.
        return m_server.listen(QHostAddress::LocalHost);
    }
    [[nodiscard]] QUrl baseUrl() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

private:
    QTcpServer m_server;
};

/** Speech-like levels: syllables rising and falling, oldest first. */
QList<float> speechLevels(int count)
{
    // Computed and not random, so each run draws the same meter. The slower sine scales the
    // syllables by 0.2 to 1, which keeps the levels between 0.06 and 0.38.
    QList<float> levels;
    for (int i = 0; i < count; ++i)
        levels.append(float(0.06 + 0.32 * std::abs(std::sin(i * 0.55)) * (0.6 + 0.4 * std::sin(i * 0.13))));
    return levels;
}

/** Every visible text item whose text does not fit its own width (elided or overflowing). */
QStringList clippedTexts(QQuickItem *item)
{
    QStringList clipped;
    // Stops the descent as well: children of an invisible or fully transparent item are not seen,
    // so their texts do not matter.
    if (!item->isVisible() || item->opacity() == 0)
        return clipped;
    // Compared by class name, because the C++ class behind Text is not part of Qt Quick's public
    // headers.
    if (item->inherits("QQuickText")) {
        const bool truncated = item->property("truncated").toBool();
        const qreal implicit = item->implicitWidth();
        const bool wraps = item->property("wrapMode").toInt() != 0;
        // A wrapping text's implicit width is that of its unwrapped line, so being wider than the
        // item is normal there and only truncation counts. Half a pixel is allowed for fractions:
        // at width 100, 100.4 passes and 101 is reported.
        if (truncated || (!wraps && item->width() > 0 && implicit > item->width() + 0.5))
            clipped.append(item->property("text").toString());
    }
    for (QQuickItem *child : item->childItems())
        clipped += clippedTexts(child);
    return clipped;
}

} // namespace

// The tests share one engine and so one StyleGuide. Each runs once per appearance: it sets the
// guide, builds a scene, brings it into the wanted state, captures it and deletes the window.
class RecordingScreensTest : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    QString m_outDir;

    /** Builds a window of the smallest size the app allows around one of the screens. */
    QQuickWindow *scene(const QByteArray &body, const QVariantMap &properties = {}, int height = 560)
    {
        QQmlComponent component(&m_engine);
        // Wraps the body in a Window that declares a recorder property, so the body can bind to
        // root.recorder. Tests without a session leave it null.
        component.setData("import QtQuick\nimport Quimbly\nWindow {\n id: root; width: 880; height: "
                + QByteArray::number(height) + "; visible: true\n color: StyleGuide.appBackground\n"
                + " property QtObject recorder\n" + body + "\n}\n",
            QUrl(QStringLiteral("qrc:/scene.qml")));
        if (component.isError()) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        // Initial properties are set before the bindings are first evaluated, so the screens start
        // out with their recorder rather than with null.
        QObject *root = component.createWithInitialProperties(properties);
        if (!root) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        auto *window = qobject_cast<QQuickWindow *>(root);
        // The cast is needed because QWindow has a setParent of its own that takes a window and
        // hides QObject's. With the test as parent, a window left over when a check fails is still
        // deleted at the end.
        static_cast<QObject *>(window)->setParent(this);
        return window;
    }

    /** Lets animations settle, writes the PNG and checks the texts. */
    void capture(QQuickWindow *window, const QString &name)
    {
        // scene() returns null when the QML does not load, and some tests pass its result straight
        // on, so it is caught here.
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Waits for the guide's longest-used transition here plus 200 ms, so the picture does not
        // show a half-finished fade.
        QTest::qWait(StyleGuide::smoothDuration + 200);
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        const QString theme = style()->isDark() ? QStringLiteral("dark") : QStringLiteral("light");
        const QString path = QDir(m_outDir).filePath(QStringLiteral("%1-%2.png").arg(name, theme));
        QVERIFY(image.save(path));
        qInfo().noquote() << "wrote" << path;
        const QStringList clipped = clippedTexts(window->contentItem());
        // Checked after the picture is saved, so a failing screen can still be looked at. The
        // message lists the texts that do not fit.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String(" | "))));
    }

    /** The guide the screens read (the engine's singleton). */
    StyleGuide *style() { return m_engine.singletonInstance<StyleGuide *>(qmlTypeId("Quimbly", 1, 0, "StyleGuide")); }

    // The row's name ends up in the test output, its value goes to applyAppearance().
    static void addAppearances()
    {
        QTest::addColumn<QString>("appearance");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("light") << QStringLiteral("light");
    }

    // Called before the scene is built, so the window is in the right appearance from its first
    // frame. QFETCH works here because it reads the row of the test that is running.
    void applyAppearance()
    {
        QFETCH(QString, appearance);
        StyleGuide *guide = style();
        QVERIFY(guide);
        guide->setAppearanceModeRaw(appearance);
        QCOMPARE(guide->isDark(), appearance == QLatin1String("dark"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // These names decide where QSettings keeps its values, so the appearance changes stay
        // apart from the settings of the real application.
        QCoreApplication::setOrganizationName(QStringLiteral("QuimblyTests"));
        QCoreApplication::setApplicationName(QStringLiteral("RecordingScreensTest"));
        m_outDir = QStringLiteral(QUIMBLY_SCREENSHOT_DIR);
        QVERIFY(QDir().mkpath(m_outDir));
        // Qt 6.4 does not look for modules in the resources by itself.
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        SymbolIcons::installTheme();
        m_engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        // The module's types are registered when it is first imported.
        QQmlComponent importer(&m_engine);
        importer.setData("import Quimbly\nimport QtQml\nQtObject {}\n", QUrl());
        QVERIFY2(!importer.isError(), qPrintable(importer.errorString()));
        // style() looks the guide up by its type id, which exists only once the import above has
        // registered the module.
        QVERIFY(style());
    }

    // Uses the names set in initTestCase, so it clears the test's own entry and leaves no
    // appearance behind for the next run.
    void cleanupTestCase() { QSettings().remove(QStringLiteral("appearanceMode")); }

    void recordingControl_data() { addAppearances(); }
    void recordingControl()
    {
        applyAppearance();
        auto *transcriber = new StagedTranscriber;
        RecordingViewModel session(transcriber);
        // All three faces in one picture: the first control has no session, the second is marked
        // as starting and the third follows the session started below.
        QQuickWindow *window = scene(R"(
            Column {
                anchors.centerIn: parent
                spacing: 16
                RecordingControl { objectName: "idle"; anchors.horizontalCenter: parent.horizontalCenter }
                RecordingControl { objectName: "preparing"; isStarting: true; anchors.horizontalCenter: parent.horizontalCenter }
                RecordingControl { objectName: "recording"; recorder: root.recorder; anchors.horizontalCenter: parent.horizontalCenter }
            }
        )",
            { { QStringLiteral("recorder"), QVariant::fromValue<QObject *>(&session) } }, 160);
        QVERIFY(window);
        QCoro::waitFor(session.start(RecordingSource::microphone));
        QTest::qWait(1300); // the elapsed time reads 00:01
        capture(window, QStringLiteral("recording-control"));
        auto *recording = window->findChild<QQuickItem *>(QStringLiteral("recording"));
        QVERIFY(recording->findChild<QQuickItem *>(QStringLiteral("recordingPill"))->isVisible());
        // Every control contains an item with this name, so it has to be looked up inside the idle
        // control; a search from the window could find another control's pill.
        QVERIFY(!window->findChild<QQuickItem *>(QStringLiteral("idle"))
                     ->findChild<QQuickItem *>(QStringLiteral("recordingPill"))
                     ->isVisible());
        // Deleted while the session still exists, because the window's bindings refer to it and it
        // goes away at the end of the function.
        delete window;
    }

    void recordingOverlay_data() { addAppearances(); }
    void recordingOverlay()
    {
        applyAppearance();
        auto *transcriber = new StagedTranscriber;
        RecordingViewModel session(transcriber);
        QQuickWindow *window = scene("RecordingOverlay { anchors.fill: parent; shown: true; recorder: root.recorder }",
            { { QStringLiteral("recorder"), QVariant::fromValue<QObject *>(&session) } });
        QVERIFY(window);
        QCoro::waitFor(session.start(RecordingSource::microphone));
        // Long enough to need several lines, so the capture shows whether a real caption fits.
        transcriber->publish("liveText",
            QStringLiteral("So for the quarterly review we agreed to cut travel costs for the whole team and move "
                           "the offsite to March. Ana sends the updated budget on Friday."));
        // Each round sends one level more, from 20 up to 27, and the short wait gives the window
        // time to draw it.
        for (int i = 0; i < 8; ++i) { // the meter moves as levels arrive
            transcriber->publish("audioEnergy", QVariant::fromValue(speechLevels(20 + i)));
            QTest::qWait(40);
        }
        capture(window, QStringLiteral("recording-overlay"));
        delete window;
    }

    void callRecordingOverlay_data() { addAppearances(); }
    void callRecordingOverlay()
    {
        applyAppearance();
        auto *transcriber = new StagedTranscriber;
        RecordingViewModel session(transcriber);
        QQuickWindow *window = scene("RecordingOverlay { anchors.fill: parent; shown: true; recorder: root.recorder }",
            { { QStringLiteral("recorder"), QVariant::fromValue<QObject *>(&session) } });
        QVERIFY(window);
        QCoro::waitFor(session.start(RecordingSource::systemAudio));
        capture(window, QStringLiteral("recording-overlay-call"));
        auto *status = window->findChild<QQuickItem *>(QStringLiteral("statusWord"));
        QCOMPARE(status->property("text").toString(), QStringLiteral("RECORDING CALL"));
        auto *caption = window->findChild<QQuickItem *>(QStringLiteral("caption"));
        // Nothing was published, so the placeholder must stand in the caption area during a call
        // too.
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Listening for speech…"));
        delete window;
    }

    void modelDownload_data() { addAppearances(); }
    void modelDownload()
    {
        applyAppearance();
        StalledHost host;
        host.size = 487601967;
        host.sendFirst = 10 * 1024 * 1024;
        QVERIFY(host.listen());
        QTemporaryDir models;
        auto *transcriber = new SpeechTranscriber;
        RecordingViewModel session(transcriber);
        SpeechModelManager *manager = transcriber->modelManager();
        // The manager is pointed at an empty temporary folder and at the local host before the
        // preparation starts, so the download neither finds a model already in place nor goes out
        // to the network.
        manager->setCustomModelPath({});
        manager->setModelsDirectory(models.path());
        manager->setBaseUrl(host.baseUrl());
        // A third already there from an earlier attempt that was stopped, so the bar shows some progress.
        QFile part(models.filePath(QStringLiteral("ggml-small.bin.part")));
        QVERIFY(part.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without writing any content: 487601967 / 3 is
        // 162533989 bytes.
        QVERIFY(part.resize(host.size / 3));
        part.close();
        QQuickWindow *window = scene(R"(
            RecordingOverlay { anchors.fill: parent; shown: true; isStarting: true; recorder: root.recorder }
            RecordingControl { anchors.horizontalCenter: parent.horizontalCenter; y: 11; isStarting: true; recorder: root.recorder }
        )",
            { { QStringLiteral("recorder"), QVariant::fromValue<QObject *>(&session) } });
        QVERIFY(window);
        bool loaded = false;
        // The coroutine uses what the lambda captured, and the captures live in this variable, not
        // in the coroutine. It therefore has to stay in scope until loaded is true.
        auto preparing = [&]() -> QCoro::Task<> {
            co_await transcriber->prepareModelIfNeeded();
            loaded = true;
        };
        // Not awaited, since the host never completes the file; loaded tells when the coroutine
        // has ended.
        preparing();
        // The partial file alone gives 0.333 and the 10 MiB from the host raise that to about
        // 0.355. Passing 0.34 thus shows that the download resumed and that new bytes arrived;
        // starting over would reach only about 0.02.
        QTRY_VERIFY2_WITH_TIMEOUT(manager->isDownloading() && manager->downloadProgress() > 0.34,
            qPrintable(transcriber->modelState().message), 10000);
        auto *progress = window->findChild<QQuickItem *>(QStringLiteral("downloadProgress"));
        QVERIFY(progress->isVisible());
        capture(window, QStringLiteral("model-download"));
        manager->cancel();
        // Cancelling ends the wait inside the coroutine. loaded means that it finished, not that a
        // model was loaded, and the function must not return before that, since the coroutine
        // writes to its locals.
        QTRY_VERIFY(loaded);
        QCOMPARE(transcriber->modelState().message, QStringLiteral("The download of the speech model was cancelled."));
        delete window;
    }

    void processingOverlay_data() { addAppearances(); }
    void processingOverlay()
    {
        applyAppearance();
        auto *transcriber = new StagedTranscriber;
        // Set on the transcriber before the session is built, so the overlay has a progress to
        // show without anything being published.
        transcriber->transcriptionProgress = 0.42;
        RecordingViewModel session(transcriber);
        QQuickWindow *window = scene("ProcessingOverlay { anchors.fill: parent; shown: true; recorder: root.recorder }",
            { { QStringLiteral("recorder"), QVariant::fromValue<QObject *>(&session) } });
        capture(window, QStringLiteral("processing-overlay"));
        delete window;
    }

    void callBanner_data() { addAppearances(); }
    void callBanner()
    {
        applyAppearance();
        // The banner needs no session, so no recorder is passed and the window's property stays
        // null.
        QQuickWindow *window = scene("CallPromptBanner { width: parent.width; shown: true }");
        capture(window, QStringLiteral("call-banner"));
        delete window;
    }
};

// Windows are created and grabbed here, so the test needs a full GUI application and not just an
// event loop.
QTEST_MAIN(RecordingScreensTest)
#include "RecordingScreensTest.moc"
