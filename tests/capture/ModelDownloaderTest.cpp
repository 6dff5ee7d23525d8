/*
 * Downloads a generated file from a local HTTP server and checks the returned error text, the
 * files on disk, the progress values and the Range headers the server received. Each row of
 * download_data sets up the server, the free space and the expected file, then names the error the
 * first attempt must give. Rows that expect a cut connection make a second attempt with the same
 * downloader, which has to continue from the partial file. An empty error string means success
 * throughout.
 */
#include "ModelDownloader.h"
#include "TestHttpServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

class ModelDownloaderTest : public QObject {
    Q_OBJECT

private:
    // Fills 300 KiB with a pattern that shows misplaced data. The product alone repeats every 256
    // bytes, so a part joined at the wrong multiple of 256 would look right; i / 977 shifts the
    // pattern as it goes. At i = 102400, where the resumed rows continue, the product gives 0 and
    // the shift 104, so the byte is 104, while byte 0 is 0.
    static QByteArray blob()
    {
        QByteArray bytes(300 * 1024, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131 + i / 977) & 0xff);
        return bytes;
    }

    // Describes the given bytes by size and by SHA-256 in lower-case hex, so the expectation
    // always fits the body it was made from.
    static KnownSpeechModel knownFor(const QByteArray &bytes)
    {
        return { QStringLiteral("model.bin"), bytes.size(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() };
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void download_data()
    {
        QTest::addColumn<qint64>("cutAfter"); // body bytes of the first answer; -1 = whole
        QTest::addColumn<bool>("honourRange");
        QTest::addColumn<bool>("wrongChecksum");
        QTest::addColumn<qint64>("freeSpace"); // -1 = the real volume
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("firstError"); // fragment; empty = success
        QTest::addColumn<QList<QByteArray>>("ranges"); // Range headers of every request made

        // A request without a Range header is listed as an empty entry, so this means one plain
        // request, not none.
        const QList<QByteArray> oneRequest { QByteArray() };
        QTest::newRow("whole file") << qint64(-1) << true << false << qint64(-1) << QByteArray("/model.bin")
                                    << QString() << oneRequest;
        // The first answer stops after 100 * 1024 = 102400 bytes, so the second request must start
        // at offset 102400, the first byte not yet stored.
        QTest::newRow("resume after a cut")
            << qint64(100 * 1024) << true << false << qint64(-1) << QByteArray("/model.bin")
            << QStringLiteral("Try again") << QList<QByteArray> { QByteArray(), QByteArray("bytes=102400-") };
        QTest::newRow("server ignores the range")
            << qint64(100 * 1024) << false << false << qint64(-1) << QByteArray("/model.bin")
            << QStringLiteral("Try again") << QList<QByteArray> { QByteArray(), QByteArray("bytes=102400-") };
        QTest::newRow("checksum mismatch refused")
            << qint64(-1) << true << true << qint64(-1) << QByteArray("/model.bin") << QStringLiteral("checksum")
            << oneRequest;
        // 4096 free bytes cannot hold the 307200-byte body. The empty list demands that the
        // download is refused before any request is sent.
        QTest::newRow("disk full reported") << qint64(-1) << true << false << qint64(4096) << QByteArray("/model.bin")
                                            << QStringLiteral("free disk space") << QList<QByteArray> {};
        QTest::newRow("missing on the server") << qint64(-1) << true << false << qint64(-1) << QByteArray("/other.bin")
                                               << QStringLiteral("could not be downloaded") << oneRequest;
    }

    void download()
    {
        QFETCH(qint64, cutAfter);
        QFETCH(bool, honourRange);
        QFETCH(bool, wrongChecksum);
        QFETCH(qint64, freeSpace);
        QFETCH(QByteArray, path);
        QFETCH(QString, firstError);
        QFETCH(QList<QByteArray>, ranges);

        TestHttpServer server;
        server.body = blob();
        server.path = path;
        server.honourRange = honourRange;
        server.cutFirstResponseAfter = cutAfter;
        QVERIFY(server.listen());
        QUrl url = server.url();
        // The client asks for the same path in every row; the row for a missing file works by
        // making the server offer another one.
        url.setPath(QStringLiteral("/model.bin"));

        QTemporaryDir dir;
        // The models folder does not exist yet, so the download has to create it.
        const QString destination = dir.filePath(QStringLiteral("models/model.bin"));
        KnownSpeechModel expected = knownFor(server.body);
        // The digest keeps its normal length and the size stays right, so the checksum alone can
        // refuse the file.
        if (wrongChecksum)
            expected.sha256 = QByteArray(64, '0');

        QNetworkAccessManager network;
        ModelDownloader downloader(&network);
        if (freeSpace >= 0)
            downloader.setFreeSpaceQuery([freeSpace](const QString &) { return freeSpace; });
        QList<double> progress;
        connect(&downloader, &ModelDownloader::progressChanged, this, [&](double f) { progress.append(f); });

        QString error = QCoro::waitFor(downloader.download(url, destination, expected));
        // The expected error also selects the second attempt: just the two rows with a cut answer
        // use this text.
        const bool resumes = firstError == QLatin1String("Try again");
        if (firstError.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } else {
            QVERIFY2(error.contains(firstError), qPrintable(error));
            QVERIFY(!QFile::exists(destination));
        }
        if (resumes) {
            // The part already fetched is kept and the next attempt asks only for the rest.
            QCOMPARE(QFileInfo(destination + QStringLiteral(".part")).size(), cutAfter);
            error = QCoro::waitFor(downloader.download(url, destination, expected));
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        // The whole list is compared, so an extra, missing or reordered request fails the row.
        QCOMPARE(server.rangeHeaders, ranges);

        const bool succeeded = firstError.isEmpty() || resumes;
        if (succeeded) {
            QCOMPARE(contents(destination), server.body);
            QVERIFY(!progress.isEmpty());
            QCOMPARE(progress.last(), 1.0);
            if (honourRange) // a server that ignores the range makes the count start again
                QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        }
        if (wrongChecksum)
            QVERIFY2(!QFile::exists(destination + QStringLiteral(".part")), "a file failing its checksum is removed");
    }

    void cancelKeepsThePartialFile()
    {
        TestHttpServer server;
        server.body = blob();
        QVERIFY(server.listen());
        QTemporaryDir dir;
        const QString destination = dir.filePath(QStringLiteral("model.bin"));
        QNetworkAccessManager network;
        ModelDownloader downloader(&network);
        // Cancels from inside the first progress report, so the download is stopped while it is
        // under way without relying on timing.
        connect(&downloader, &ModelDownloader::progressChanged, &downloader, &ModelDownloader::cancel);

        const QString error = QCoro::waitFor(downloader.download(server.url(), destination, knownFor(server.body)));
        QVERIFY2(error.contains(QLatin1String("cancelled")), qPrintable(error));
        QVERIFY(!downloader.isRunning());
        QVERIFY(!QFile::exists(destination));
        const qint64 kept = QFileInfo(destination + QStringLiteral(".part")).size();
        // Both bounds matter: something must have been written before the cancel, and a full-sized
        // file would mean that the cancel came too late.
        QVERIFY(kept > 0 && kept < server.body.size());
    }
};

QTEST_GUILESS_MAIN(ModelDownloaderTest)
#include "ModelDownloaderTest.moc"
