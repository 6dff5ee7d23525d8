// quimbly-server: the sync backend (auth, REST tables, realtime feed) over PostgreSQL.

#include "Backend.h"
#include "ChangeListener.h"
#include "HttpServer.h"
#include "Migrations.h"
#include "PgConnection.h"
#include "RealtimeHub.h"
#include "ServerConfig.h"
#include "ServerLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

void raiseFileLimit()
{
    // Every realtime client holds a socket; the default soft limit of 1024 would cap them.
    rlimit limit {};
    // Only the soft limit moves, which needs no privilege as long as it stays within the hard one.
    // A failure is not reported: the server then runs with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Makes app.exec() in main return, so that a stop request still passes through the wait for
// running work.
void quitOnSignal(int)
{
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char **argv)
{
    // The poll() event dispatcher keeps socket notifiers in a hash; the GLib one walks a list of all of them each
    // time a socket's write notifier goes on or off, which with thousands of realtime sockets costs more than
    // the write itself.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quimbly-server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quimbly sync backend. Settings come from --config and QUIMBLY_* environment variables "
                       "(QUIMBLY_DATABASE_URL, QUIMBLY_JWT_SECRET, QUIMBLY_LISTEN, QUIMBLY_SMTP_HOST, ...)."));
    parser.addHelpOption();
    const QCommandLineOption configOption(
        QStringLiteral("config"), QStringLiteral("Read settings from <file>."), QStringLiteral("file"));
    const QCommandLineOption anonKeyOption(QStringLiteral("print-anon-key"),
        QStringLiteral("Print an anonymous API key signed with the configured secret, then exit."));
    const QCommandLineOption migrateOption(
        QStringLiteral("migrate-only"), QStringLiteral("Apply database migrations, then exit."));
    parser.addOptions({ configOption, anonKeyOption, migrateOption });
    parser.process(app);

    ServerConfig config;
    // An empty string means success. finish() runs only on settings that loaded, so the first
    // error is the one reported. Bad settings exit with 2, database and listen failures with 1.
    QString error = config.load(parser.value(configOption));
    if (error.isEmpty())
        error = config.finish();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "quimbly-server: %s\n", qPrintable(error));
        return 2;
    }
    // Handled before the database is touched, so a key can be printed while PostgreSQL is down.
    if (parser.isSet(anonKeyOption)) {
        if (config.jwtSecretGenerated) {
            std::fprintf(
                stderr, "quimbly-server: a key for a generated secret would be useless; set QUIMBLY_JWT_SECRET\n");
            return 2;
        }
        std::printf("%s\n", Backend::makeAnonKey(config.jwtSecret).constData());
        return 0;
    }
    if (config.jwtSecretGenerated) {
        std::fprintf(stderr,
            "quimbly-server: DEVELOPMENT MODE: using a random JWT secret for this run only. Every token dies with "
            "this process. Never run like this in production.\n");
        std::printf("anon key for this run: %s\n", Backend::makeAnonKey(config.jwtSecret).constData());
        // Output to a pipe or file is buffered in blocks; without the flush the key would not show
        // up while the server runs.
        std::fflush(stdout);
    }

    // The schema is brought up to date before any object that serves requests exists. This
    // connection is local to the block and is not used for serving.
    try {
        PgConnection conn(config.databaseUrl);
        const int applied = Migrations::apply(conn);
        qCInfo(lcServer) << "database schema at version" << Migrations::latestVersion() << "(" << applied
                         << "applied now)";
    } catch (const PgException &e) {
        std::fprintf(stderr, "quimbly-server: database: %s\n", qPrintable(e.message));
        return 1;
    }
    if (parser.isSet(migrateOption))
        return 0;

    raiseFileLimit();
    // The order matters: each object is built from the ones before it, and locals are destroyed in
    // reverse, so the listener goes first and the backend last.
    Backend backend(config);
    RealtimeHub hub(backend);
    HttpServer server(backend, hub);
    ChangeListener listener(backend, server.pool());
    // Connected before listener.start(), because a signal emitted with no receiver is lost.
    QObject::connect(&listener, &ChangeListener::changed, &hub, &RealtimeHub::deliver);
    QObject::connect(&listener, &ChangeListener::sessionRevoked, &hub, &RealtimeHub::closeSession);
    // Once the feed is lost, changes may have gone by unseen, so the realtime clients are closed
    // rather than left with a gap they cannot notice.
    QObject::connect(&listener, &ChangeListener::feedLost, &hub,
        [&hub] { hub.closeAll(QStringLiteral("change feed interrupted")); });
    listener.start();
    if (!server.listen(config.listenAddress, config.listenPort)) {
        std::fprintf(stderr, "quimbly-server: cannot listen on %s:%u: %s\n",
            qPrintable(config.listenAddress.toString()), config.listenPort, qPrintable(server.errorString()));
        return 1;
    }
    std::printf("quimbly-server listening on %s:%u\n", qPrintable(config.listenAddress.toString()), server.port());
    std::fflush(stdout);
    // Installed only now, so a signal during migration or start-up still ends the process by its
    // default action.
    std::signal(SIGTERM, quitOnSignal);
    std::signal(SIGINT, quitOnSignal);
    const int rc = app.exec();
    // Tasks in the pool may still use the backend, the hub and the server, which are destroyed
    // when main returns.
    server.pool().waitForDone();
    return rc;
}
