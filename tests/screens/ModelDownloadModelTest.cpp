// The first-use download of the speech model as the preparing face shows it, against a local model host.
#include "ModelDownloadModel.h"

#include "ModelDownloader.h"
#include "RecordingOverlayModel.h"
#include "RecordingViewModel.h"
#include "SpeechModelManager.h"
#include "SpeechModelValidator.h"
#include "SpeechTranscriber.h"
#include "TestHttpServer.h"
#include "WhisperTestModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// Each download test builds a Window against a local host, runs prepareModelIfNeeded to its end
// and judges what ModelDownloadModel reported on the way. The model file written once in
// initTestCase is both the body the hosts send and the source of the expected size and hash.
class ModelDownloadModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_modelPath;
    QByteArray m_model;
    KnownSpeechModel m_known;

    /** A window's session whose transcriber downloads its model from the given host into a fresh folder. */
    struct Window {
        // Declared first so that it is destroyed last: the folder outlives the session and the
        // overlay that work with it.
        QTemporaryDir models;
        // Must stay above session, whose initializer reads this pointer; members are initialized
        // in declaration order.
        SpeechTranscriber *transcriber = new SpeechTranscriber;
        RecordingViewModel session { transcriber };
        RecordingOverlayModel overlay;

        Window(const QUrl &host, const KnownSpeechModel &known)
        {
            // The manager is fully configured before the overlay gets its recorder, so the
            // download model can report the known size before a transfer starts.
            SpeechModelManager *manager = transcriber->modelManager();
            manager->setCustomModelPath({});
            manager->setModelsDirectory(models.path());
            manager->setBaseUrl(host);
            manager->setKnownModel(known);
            overlay.setRecorder(&session);
        }
        [[nodiscard]] ModelDownloadModel *download() const { return overlay.modelDownload(); }
        // The name is the one in m_known plus ".part"; the two have to change together.
        [[nodiscard]] QString partFile() const { return models.filePath(QStringLiteral("ggml-test.bin.part")); }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_modelPath = m_dir.filePath(QStringLiteral("tiny.bin"));
        QCOMPARE(WhisperTestModel::write(m_modelPath, WhisperTestModel::tiny()), QString());
        QFile file(m_modelPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_model = file.readAll();
        // Size and hash come from the very file whose bytes are served, so a complete download
        // matches what the manager expects.
        m_known = { QStringLiteral("ggml-test.bin"), m_model.size(), SpeechModelValidator::sha256(m_modelPath) };
    }

    void sizesInMegabytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << QStringLiteral("0.0 MB");
        // A megabyte is 1,000,000 bytes here, with one decimal: 487601967 / 1000000 = 487.601967,
        // shown as 487.6.
        QTest::newRow("the small model") << qint64(487601967) << QStringLiteral("487.6 MB");
        // 1533.763059 rounds up to 1533.8 and gains the comma.
        QTest::newRow("thousands are grouped") << qint64(1533763059) << QStringLiteral("1,533.8 MB");
    }

    void sizesInMegabytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ModelDownloadModel::sizeText(bytes), text);
    }

    void showsTheDownloadAsItRuns()
    {
        TestHttpServer server;
        server.path = "/ggml-test.bin";
        server.body = m_model;
        QVERIFY(server.listen());
        Window window(server.baseUrl(), m_known);
        ModelDownloadModel *download = window.download();
        QVERIFY(!download->isDownloading());
        QCOMPARE(download->totalBytes(), m_model.size());

        // A copy of what the face shows at one changed signal, since the model itself has moved on
        // by the time the steps are checked.
        struct Seen {
            bool downloading;
            qint64 bytes;
            QString progress;
            QString percent;
            QString pill;
        };
        QList<Seen> seen;
        connect(download, &ModelDownloadModel::changed, this, [&] {
            seen.append({ download->isDownloading(), download->receivedBytes(), download->progressText(),
                download->percentText(), window.overlay.preparingText() });
        });
        // Waiting runs an event loop, which lets the server in this same thread answer and the
        // slot above fire.
        QCoro::waitFor(window.transcriber->prepareModelIfNeeded());

        QVERIFY2(window.transcriber->modelState().isReady(), qPrintable(window.transcriber->modelState().message));
        QVERIFY(!download->isDownloading());
        // The host sends 32 KB pieces: the face moved through many steps, in order, and ended complete.
        QVERIFY2(seen.size() > 20, qPrintable(QString::number(seen.size())));
        QVERIFY(seen.first().downloading);
        // Starts below zero so that a first step with 0 bytes passes. Equal counts in a row are
        // allowed, because changed may also announce something other than new bytes.
        qint64 last = -1;
        bool sawMiddle = false;
        for (const Seen &step : std::as_const(seen)) {
            QVERIFY(step.bytes >= last);
            last = step.bytes;
            // Only steps strictly between nothing and everything count as the middle; sawMiddle
            // makes the test fail if there were none, instead of skipping the text checks
            // unnoticed.
            if (step.downloading && step.bytes > 0 && step.bytes < m_model.size()) {
                sawMiddle = true;
                QVERIFY2(
                    step.progress.endsWith(QStringLiteral(" of %1").arg(ModelDownloadModel::sizeText(m_model.size()))),
                    qPrintable(step.progress));
                // The pill must carry the same percentage as the model did at that same signal.
                QVERIFY2(step.pill.startsWith(QLatin1String("Downloading ")) && step.pill.endsWith(step.percent),
                    qPrintable(step.pill));
            }
        }
        QVERIFY(sawMiddle);
        QCOMPARE(last, m_model.size());
        QCOMPARE(download->percentText(), QStringLiteral("100%"));
        QCOMPARE(
            download->progressText(), QStringLiteral("%1 of %1").arg(ModelDownloadModel::sizeText(m_model.size())));
        // The end of the download has to be announced by a signal too, or a face that follows
        // changed would stay on its last progress.
        QVERIFY(!seen.last().downloading);
        QCOMPARE(window.overlay.preparingText(), QStringLiteral("Preparing…"));
    }

    void cancelStopsTheDownloadAndKeepsWhatArrived()
    {
        TestHttpServer server;
        server.path = "/ggml-test.bin";
        server.body = m_model;
        QVERIFY(server.listen());
        Window window(server.baseUrl(), m_known);
        ModelDownloadModel *download = window.download();

        // Cancel once a quarter has arrived, as the Cancel button of the preparing face does.
        connect(download, &ModelDownloadModel::changed, this, [&] {
            // Cancelling happens inside the signal. The isDownloading check keeps later signals
            // from cancelling again, since the fraction may still be above a quarter then.
            if (download->isDownloading() && download->fraction() > 0.25)
                download->cancel();
        });
        QCoro::waitFor(window.transcriber->prepareModelIfNeeded());

        QVERIFY(!download->isDownloading());
        const ModelLoadState state = window.transcriber->modelState();
        // A cancelled download ends the wait as a failed state with its own message, not as a
        // state apart.
        QVERIFY(state.isFailed());
        QCOMPARE(state.message, QStringLiteral("The download of the speech model was cancelled."));
        const qint64 kept = QFileInfo(window.partFile()).size();
        // For a model of 400000 bytes, the part file would have to hold between 100001 and 399999:
        // past the cancelling point, yet incomplete.
        QVERIFY2(kept > m_model.size() / 4 && kept < m_model.size(), qPrintable(QString::number(kept)));

        // The next Listen resumes from there instead of starting over, and the face starts at that point.
        disconnect(download, nullptr, this, nullptr);
        // The cancelling slot is disconnected by now; it would stop this second run as well. The
        // value -1 means no downloading step has been seen, so only the first one is recorded.
        qreal firstFraction = -1;
        connect(download, &ModelDownloadModel::changed, this, [&] {
            if (firstFraction < 0 && download->isDownloading())
                firstFraction = download->fraction();
        });
        QCoro::waitFor(window.transcriber->prepareModelIfNeeded());
        QVERIFY2(window.transcriber->modelState().isReady(), qPrintable(window.transcriber->modelState().message));
        // The request asks for everything from the first missing byte: with 150000 bytes kept, the
        // header is "bytes=150000-".
        QCOMPARE(server.rangeHeaders.last(), "bytes=" + QByteArray::number(kept) + '-');
        // A face that started over would begin near 0, and one that never showed the download
        // would leave -1; both fail here.
        QVERIFY2(firstFraction > 0.25, qPrintable(QString::number(firstFraction)));
    }

    void failureEndsInAMessage_data()
    {
        QTest::addColumn<QString>("host"); // "closed": nothing listens; "silent": accepts and never answers
        QTest::addColumn<QString>("message");

        QTest::newRow("no host") << QStringLiteral("closed")
                                 << QStringLiteral("The speech model could not be downloaded: Connection refused");
        QTest::newRow("host stops answering")
            << QStringLiteral("silent")
            << QStringLiteral("The speech model could not be downloaded: the model host stopped answering. Try "
                              "again to resume.");
    }

    void failureEndsInAMessage()
    {
        QFETCH(QString, host);
        QFETCH(QString, message);

        QTcpServer silent;
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            // Connections are accepted and kept open without a reply, so the downloader meets
            // silence and not a disconnect.
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held.append(socket);
        });
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Built while the server still listens, because closing it resets the port to 0. The
        // "closed" case thus gets a port that was just given up, where connecting is refused.
        const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        if (host == QLatin1String("closed"))
            silent.close();

        Window window(url, m_known);
        // Set before the download starts and kept far below the 10 seconds allowed further down,
        // so the silent host is given up on quickly.
        window.transcriber->modelManager()->downloader()->setStallTimeout(300ms);
        QSignalSpy states(window.transcriber, &SpeechTranscriber::modelStateChanged);
        QElapsedTimer clock;
        clock.start();
        // What the window's Listen runs into: the start returns, with the reason in the model state, which the
        // window shows in its "Couldn't start recording" alert.
        QCoro::waitFor(window.transcriber->prepareModelIfNeeded());
        // Checked after the wait has returned, so this catches a slow failure; the wait itself has
        // no limit.
        QVERIFY2(clock.elapsed() < 10000, "the failed download kept the start waiting");

        QVERIFY(!window.download()->isDownloading());
        QVERIFY(!window.transcriber->isRecording());
        QCOMPARE(window.transcriber->modelState(), ModelLoadState::failed(message));
        // The face is back at the start button, from which recording can be tried again.
        QCOMPARE(window.overlay.face(), RecordingOverlayModel::Face::StartButton);
        // The sockets are children of the server; deleting them while it still exists detaches
        // them, so its destructor does not delete them a second time.
        qDeleteAll(held);
    }
};

// Runs on a core application with an event loop but no display, which is enough since only models
// are tested, not widgets.
QTEST_GUILESS_MAIN(ModelDownloadModelTest)
#include "ModelDownloadModelTest.moc"
