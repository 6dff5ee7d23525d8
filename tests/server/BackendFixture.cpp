/*
 * Provides the surroundings for the server tests: a temporary database cluster, a small SMTP
 * server that keeps the mails, server processes on free ports, and HTTP and WebSocket clients.
 * start() has to succeed before startServer(), which passes the database address and mail port to
 * the new process and returns its base URL for the requests. The mail sink runs in the test's own
 * thread, so it answers only while an event loop runs; request() and the waiting helpers see to
 * that. The destructor stops the servers first and then the cluster.
 */
#include "BackendFixture.h"

#include "Backend.h"
#include "Jwt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// For values placed in a URL. Percent-encoding leaves only ASCII characters, so the conversion
// from Latin-1 loses nothing.
QString enc(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

SmtpSink::SmtpSink()
{
    // Port 0 lets the system choose a free port, so test programs can run side by side.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            // State of one connection: whether mail text is being received, and the bytes not yet
            // handled. The handler below outlives this loop pass, so it shares ownership of both.
            auto inData = std::make_shared<bool>(false);
            auto buffer = std::make_shared<QByteArray>();
            s->write("220 sink ESMTP\r\n");
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s, inData, buffer] {
                // TCP may split or join lines anywhere. Bytes are collected here, and the loop
                // handles what is complete and leaves the rest for the next readyRead.
                buffer->append(s->readAll());
                while (true) {
                    if (*inData) {
                        // A line with a single dot ends the mail. The mail is stored without this
                        // marker, and all 5 bytes of it are removed so that the next command
                        // starts at the front of the buffer.
                        const qsizetype end = buffer->indexOf("\r\n.\r\n");
                        if (end < 0)
                            return;
                        messages.append(buffer->left(end));
                        buffer->remove(0, end + 5);
                        *inData = false;
                        s->write("250 queued\r\n");
                        continue;
                    }
                    const qsizetype nl = buffer->indexOf("\r\n");
                    if (nl < 0)
                        return;
                    const QByteArray line = buffer->left(nl).toUpper();
                    buffer->remove(0, nl + 2);
                    if (line.startsWith("EHLO"))
                        s->write("250-sink\r\n250 8BITMIME\r\n");
                    else if (line.startsWith("HELO") || line.startsWith("MAIL") || line.startsWith("RCPT")
                        || line.startsWith("RSET") || line.startsWith("NOOP"))
                        s->write("250 ok\r\n");
                    else if (line.startsWith("DATA")) {
                        *inData = true;
                        s->write("354 go on\r\n");
                    } else if (line.startsWith("QUIT")) {
                        s->write("221 bye\r\n");
                        s->disconnectFromHost();
                        return;
                    } else
                        s->write("502 no\r\n");
                }
            });
        }
    });
}

QString SmtpSink::lastCodeFor(const QString &address) const
{
    static const QRegularExpression code(QStringLiteral(R"(\b(\d{6})\b)"));
    // Searches from the newest mail back, so an address that got several codes yields the latest.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        const QString text = QString::fromUtf8(*it);
        if (!text.contains(QStringLiteral("To: ") + address + u'\r'))
            continue;
        // Cuts off everything up to the first blank line, so that six digits in a header are not
        // taken for the code.
        const QString body = text.section(QStringLiteral("\r\n\r\n"), 1);
        const auto m = code.match(body);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    return {};
}

bool WsClient::open(const QString &url)
{
    // The handlers are connected before the socket opens, so no early frame is missed. Call open()
    // once per client: a second call would connect them again and record each frame twice.
    connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        wasArray.append(doc.isArray());
        if (!doc.isArray()) {
            frames.append(doc.object());
            return;
        }
        const QJsonArray a = doc.array();
        // Brings the array form into the object form, so that tests can match frames by key in
        // both: ["1","2","room","join",{}] becomes join_ref "1", ref "2", topic "room" and so on.
        // wasArray keeps the form it arrived in.
        QJsonObject frame { { u"join_ref"_qs, a.at(0) }, { u"ref"_qs, a.at(1) }, { u"topic"_qs, a.at(2) },
            { u"event"_qs, a.at(3) }, { u"payload"_qs, a.at(4) } };
        frames.append(frame);
    });
    connect(&socket, &QWebSocket::disconnected, this, [this] { closed = true; });
    socket.open(QUrl(url));
    QElapsedTimer t;
    t.start();
    while (socket.state() != QAbstractSocket::ConnectedState && !closed && t.elapsed() < 5000)
        QTest::qWait(10);
    return socket.state() == QAbstractSocket::ConnectedState;
}

void WsClient::push(const QJsonObject &frame)
{
    if (!arrays) {
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
        return;
    }
    // The array form goes by position, so a missing reference must be sent as null to keep the
    // topic in third place.
    auto orNull = [&frame](QStringView key) { return frame.contains(key) ? frame.value(key) : QJsonValue(); };
    const QJsonArray a { orNull(u"join_ref"), orNull(u"ref"), frame.value(u"topic"), frame.value(u"event"),
        frame.value(u"payload") };
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
}

std::optional<QJsonObject> WsClient::waitFor(const std::function<bool(const QJsonObject &)> &match, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (true) {
        // Starts from the first frame each time and removes none. A frame that came before the
        // call counts, and the same frame can satisfy two calls.
        for (const QJsonObject &f : std::as_const(frames)) {
            if (match(f))
                return f;
        }
        if (t.elapsed() > timeoutMs)
            return std::nullopt;
        QTest::qWait(5);
    }
}

// Waits the full time even if a match comes early. Frames received before the call count too, so
// the condition must not fit an older one.
bool WsClient::staysQuiet(const std::function<bool(const QJsonObject &)> &match, int ms)
{
    QTest::qWait(ms);
    for (const QJsonObject &f : std::as_const(frames)) {
        if (match(f))
            return false;
    }
    return true;
}

bool WsClient::waitClosed(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!closed && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return closed;
}

// Servers go before the cluster, since they depend on its database. Each gets 3 seconds to end by
// itself before it is killed.
BackendFixture::~BackendFixture()
{
    for (auto &p : m_servers) {
        p->terminate();
        if (!p->waitForFinished(3000))
            p->kill();
        p->waitForFinished(1000);
    }
    if (m_clusterStarted)
        QProcess::execute(QStringLiteral(QUIMBLY_SOURCE_DIR "/scripts/pg-cluster"),
            { QStringLiteral("stop"), m_dir.path() + QStringLiteral("/pg") });
}

// Returns an empty string on success and the error text otherwise. The cluster is marked as
// started only after the script has succeeded, so the destructor does not stop one that never ran.
QString BackendFixture::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    QProcess p;
    p.start(QStringLiteral(QUIMBLY_SOURCE_DIR "/scripts/pg-cluster"),
        { QStringLiteral("start"), m_dir.path() + QStringLiteral("/pg") });
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QStringLiteral("pg-cluster failed: ") + QString::fromUtf8(p.readAllStandardError());
    m_clusterStarted = true;
    // The script prints the connection string on standard output; trimming removes the line end.
    conninfo = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    anonKey = Backend::makeAnonKey(kSecret);
    smtp = std::make_unique<SmtpSink>();
    return {};
}

QString BackendFixture::startServer(const QMap<QString, QString> &settings)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUIMBLY_DATABASE_URL"), conninfo);
    env.insert(QStringLiteral("QUIMBLY_JWT_SECRET"), QString::fromLatin1(kSecret));
    env.insert(QStringLiteral("QUIMBLY_LISTEN"), QStringLiteral("127.0.0.1:0"));
    env.insert(QStringLiteral("QUIMBLY_SMTP_HOST"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("QUIMBLY_SMTP_PORT"), QString::number(smtp->port()));
    env.insert(QStringLiteral("QUIMBLY_IP_REQUEST_LIMIT"), QStringLiteral("100000"));
    env.insert(QStringLiteral("QUIMBLY_MAX_BODY_KB"), QStringLiteral("512"));
    // Applied last, so a test's settings replace the defaults above.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        env.insert(it.key(), it.value());
    process->setProcessEnvironment(env);
    // Puts both output channels into one stream, so the port line is found whichever of them the
    // server writes to.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral(QUIMBLY_SERVER_BINARY), {});
    QByteArray output;
    // The server listens on port 0, so the port it really got is known only from this line of its
    // output.
    static const QRegularExpression listening(QStringLiteral(R"(listening on [\d.]+:(\d+))"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        if (!process->waitForReadyRead(200) && process->state() == QProcess::NotRunning)
            break;
        output += process->readAll();
        const auto m = listening.match(QString::fromUtf8(output));
        if (m.hasMatch()) {
            const QString base = QStringLiteral("http://127.0.0.1:") + m.captured(1);
            // Reading the output has used it up, so it is kept here for serverOutput(). The base
            // URL is kept so that stopServer() can find the process.
            process->setProperty("early", output);
            process->setProperty("base", base);
            m_servers.push_back(std::move(process));
            // Give the change feed a moment to start listening.
            QTest::qWait(100);
            return base;
        }
    }
    qWarning() << "server did not start:" << output;
    return {};
}

// Gives the exit code only if the server ended normally in time. An unknown address, a server that
// is no longer running, a crash and a forced kill all give nullopt.
std::optional<int> BackendFixture::stopServer(const QString &base, int timeoutMs)
{
    for (auto &p : m_servers) {
        // Stopped servers stay in the list so that their output can still be read. Skipping them
        // matters if a later server was given the same port.
        if (p->property("base").toString() != base || p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(timeoutMs)) {
            p->kill();
            p->waitForFinished(1000);
            return std::nullopt;
        }
        if (p->exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return p->exitCode();
    }
    return std::nullopt;
}

// Joins the output of all servers started so far, stopped ones included. readAll() takes the text
// out of the process, so a second call returns the start-up part again but later output only if it
// is new.
QByteArray BackendFixture::serverOutput() const
{
    QByteArray all;
    for (const auto &p : m_servers)
        all += p->property("early").toByteArray() + p->readAll();
    return all;
}

HttpReply BackendFixture::request(const QByteArray &method, const QString &url, const QByteArray &body,
    const QList<QPair<QByteArray, QByteArray>> &headers, bool withApiKey)
{
    static QNetworkAccessManager nam;
    QNetworkRequest req { QUrl::fromEncoded(url.toUtf8()) };
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (withApiKey)
        req.setRawHeader("apikey", anonKey);
    // Set after the defaults, so a header given by the caller replaces the content type or API key
    // of the same name.
    for (const auto &h : headers)
        req.setRawHeader(h.first, h.second);
    QNetworkReply *reply = nam.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // Waits in an event loop instead of blocking the thread: the mail sink must be able to answer
    // the server while this request is still open.
    loop.exec();
    HttpReply r;
    // If the 30 seconds run out or the connection fails, there is no status attribute and the
    // status is 0.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    // Names are stored in lower case, so tests can look them up without regard to how the server
    // spells them.
    for (const auto &h : reply->rawHeaderPairs())
        r.headers.insert(h.first.toLower(), h.second);
    reply->deleteLater();
    return r;
}

// Goes through the real code flow and so counts towards the limits of the address. Pass the
// address in its normalised form, because lastCodeFor() compares it exactly.
std::optional<TestSession> BackendFixture::signIn(const QString &base, const QString &email)
{
    const HttpReply sent = post(base + QStringLiteral("/auth/v1/otp"),
        QJsonObject { { u"email"_qs, email }, { u"create_user"_qs, true }, { u"data"_qs, QJsonObject() } });
    if (sent.status != 200) {
        qWarning() << "otp failed" << sent.status << sent.body;
        return std::nullopt;
    }
    const QString code = smtp->lastCodeFor(email);
    const HttpReply verified = post(base + QStringLiteral("/auth/v1/verify"),
        QJsonObject { { u"type"_qs, u"email"_qs }, { u"email"_qs, email }, { u"token"_qs, code } });
    if (verified.status != 200) {
        qWarning() << "verify failed" << verified.status << verified.body;
        return std::nullopt;
    }
    const QJsonObject s = verified.object();
    return TestSession { s.value(u"user").toObject().value(u"id").toString(), email,
        s.value(u"access_token").toString().toUtf8(), s.value(u"refresh_token").toString() };
}

// Signs a token without asking the server, so a test can choose any user id and expiry, even one
// in the past. No session is created for it.
QByteArray BackendFixture::userToken(const QString &userId, qint64 exp)
{
    return Jwt::sign(
        QJsonObject { { u"sub"_qs, userId }, { u"role"_qs, u"authenticated"_qs }, { u"aud"_qs, u"authenticated"_qs },
            { u"iat"_qs, QDateTime::currentSecsSinceEpoch() }, { u"exp"_qs, exp } },
        kSecret);
}
