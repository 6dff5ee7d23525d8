/*
 * Loads a tiny speech model through the model manager, either from a file the user picked or by
 * download from a local server, and checks the engine, the sequence of states and the failure
 * text. initTestCase writes the intact model and a truncated copy once, and the tests share them.
 * Each test builds its own manager, and those that download also use a fresh models directory, so
 * no stored model carries over from one to the next.
 */
#include "SpeechModelManager.h"
#include "SpeechModelValidator.h"
#include "TestHttpServer.h"
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kinds = QList<ModelLoadState::Kind>;

class SpeechModelManagerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_modelPath;
    QByteArray m_model;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Written beside the test program and not in m_dir, so it is not removed along with that
        // directory.
        m_modelPath
            = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tiny-whisper-model-manager.bin"));
        // write returns an error text; an empty one means the model was written.
        QCOMPARE(WhisperTestModel::write(m_modelPath, WhisperTestModel::tiny()), QString());
        QFile file(m_modelPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_model = file.readAll();
        QFile truncated(m_dir.filePath(QStringLiteral("truncated.bin")));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        // The destructor closes the file at the end of this method, so the data is written out
        // before a test opens it.
        truncated.write(m_model.left(m_model.size() / 3));
    }

    void load_data()
    {
        QTest::addColumn<QString>("customFile"); // empty: the default model, downloaded
        QTest::addColumn<bool>("corruptServerCopy");
        QTest::addColumn<QString>("failure"); // fragment of the failure message; empty when it loads

        QTest::newRow("file the user picked") << m_modelPath << false << QString();
        QTest::newRow("picked file is missing")
            << m_dir.filePath(QStringLiteral("gone.bin")) << false << QStringLiteral("not found");
        QTest::newRow("picked file is cut short")
            << m_dir.filePath(QStringLiteral("truncated.bin")) << false << QStringLiteral("damaged");
        QTest::newRow("default model is downloaded") << QString() << false << QString();
        QTest::newRow("download fails its checksum") << QString() << true << QStringLiteral("checksum");
    }

    void load()
    {
        QFETCH(QString, customFile);
        QFETCH(bool, corruptServerCopy);
        QFETCH(QString, failure);

        TestHttpServer server;
        server.path = "/ggml-test.bin";
        server.body = m_model;
        // Flips four bits of the last byte, for example 0x00 to 0x55. The length stays the same,
        // so the size still matches and the checksum is what fails.
        if (corruptServerCopy)
            server.body[server.body.size() - 1] = char(server.body.back() ^ 0x55);
        QVERIFY(server.listen());

        QTemporaryDir models;
        SpeechModelManager manager;
        manager.setModelsDirectory(models.path());
        manager.setBaseUrl(server.baseUrl());
        // The expectation comes from the intact model, not from server.body, which may have been
        // altered above.
        manager.setKnownModel(
            { QStringLiteral("ggml-test.bin"), m_model.size(), SpeechModelValidator::sha256(m_modelPath) });
        manager.setCustomModelPath(customFile);
        QCOMPARE(manager.state(), ModelLoadState::idle());

        Kinds kinds;
        // Connected after the idle check and before load, so the list holds every change the load
        // reports. A repeated signal for the same state would add an entry and fail the
        // comparisons below.
        connect(&manager, &SpeechModelManager::stateChanged, this, [&] { kinds.append(manager.state().kind); });
        const SpeechEngineLoad loaded = QCoro::waitFor(manager.load());

        if (failure.isEmpty()) {
            QVERIFY2(loaded.engine, qPrintable(loaded.error));
            QCOMPARE(kinds, (Kinds { ModelLoadState::Kind::loading, ModelLoadState::Kind::ready }));
            QVERIFY(loaded.engine->hasTokenizer());
        } else {
            QVERIFY(!loaded.engine);
            QCOMPARE(kinds, (Kinds { ModelLoadState::Kind::loading, ModelLoadState::Kind::failed }));
            QVERIFY2(manager.state().message.contains(failure), qPrintable(manager.state().message));
            QCOMPARE(manager.state().message, loaded.error);
        }
        // A failed checksum must not trigger a second request by itself, and the bad file must not
        // stay under the model's name. Progress still ends at 1.0 in that case, since all the
        // bytes arrived.
        if (customFile.isEmpty()) {
            QCOMPARE(server.rangeHeaders.size(), 1);
            QCOMPARE(QFile::exists(models.filePath(QStringLiteral("ggml-test.bin"))), failure.isEmpty());
            QCOMPARE(manager.downloadProgress(), 1.0);
        } else {
            // A picked file is never replaced by a download, even when it is missing or damaged.
            QVERIFY(server.rangeHeaders.isEmpty());
        }
    }

    void aDamagedDefaultModelIsDownloadedAgain()
    {
        TestHttpServer server;
        server.path = "/ggml-test.bin";
        server.body = m_model;
        QVERIFY(server.listen());
        QTemporaryDir models;
        const QString stored = models.filePath(QStringLiteral("ggml-test.bin"));
        // Puts a file a third of the proper size where the manager keeps its default model.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("truncated.bin")), stored));

        SpeechModelManager manager;
        manager.setModelsDirectory(models.path());
        manager.setBaseUrl(server.baseUrl());
        manager.setKnownModel(
            { QStringLiteral("ggml-test.bin"), m_model.size(), SpeechModelValidator::sha256(m_modelPath) });
        // The first load finds the stored file, refuses it for its size and deletes it without
        // contacting the server. That deletion is what lets the second load download a good copy.
        QVERIFY(!QCoro::waitFor(manager.load()).engine);
        QVERIFY2(manager.state().message.contains(QLatin1String("wrong size")), qPrintable(manager.state().message));
        QVERIFY(server.rangeHeaders.isEmpty());
        QVERIFY(!QFile::exists(stored));

        QVERIFY(QCoro::waitFor(manager.load()).engine);
        QCOMPARE(server.rangeHeaders.size(), 1);
        QVERIFY(manager.state().isReady());
    }

    // The same manager loads twice from one path, and the file appears there only between the two.
    // The second load must look at the disk again and not repeat the stored failure.
    void aFailedLoadCanBeRetried()
    {
        SpeechModelManager manager;
        manager.setCustomModelPath(m_dir.filePath(QStringLiteral("later.bin")));
        QVERIFY(!QCoro::waitFor(manager.load()).engine);
        QVERIFY(manager.state().isFailed());
        QVERIFY(QFile::copy(m_modelPath, m_dir.filePath(QStringLiteral("later.bin"))));
        QVERIFY(QCoro::waitFor(manager.load()).engine);
        QVERIFY(manager.state().isReady());
    }
};

QTEST_GUILESS_MAIN(SpeechModelManagerTest)
#include "SpeechModelManagerTest.moc"
