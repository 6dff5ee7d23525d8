/*
 * Tests the Markdown copy and the mailto draft of ShareService inside a desktop session made for
 * the run. main starts a TestDisplay, which launches Xvfb and puts its address into the
 * environment, and only then creates QGuiApplication, because the platform plugin is chosen in
 * that constructor. The draft is checked first as an encoded URL and then end to end, where a
 * shell script registered as mail handler saves the URL it was given. EnvironmentOverride confines
 * that registration to a single test.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ExportTestNotes.h"
#include "Note.h"
#include "ShareService.h"

namespace {
// The file is closed on return, so a script written here can be run straight afterwards.
bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

/**
 * A private X server for the run: the desktop's URL handler is reached through the platform's services, which
 * the offscreen platform lacks. Stopped by its own PID when the test ends.
 */
class TestDisplay {
public:
    ~TestDisplay()
    {
        // The guard matters: kill with a pid of -1 would signal every process the user may signal.
        // waitpid then reaps the server so that no zombie stays behind.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Xvfb picks a free display itself and reports the number through a pipe, so parallel runs do
    // not collide. Reading that number also serves as the wait until the server is ready.
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        // The child inherits the write end under the same descriptor number, so the number can be
        // passed as plain text on the command line.
        const auto displayFd = std::to_string(fds[1]);
        const char *arguments[]
            = { "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr };
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char **>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own copy of the write end. Otherwise the read loop below would
        // never see end of file, and would hang, if Xvfb exits without reporting a number.
        close(fds[1]);
        if (spawned != 0) {
            // The pid is unspecified after a failed spawn, so it is reset to keep the destructor
            // from signalling some other process.
            m_pid = -1;
            close(fds[0]);
            return false;
        }
        // The server writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        // Stops at the newline or at end of file: "99\n" gives "99" and a DISPLAY of ":99".
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        // No number means the server gave up. m_pid stays set, so the destructor still reaps the
        // child.
        if (number.empty())
            return false;
        qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(number));
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }

private:
    pid_t m_pid = -1;
};

// Fully decoded, so the value can be compared with the plain subject or body text.
QString queryValue(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}
}

class ShareServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Notion and Slack read the same Markdown; editors that understand text/markdown get it under that type too.
    void copiesMarkdownToTheClipboard()
    {
        const auto note = ExportTestNotes::full();
        ShareService::copyMarkdown(*note);
        // This process owns the clipboard, so the data can be read back at once without another
        // client taking part.
        const auto *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->text(), ExportTestNotes::golden(QStringLiteral("full.clipboard.md")));
        QCOMPARE(QString::fromUtf8(mime->data(QStringLiteral("text/markdown"))), mime->text());
    }

    void draftUrlEncoding_data()
    {
        QTest::addColumn<QString>("fixture");
        // Bytes expected right after "mailto:?". The closing "&" proves that the subject ends
        // there and that no unescaped "&" cut it short.
        QTest::addColumn<QByteArray>("encodedSubject");
        QTest::newRow("ampersand, hash, colon")
            << "full" << QByteArray("subject=Budget%20review%3A%20Q3%20%26%20Q4%20%23plans&");
        QTest::newRow("title from a highlight") << "dialogue" << QByteArray("subject=Weekly%20planning&");
        // "C++ = fun? 100%" must become C%2B%2B%20%3D%20fun%3F%20100%25. The plus signs matter
        // because some readers decode a bare "+" as a space.
        QTest::newRow("plus, equals, question mark, percent")
            << "symbols" << QByteArray("subject=C%2B%2B%20%3D%20fun%3F%20100%25&");
    }
    // Every character a mail application could read as a delimiter is escaped, and decoding gives the texts back.
    void draftUrlEncoding()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, encodedSubject);
        auto note = fixture == u"full" ? ExportTestNotes::full() : ExportTestNotes::dialogue();
        // The symbols row reuses the dialogue note and replaces its title and summary, so that
        // delimiters, a CR LF pair and non-ASCII letters all reach the encoder.
        if (fixture == u"symbols") {
            note->setTitle(QStringLiteral("C++ = fun? 100%"));
            note->setSummary(QStringLiteral("a+b=c & d?e#f\r\nüber 日本"));
        }
        const auto url = ShareService::draftUrl(*note);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // The path of a mailto URL holds the recipient, and a draft has none.
        QCOMPARE(url.path(), QString());
        const auto encoded = url.toEncoded();
        QVERIFY2(encoded.startsWith("mailto:?" + encodedSubject), encoded.constData());
        // 6 is the length of "&body=", so body begins at the first byte of the value.
        const auto body = encoded.mid(encoded.indexOf("&body=") + 6);
        // The last three entries are the UTF-8 bytes of the bullet, é and ü, which must appear
        // only in percent-encoded form.
        for (const char *raw : { "\n", "\r", "#", "&", "+", "=", "?", " ", "\xE2\x80\xA2", "\xC3\xA9", "\xC3\xBC" })
            QVERIFY2(!body.contains(raw), raw);
        QCOMPARE(queryValue(url, QStringLiteral("subject")), ShareService::emailSubject(*note));
        QCOMPARE(queryValue(url, QStringLiteral("body")), ShareService::emailBody(*note));
    }

    // The desktop's mail handler, registered the freedesktop way, receives the draft with subject and body intact.
    void draftReachesTheMailHandler_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("summary, highlights, tasks") << "full";
        QTest::newRow("body ending in a newline") << "dialogue";
    }
    void draftReachesTheMailHandler()
    {
        QFETCH(QString, fixture);
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("data/applications")) && dir.mkpath(QStringLiteral("config")));
        // The script writes to a .part file and renames it, so received.txt appears only once it
        // is complete and the wait below cannot read half a URL.
        const auto received = dir.filePath(QStringLiteral("received.txt"));
        const auto handler = dir.filePath(QStringLiteral("mail-handler"));
        QVERIFY(writeText(
            handler, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n").arg(received)));
        QVERIFY(QFile::setPermissions(handler, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // arg() fills in only %1. The %u stays in the file as the desktop entry code that the
        // launcher replaces with the URL.
        QVERIFY(writeText(dir.filePath(QStringLiteral("data/applications/quimbly-test-mail.desktop")),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Test Mail\nExec=%1 %u\n"
                           "MimeType=x-scheme-handler/mailto;\n")
                .arg(handler)));
        QVERIFY(writeText(dir.filePath(QStringLiteral("config/mimeapps.list")),
            QStringLiteral("[Default Applications]\nx-scheme-handler/mailto=quimbly-test-mail.desktop\n")));
        // Must stay alive until the handler has been launched, as the launched processes inherit
        // these variables. Clearing XDG_CURRENT_DESKTOP keeps desktop-specific mimeapps files out
        // of the lookup.
        const EnvironmentOverride environment({
            { "XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))) },
            { "XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))) },
            { "XDG_CURRENT_DESKTOP", QByteArray() },
        });

        const auto note = fixture == u"full" ? ExportTestNotes::full() : ExportTestNotes::dialogue();
        const auto error = ShareService::draftEmail(*note);
        QVERIFY2(!error, error ? qPrintable(error->message) : "");
        // The handler runs as a separate process after draftEmail has returned, so its file is
        // polled for up to 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 15000);
        QFile file(received);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Trimming cannot harm a body that ends in a newline, because that newline travels as an
        // escape inside the URL.
        const auto url = QUrl::fromEncoded(file.readAll().trimmed());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(queryValue(url, QStringLiteral("subject")), ShareService::emailSubject(*note));
        QCOMPARE(queryValue(url, QStringLiteral("body")), ShareService::emailBody(*note));
    }

    // An hour of transcript does not fit on a mail application's command line: say so instead of failing silently.
    void overlongDraftIsRefused()
    {
        const auto note = ExportTestNotes::longTranscript(60000);
        const auto error = ShareService::draftEmail(*note);
        QVERIFY(error);
        QCOMPARE(error->kind, ExportError::Kind::draftTooLong);
        QVERIFY(!error->message.isEmpty());
    }

private:
    /** Sets environment variables for one test and restores them afterwards; an empty value unsets. */
    class EnvironmentOverride {
    public:
        explicit EnvironmentOverride(const QList<std::pair<const char *, QByteArray>> &values)
        {
            // Names must not repeat: a second entry for the same name would save the first
            // override as the old value and restore that.
            for (const auto &[name, value] : values) {
                // qgetenv returns an empty array both for an unset and for an empty variable, so
                // wasSet records which of the two it was.
                m_saved.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
                if (value.isEmpty())
                    qunsetenv(name);
                else
                    qputenv(name, value);
            }
        }
        ~EnvironmentOverride()
        {
            for (const auto &saved : m_saved) {
                if (saved.wasSet)
                    qputenv(saved.name, saved.value);
                else
                    qunsetenv(saved.name);
            }
        }

    private:
        struct Saved {
            // Only the pointer is kept, so the name must outlive this object, as a string literal
            // does.
            const char *name;
            QByteArray value;
            bool wasSet;
        };
        QList<Saved> m_saved;
    };
};

int main(int argc, char **argv)
{
    // Declared before the application and so destroyed after it: Qt closes its connection before
    // the server is stopped.
    TestDisplay display;
    if (!display.start()) {
        qCritical("ShareServiceTest: could not start Xvfb (run scripts/setup)");
        return 1;
    }
    QGuiApplication app(argc, argv);
    ShareServiceTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ShareServiceTest.moc"
