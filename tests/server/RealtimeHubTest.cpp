/*
 * Runs real server processes on one throwaway database and talks to them over HTTP and WebSocket.
 * A test opens a WsClient, joins a channel with join(), writes a row through the REST interface
 * with upsertAction(), and then waits for the matching change frame or checks that none arrives.
 * initTestCase() has to succeed first, since it starts the two common servers and signs in the two
 * users that the tests share. Tests that need other settings, or that stop the server, start one
 * of their own.
 */
#include "BackendFixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTest>
#include <QUuid>
#include <algorithm>
#include <memory>

/** The change feed: joins, heartbeats, per-user delivery, idle and token expiry, and fan-out across servers. */
class RealtimeHubTest : public QObject {
    Q_OBJECT
private:
    BackendFixture f;
    QString base;
    QString second; // another server process on the same database
    std::optional<TestSession> a;
    std::optional<TestSession> b;
    // Last reference number given out. It grows across all tests, so replies on one socket cannot
    // be mixed up. Tests also read it after join() as that join's join_ref, which holds only while
    // no other join has been made in between.
    int ref = 0;

    QString wsUrl(const QString &server) const
    {
        // The API key travels in the query because it is checked when the socket opens.
        // speaksBothSerializers() replaces the vsn part of this text, so the two must stay in
        // step.
        QString url = server;
        url.replace(u"http://"_qs, u"ws://"_qs);
        return url + QStringLiteral("/realtime/v1/websocket?apikey=%1&vsn=1.0.0").arg(QString::fromLatin1(f.anonKey));
    }
    // The user id is lowered here, and joinEchoesBindingsAndConfirms() expects the filter back in
    // exactly this form.
    static QJsonObject binding(const QString &table, const QString &userId)
    {
        return { { u"event"_qs, u"*"_qs }, { u"schema"_qs, u"public"_qs }, { u"table"_qs, table },
            { u"filter"_qs, u"user_id=eq."_qs + userId.toLower() } };
    }
    /** Joins `topic` (by default "realtime:sync-<filterUser>") with `token`; returns the reply frame. */
    std::optional<QJsonObject> join(
        WsClient &ws, const QString &filterUser, const QByteArray &token, const QString &topic = {})
    {
        // The same number serves as ref and join_ref, and the reply is recognised by it. A refusal
        // is a reply too: a non-empty result only shows that the server answered, so a caller that
        // needs the join accepted must look at the status.
        const QString r = QString::number(++ref);
        // The order of the bindings matters: everyThreadKeepsDeliveryToTheOwner() takes the
        // action_items id from position 1 of the echoed list.
        QJsonObject payload { { u"config"_qs,
            QJsonObject { { u"broadcast"_qs, QJsonObject { { u"ack"_qs, false }, { u"self"_qs, false } } },
                { u"presence"_qs, QJsonObject { { u"key"_qs, QString() } } },
                { u"postgres_changes"_qs,
                    QJsonArray { binding(u"notes"_qs, filterUser), binding(u"action_items"_qs, filterUser),
                        binding(u"insights"_qs, filterUser) } } } } };
        // Without a token the field is left out altogether, which makes the join anonymous with
        // nothing but the API key.
        if (!token.isEmpty())
            payload.insert(u"access_token"_qs, QString::fromLatin1(token));
        ws.push({ { u"topic"_qs, topic.isEmpty() ? u"realtime:sync-"_qs + filterUser : topic },
            { u"event"_qs, u"phx_join"_qs }, { u"payload"_qs, payload }, { u"ref"_qs, r }, { u"join_ref"_qs, r } });
        return ws.waitFor(
            [r](const QJsonObject &o) { return o.value(u"event") == u"phx_reply"_qs && o.value(u"ref") == r; });
    }
    // A missing reply gives an empty string, so comparing with "ok" fails cleanly instead of
    // reading an empty optional.
    static QString statusOf(const std::optional<QJsonObject> &reply)
    {
        return reply ? reply->value(u"payload").toObject().value(u"status").toString() : QString();
    }
    static bool isChange(const QJsonObject &o) { return o.value(u"event") == u"postgres_changes"_qs; }
    static std::function<bool(const QJsonObject &)> changeOf(const QString &id)
    {
        // The id is copied into the predicate, because the predicate outlives the argument it was
        // made from.
        return [id](const QJsonObject &o) {
            return isChange(o)
                && o.value(u"payload").toObject().value(u"data").toObject().value(u"record").toObject().value(u"id")
                == id;
        };
    }
    // Writes one row as `who` and returns its id, or an empty string when the answer is not 201. A
    // new id for each call means the upsert inserts instead of merging, so a change frame can be
    // tied to exactly one call. `pad` lengthens the text by that many characters to make the row
    // large.
    QString upsertAction(const QString &server, const TestSession &who, const QString &text, int pad = 0)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QJsonObject row { { u"id"_qs, id }, { u"user_id"_qs, who.userId },
            { u"text"_qs, text + QString(pad, u'x') }, { u"is_done"_qs, false }, { u"status_raw"_qs, u"todo"_qs },
            { u"created_at"_qs, u"2025-03-04T09:15:02.123Z"_qs },
            { u"updated_at"_qs, u"2025-03-04T09:15:02.123Z"_qs } };
        const HttpReply r = f.request("POST", server + QStringLiteral("/rest/v1/action_items?on_conflict=id"),
            QJsonDocument(QJsonArray { row }).toJson(),
            { { "Authorization", "Bearer " + who.accessToken },
                { "Prefer", "resolution=merge-duplicates, return=representation" } });
        return r.status == 201 ? id : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString error = f.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Both servers use the fixture's database, so a row written through one can reach sockets
        // on the other only by way of the database.
        base = f.startServer();
        second = f.startServer();
        QVERIFY(!base.isEmpty() && !second.isEmpty());
        a = f.signIn(base, QStringLiteral("a@example.org"));
        b = f.signIn(base, QStringLiteral("b@example.org"));
        QVERIFY(a && b);
    }

    void joinEchoesBindingsAndConfirms()
    {
        WsClient ws;
        QVERIFY(ws.open(wsUrl(base)));
        const auto reply = join(ws, a->userId, a->accessToken);
        QVERIFY(reply);
        const QJsonObject payload = reply->value(u"payload").toObject();
        QCOMPARE(payload.value(u"status").toString(), u"ok"_qs);
        const QJsonArray echoed = payload.value(u"response").toObject().value(u"postgres_changes").toArray();
        QCOMPARE(echoed.size(), 3);
        QStringList tables;
        QSet<qint64> ids;
        for (const QJsonValue &v : echoed) {
            tables.append(v.toObject().value(u"table").toString());
            ids.insert(v.toObject().value(u"id").toInteger());
            QCOMPARE(v.toObject().value(u"filter").toString(), u"user_id=eq."_qs + a->userId.toLower());
        }
        // The bindings come back in the order they were asked for, each with an id of its own;
        // change frames later refer to them by these ids.
        QCOMPARE(tables, QStringList({ u"notes"_qs, u"action_items"_qs, u"insights"_qs }));
        QCOMPARE(ids.size(), 3);
        // The confirmation is a frame of its own, separate from the join reply, so it needs its
        // own wait.
        QVERIFY(ws.waitFor([](const QJsonObject &o) {
            return o.value(u"event") == u"system"_qs
                && o.value(u"payload").toObject().value(u"message") == u"Subscribed to PostgreSQL"_qs;
        }));
    }

    void badJoinsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("forged token") << QByteArray("a.b.c");
        // 120 seconds in the past is well beyond the clock-skew allowance, so the token counts as
        // expired although its signature is right.
        QTest::newRow("expired token") << BackendFixture::userToken(
            QUuid::createUuid().toString(QUuid::WithoutBraces), QDateTime::currentSecsSinceEpoch() - 120);
    }
    void badJoinsAreRefused()
    {
        QFETCH(QByteArray, token);
        WsClient ws;
        QVERIFY(ws.open(wsUrl(base)));
        const auto reply = join(ws, a->userId, token);
        QVERIFY(reply);
        QCOMPARE(reply->value(u"payload").toObject().value(u"status").toString(), u"error"_qs);
    }

    void socketWithoutValidKeyIsRefused()
    {
        WsClient ws;
        // The key is checked while the socket is being opened, so open() itself has to fail; there
        // is no later join to refuse.
        QVERIFY(!ws.open(
            QStringLiteral("%1/realtime/v1/websocket?apikey=nope&vsn=1.0.0").arg(base).replace(u"http"_qs, u"ws"_qs)));
    }

    void heartbeatIsAnswered()
    {
        WsClient ws;
        QVERIFY(ws.open(wsUrl(base)));
        // Needs no join before it: the heartbeat belongs to the socket, not to a channel.
        ws.push({ { u"topic"_qs, u"phoenix"_qs }, { u"event"_qs, u"heartbeat"_qs }, { u"payload"_qs, QJsonObject() },
            { u"ref"_qs, u"7"_qs } });
        const auto reply = ws.waitFor([](const QJsonObject &o) { return o.value(u"ref") == u"7"_qs; });
        QVERIFY(reply);
        QCOMPARE(reply->value(u"topic").toString(), u"phoenix"_qs);
        QCOMPARE(reply->value(u"payload").toObject().value(u"status").toString(), u"ok"_qs);
    }

    void changesReachOnlyTheirOwner()
    {
        // GIVEN A listening twice (one socket per server), B listening, B snooping with A's filter, and an anonymous
        // snoop
        WsClient mine, mineOnSecond, theirs, snoop, anon;
        for (WsClient *ws : { &mine, &theirs, &snoop, &anon })
            QVERIFY(ws->open(wsUrl(base)));
        QVERIFY(mineOnSecond.open(wsUrl(second)));
        QVERIFY(join(mine, a->userId, a->accessToken));
        QVERIFY(join(mineOnSecond, a->userId, a->accessToken));
        QVERIFY(join(theirs, b->userId, b->accessToken));
        // Only an answer is asked for here, not a particular status. What counts is that this
        // socket receives no change later on.
        QVERIFY(join(snoop, a->userId, b->accessToken));
        QVERIFY(join(anon, a->userId, {}));

        // WHEN A writes through the first server
        const QString id = upsertAction(base, *a, u"call the bank"_qs);
        QVERIFY(!id.isEmpty());

        // THEN both of A's sockets get the change, with the binding id and the stored row
        const auto event = mine.waitFor(changeOf(id));
        QVERIFY(event);
        const QJsonObject data = event->value(u"payload").toObject().value(u"data").toObject();
        QCOMPARE(data.value(u"type").toString(), u"INSERT"_qs);
        QCOMPARE(data.value(u"table").toString(), u"action_items"_qs);
        QCOMPARE(data.value(u"schema").toString(), u"public"_qs);
        // The row was sent with milliseconds and a Z; the feed delivers the stored value, with six
        // decimals and a numeric offset.
        QCOMPARE(
            data.value(u"record").toObject().value(u"updated_at").toString(), u"2025-03-04T09:15:02.123000+00:00"_qs);
        QVERIFY(data.value(u"commit_timestamp").toString().endsWith(u'Z'));
        // The socket asked for three tables, but only the action_items binding fits this row.
        QCOMPARE(event->value(u"payload").toObject().value(u"ids").toArray().size(), 1);
        QVERIFY(mineOnSecond.waitFor(changeOf(id)));

        // AND nobody else sees it
        QVERIFY(theirs.staysQuiet(isChange, 300));
        // Zero is enough here: the sockets share one event loop, so the 300 ms spent waiting above
        // also let frames for these two come in.
        QVERIFY(snoop.staysQuiet(isChange, 0));
        QVERIFY(anon.staysQuiet(isChange, 0));

        // WHEN A writes through the second server, and the row is too large for one notification
        const QString big = upsertAction(second, *a, u"long"_qs, 20000);
        QVERIFY(!big.isEmpty());
        QVERIFY(mine.waitFor(changeOf(big)));
        QVERIFY(mineOnSecond.waitFor(changeOf(big)));

        // AND B's own change reaches B only
        const QString bId = upsertAction(second, *b, u"b's task"_qs);
        QVERIFY(theirs.waitFor(changeOf(bId)));
        // Checked after B's socket has received the change, so the feed had already handled it
        // when this wait began.
        QVERIFY(mine.staysQuiet(changeOf(bId), 300));
    }

    void everyThreadKeepsDeliveryToTheOwner()
    {
        // GIVEN a server that spreads its sockets over three threads, and sockets opened in rounds of
        // A, A, B, B-with-A's-filter: each new socket goes to the least loaded thread, so every thread holds some
        // of A's sockets and some of each intruder's
        const QString sharded = f.startServer({ { QStringLiteral("QUIMBLY_REALTIME_THREADS"), QStringLiteral("3") } });
        QVERIFY(!sharded.isEmpty());
        std::vector<std::unique_ptr<WsClient>> mine, theirs, snoops;
        std::vector<QJsonArray> echoed;
        for (int round = 0; round < 3; ++round) {
            // A's list appears twice, so a round opens four sockets and three rounds open twelve,
            // four per thread. With ties going to the threads in order, the first thread gets
            // sockets 1, 4, 7 and 10: A, B with A's filter, B, A.
            for (auto *list : { &mine, &mine, &theirs, &snoops }) {
                auto ws = std::make_unique<WsClient>();
                QVERIFY(ws->open(wsUrl(sharded)));
                // The snoops join with A's filter but B's token.
                const TestSession &who = list == &theirs || list == &snoops ? *b : *a;
                const auto reply = join(*ws, list == &theirs ? b->userId : a->userId, who.accessToken);
                QVERIFY(reply);
                // The snoops' joins must succeed as well. What keeps A's rows from them is
                // therefore the check at delivery, not a refusal to subscribe.
                QCOMPARE(reply->value(u"payload").toObject().value(u"status").toString(), u"ok"_qs);
                if (list == &mine)
                    echoed.push_back(reply->value(u"payload")
                                         .toObject()
                                         .value(u"response")
                                         .toObject()
                                         .value(u"postgres_changes")
                                         .toArray());
                list->push_back(std::move(ws));
            }
        }
        // Identical subscriptions are told identical binding ids, so that one frame serves them all.
        for (const QJsonArray &e : echoed)
            QCOMPARE(e, echoed.front());

        // WHEN A writes through another server, so the change comes in through the database's feed
        const QString id = upsertAction(base, *a, u"sharded"_qs);
        QVERIFY(!id.isEmpty());

        // THEN each of A's sockets gets it once, naming the action_items binding
        const qint64 actionBinding = echoed.front().at(1).toObject().value(u"id").toInteger();
        for (const auto &ws : mine) {
            const auto event = ws->waitFor(changeOf(id));
            QVERIFY(event);
            QCOMPARE(event->value(u"payload").toObject().value(u"ids").toArray(), QJsonArray { actionBinding });
        }
        // A duplicate might come slightly later than the first copy, so some time is left before
        // the frames are counted.
        QTest::qWait(200);
        for (const auto &ws : mine)
            QCOMPARE(std::count_if(ws->frames.cbegin(), ws->frames.cend(), changeOf(id)), 1);
        // AND none of B's, whether B listens to its own rows or asks for A's
        for (const auto &ws : theirs)
            QVERIFY(ws->staysQuiet(isChange, 0));
        for (const auto &ws : snoops)
            QVERIFY(ws->staysQuiet(isChange, 0));
    }

    void stopsCleanlyWithSocketsOnItsThreads()
    {
        const QString doomed = f.startServer({ { QStringLiteral("QUIMBLY_REALTIME_THREADS"), QStringLiteral("2") } });
        QVERIFY(!doomed.isEmpty());
        std::vector<std::unique_ptr<WsClient>> clients;
        // Four sockets on two threads, so that both threads are likely to hold open, joined
        // sockets when the stop arrives.
        for (int i = 0; i < 4; ++i) {
            clients.push_back(std::make_unique<WsClient>());
            QVERIFY(clients.back()->open(wsUrl(doomed)));
            QVERIFY(join(*clients.back(), a->userId, a->accessToken));
        }
        // stopServer() returns nothing after a crash or a kill, so comparing with 0 also demands
        // that the server ended by itself within the default five seconds.
        QCOMPARE(f.stopServer(doomed), std::optional<int>(0));
        for (const auto &ws : clients)
            QVERIFY(ws->waitClosed(3000));
    }

    void leaveStopsDelivery()
    {
        WsClient ws;
        QVERIFY(ws.open(wsUrl(base)));
        QVERIFY(join(ws, a->userId, a->accessToken));
        const QString topic = u"realtime:sync-"_qs + a->userId;
        // `ref` still holds the number of the join made just above, which ties the leave to that
        // join.
        ws.push({ { u"topic"_qs, topic }, { u"event"_qs, u"phx_leave"_qs }, { u"payload"_qs, QJsonObject() },
            { u"ref"_qs, u"99"_qs }, { u"join_ref"_qs, QString::number(ref) } });
        // Leaving is answered twice: a reply to the request itself, then a phx_close for the
        // channel. Only after both is the row written, so a late change cannot be blamed on an
        // unfinished leave.
        QVERIFY(ws.waitFor([](const QJsonObject &o) { return o.value(u"ref") == u"99"_qs; }));
        QVERIFY(ws.waitFor([](const QJsonObject &o) { return o.value(u"event") == u"phx_close"_qs; }));
        const QString id = upsertAction(base, *a, u"after leave"_qs);
        QVERIFY(ws.staysQuiet(changeOf(id), 400));
    }

    void silentSocketIsDropped()
    {
        const QString impatient
            = f.startServer({ { QStringLiteral("QUIMBLY_REALTIME_IDLE_TIMEOUT"), QStringLiteral("1") } });
        QVERIFY(!impatient.isEmpty());
        WsClient silent, chatty;
        QVERIFY(silent.open(wsUrl(impatient)));
        QVERIFY(chatty.open(wsUrl(impatient)));
        // Eight heartbeats 300 ms apart last about 2.4 seconds, more than twice the one-second
        // limit, while each gap stays well below it. Only heartbeats can have kept this socket
        // open.
        for (int i = 0; i < 8; ++i) {
            chatty.push({ { u"topic"_qs, u"phoenix"_qs }, { u"event"_qs, u"heartbeat"_qs },
                { u"payload"_qs, QJsonObject() }, { u"ref"_qs, QString::number(1000 + i) } });
            QTest::qWait(300);
        }
        // The silent socket had the same time and sent nothing after opening.
        QVERIFY(silent.waitClosed(2000));
        QVERIFY(!chatty.closed);
    }

    void expiringTokenClosesTheChannel()
    {
        WsClient ws;
        QVERIFY(ws.open(wsUrl(base)));
        // Valid for about two more seconds, counting the clock-skew allowance.
        const QByteArray shortToken = BackendFixture::userToken(a->userId, QDateTime::currentSecsSinceEpoch() - 28);
        QVERIFY(join(ws, a->userId, shortToken));
        // A refreshed token keeps the channel alive; an invalid one ends it.
        const QString topic = u"realtime:sync-"_qs + a->userId;
        // Expiry is announced first by a system frame with status error and then by phx_close. The
        // five seconds cover the remaining two with room to spare.
        const auto system = ws.waitFor(
            [](const QJsonObject &o) {
                return o.value(u"event") == u"system"_qs
                    && o.value(u"payload").toObject().value(u"status") == u"error"_qs;
            },
            5000);
        QVERIFY(system);
        QVERIFY(ws.waitFor([](const QJsonObject &o) { return o.value(u"event") == u"phx_close"_qs; }));
        const QString id = upsertAction(base, *a, u"after expiry"_qs);
        QVERIFY(ws.staysQuiet(changeOf(id), 300));

        WsClient refreshed;
        QVERIFY(refreshed.open(wsUrl(base)));
        QVERIFY(
            join(refreshed, a->userId, BackendFixture::userToken(a->userId, QDateTime::currentSecsSinceEpoch() - 28)));
        // Sends a's regular token on the open channel, in place of the short one it was joined
        // with. `ref` is the number of this second socket's join.
        refreshed.push({ { u"topic"_qs, topic }, { u"event"_qs, u"access_token"_qs },
            { u"payload"_qs, QJsonObject { { u"access_token"_qs, QString::fromLatin1(a->accessToken) } } },
            { u"ref"_qs, u"500"_qs }, { u"join_ref"_qs, QString::number(ref) } });
        // Longer than the two seconds the first token had left. Had the refresh been ignored, the
        // channel would be closed by now and the change below would not arrive.
        QTest::qWait(3000);
        const QString later = upsertAction(base, *a, u"after refresh"_qs);
        QVERIFY(refreshed.waitFor(changeOf(later)));
        // A bad token in a refresh ends the channel at once, even though the token before it was
        // still good.
        refreshed.push({ { u"topic"_qs, topic }, { u"event"_qs, u"access_token"_qs },
            { u"payload"_qs, QJsonObject { { u"access_token"_qs, u"broken"_qs } } }, { u"ref"_qs, u"501"_qs } });
        QVERIFY(refreshed.waitFor([](const QJsonObject &o) { return o.value(u"event") == u"phx_close"_qs; }));
    }

    void speaksBothSerializers_data()
    {
        QTest::addColumn<QString>("vsn");
        QTest::newRow("objects") << u"1.0.0"_qs;
        QTest::newRow("arrays") << u"2.0.0"_qs;
    }
    void speaksBothSerializers()
    {
        QFETCH(QString, vsn);
        WsClient ws;
        // Set before the socket opens, so that the client's own format agrees with the vsn in the
        // URL from the first frame on.
        ws.arrays = vsn == u"2.0.0";
        QVERIFY(ws.open(wsUrl(base).replace(u"vsn=1.0.0"_qs, u"vsn="_qs + vsn)));
        const auto reply = join(ws, a->userId, a->accessToken);
        QCOMPARE(statusOf(reply), u"ok"_qs);
        // join() sends the same number for both, so both fields must survive the trip in either
        // format.
        QCOMPARE(reply->value(u"join_ref").toString(), reply->value(u"ref").toString());
        ws.push({ { u"topic"_qs, u"phoenix"_qs }, { u"event"_qs, u"heartbeat"_qs }, { u"payload"_qs, QJsonObject() },
            { u"ref"_qs, u"h1"_qs } });
        QCOMPARE(statusOf(ws.waitFor([](const QJsonObject &o) { return o.value(u"ref") == u"h1"_qs; })), u"ok"_qs);

        const QString id = upsertAction(base, *a, u"in either shape"_qs);
        QVERIFY(!id.isEmpty());
        const auto event = ws.waitFor(changeOf(id));
        QVERIFY(event);
        // Every frame came in the shape the socket was opened with.
        QVERIFY(!ws.wasArray.isEmpty());
        // Covers all frames so far, including the join reply, the heartbeat answer and the change,
        // so no kind of message may fall back to the other format.
        for (const bool array : std::as_const(ws.wasArray))
            QCOMPARE(array, ws.arrays);
        // The change names every column of its table with its type, which stock clients convert values by.
        const QJsonArray columns
            = event->value(u"payload").toObject().value(u"data").toObject().value(u"columns").toArray();
        QStringList names;
        QHash<QString, QString> types;
        for (const QJsonValue &c : columns) {
            names.append(c.toObject().value(u"name").toString());
            types.insert(names.last(), c.toObject().value(u"type").toString());
        }
        // Compares names and order as a whole, so a column added to or moved within action_items
        // has to be entered here too.
        QCOMPARE(names,
            QStringList({ u"id"_qs, u"user_id"_qs, u"note_id"_qs, u"text"_qs, u"is_done"_qs, u"status_raw"_qs,
                u"created_at"_qs, u"updated_at"_qs, u"deleted_at"_qs }));
        QCOMPARE(types.value(u"id"_qs), u"uuid"_qs);
        QCOMPARE(types.value(u"text"_qs), u"text"_qs);
        QCOMPARE(types.value(u"is_done"_qs), u"bool"_qs);
        QCOMPARE(types.value(u"updated_at"_qs), u"timestamptz"_qs);
    }

    void oversizedJoinsAreRefused_data()
    {
        // The cap is 100 both for bindings in one join and for channels on one socket; the rows
        // sit on either side of it. The one with 5000 checks that a very long list is refused
        // without tying up the thread.
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bindings"); // per channel, all alike
        QTest::addColumn<bool>("lastAccepted");
        QTest::newRow("bindings at the cap") << 1 << 100 << true;
        QTest::newRow("bindings over the cap") << 1 << 101 << false;
        QTest::newRow("thousands of identical bindings") << 1 << 5000 << false;
        QTest::newRow("channels at the cap") << 100 << 1 << true;
        QTest::newRow("channels over the cap") << 101 << 1 << false;
    }
    void oversizedJoinsAreRefused()
    {
        QFETCH(int, channels);
        QFETCH(int, bindings);
        QFETCH(bool, lastAccepted);
        // One realtime thread: a join that stalled it would hold up the other socket's heartbeat too.
        const QString lone = f.startServer({ { QStringLiteral("QUIMBLY_REALTIME_THREADS"), QStringLiteral("1") } });
        QVERIFY(!lone.isEmpty());
        WsClient ws, other;
        QVERIFY(ws.open(wsUrl(lone)));
        QVERIFY(other.open(wsUrl(lone)));
        QJsonArray wanted;
        for (int i = 0; i < bindings; ++i)
            wanted.append(binding(u"notes"_qs, a->userId));
        QString lastRef;
        for (int c = 0; c < channels; ++c) {
            // Only the last reference is kept, because the last join is the one that may go over
            // the limit.
            lastRef = QString::number(++ref);
            ws.push({ { u"topic"_qs, u"realtime:many-"_qs + QString::number(c) }, { u"event"_qs, u"phx_join"_qs },
                { u"payload"_qs,
                    QJsonObject { { u"config"_qs, QJsonObject { { u"postgres_changes"_qs, wanted } } },
                        { u"access_token"_qs, QString::fromLatin1(a->accessToken) } } },
                { u"ref"_qs, lastRef }, { u"join_ref"_qs, lastRef } });
        }
        const auto last = ws.waitFor([&lastRef](const QJsonObject &o) {
            return o.value(u"event") == u"phx_reply"_qs && o.value(u"ref") == lastRef;
        });
        QVERIFY(last);
        QCOMPARE(statusOf(last), lastAccepted ? u"ok"_qs : u"error"_qs);
        qsizetype accepted = 0;
        // `frames` holds everything received, including replies that the wait above passed over,
        // so the accepted joins can be counted afterwards.
        for (const QJsonObject &o : std::as_const(ws.frames))
            accepted += o.value(u"event") == u"phx_reply"_qs && statusOf(o) == u"ok"_qs;
        // With 101 channels the first 100 stay accepted and only the last is refused; with 101
        // bindings in a single join nothing is accepted, 1 - 1 = 0.
        QCOMPARE(accepted, channels - (lastAccepted ? 0 : 1));
        if (lastAccepted) {
            // Alike bindings still get ids of their own.
            QSet<qint64> ids;
            for (const QJsonValue &v :
                last->value(u"payload").toObject().value(u"response").toObject().value(u"postgres_changes").toArray())
                ids.insert(v.toObject().value(u"id").toInteger());
            QCOMPARE(ids.size(), bindings);
        }
        // The other socket lives on the same thread, so an answer shows that the thread is still
        // working after the joins.
        other.push({ { u"topic"_qs, u"phoenix"_qs }, { u"event"_qs, u"heartbeat"_qs }, { u"payload"_qs, QJsonObject() },
            { u"ref"_qs, u"hb"_qs } });
        QVERIFY(other.waitFor([](const QJsonObject &o) { return o.value(u"ref") == u"hb"_qs; }));
    }

    void resetDuringDeliveryKeepsTheServerUp()
    {
        // GIVEN one realtime thread holding many of A's sockets with many channels each, so that writing out one
        // change takes a while
        const QString busy = f.startServer({ { QStringLiteral("QUIMBLY_REALTIME_THREADS"), QStringLiteral("1") } });
        QVERIFY(!busy.isEmpty());
        for (int round = 0; round < 3; ++round) {
            std::vector<std::unique_ptr<WsClient>> clients;
            for (int i = 0; i < 30; ++i) {
                auto ws = std::make_unique<WsClient>();
                QVERIFY(ws->open(wsUrl(busy)));
                // Thirty sockets with twenty channels each make 600 subscriptions that a single
                // change has to be written to. Each channel needs its own topic.
                for (int c = 0; c < 20; ++c)
                    QCOMPARE(statusOf(join(*ws, a->userId, a->accessToken, QStringLiteral("realtime:reset-%1").arg(c))),
                        u"ok"_qs);
                clients.push_back(std::move(ws));
            }
            // WHEN the first socket to get the change resets all the others while the server is still writing
            bool reset = false;
            for (const auto &ws : clients) {
                WsClient *self = ws.get();
                // Listens to the socket directly, next to WsClient's own recording, so that the
                // reset happens the moment the frame arrives and not when a wait returns.
                connect(&self->socket, &QWebSocket::textMessageReceived, self,
                    [&clients, &reset, self](const QString &text) {
                        // The flag lets only the first change frame act; later ones, on this or
                        // another socket, are ignored.
                        if (reset || !text.contains(u"\"event\":\"postgres_changes\""))
                            return;
                        reset = true;
                        for (const auto &other : clients) {
                            // abort() drops the connection without a closing handshake, so the
                            // server finds out while it may still be writing to it. The receiving
                            // socket itself is spared.
                            if (other.get() != self)
                                other->socket.abort();
                        }
                    });
            }
            // The long text makes each frame large, which stretches the time the server spends
            // writing.
            const QString id = upsertAction(base, *a, u"reset"_qs, 20000);
            QVERIFY(!id.isEmpty());
            // Keeps the event loop running until the handler above has fired; without that no
            // frame would be read.
            QTRY_VERIFY_WITH_TIMEOUT(reset, 5000);
            // Leaves the server time to run into the dropped connections before the round ends and
            // the remaining clients are destroyed.
            QTest::qWait(300);
        }
        // THEN the server is still there and delivers to a new socket
        WsClient fresh;
        QVERIFY(fresh.open(wsUrl(busy)));
        QCOMPARE(statusOf(join(fresh, a->userId, a->accessToken)), u"ok"_qs);
        const QString id = upsertAction(base, *a, u"after resets"_qs);
        QVERIFY(fresh.waitFor(changeOf(id)));
        // An exit code of 0 shows that the same process lasted through all three rounds and could
        // still shut down in order.
        QCOMPARE(f.stopServer(busy), std::optional<int>(0));
    }

    void signOutEndsTheSessionEverywhere_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::newRow("global") << u"global"_qs;
        QTest::newRow("local") << u"local"_qs;
        // An empty scope leaves the query parameter off, to test what the server does by default.
        QTest::newRow("default") << QString();
    }
    void signOutEndsTheSessionEverywhere()
    {
        QFETCH(QString, scope);
        // GIVEN a session that reads and listens through the second server
        const auto s
            = f.signIn(base, QStringLiteral("leaving-%1@example.org").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(s);
        const QList<QPair<QByteArray, QByteArray>> bearer { { "Authorization", "Bearer " + s->accessToken } };
        WsClient ws;
        QVERIFY(ws.open(wsUrl(second)));
        QCOMPARE(statusOf(join(ws, s->userId, s->accessToken)), u"ok"_qs);
        // Shows that the token works on the second server before the sign-out. The 401 expected
        // later is then due to the sign-out, and the server has to drop a session it has already
        // accepted.
        QCOMPARE(f.request("GET", second + QStringLiteral("/rest/v1/notes?select=id"), {}, bearer).status, 200);

        // WHEN it signs out through the first
        const QString logout
            = base + QStringLiteral("/auth/v1/logout") + (scope.isEmpty() ? QString() : u"?scope="_qs + scope);
        QCOMPARE(f.request("POST", logout, {}, bearer).status, 204);

        // THEN within a second each server refuses its token for tables and the user
        for (const QString &server : { second, base }) {
            // The sign-out went to the first server, so the second one hears of it with a delay;
            // the request is repeated for up to a second. The second server is asked first, before
            // any time is spent on the other.
            QTRY_COMPARE_WITH_TIMEOUT(
                f.request("GET", server + QStringLiteral("/rest/v1/notes?select=id"), {}, bearer).status, 401, 1000);
            // Not repeated: once a server refuses the token for tables, it must refuse it here as
            // well.
            QCOMPARE(f.request("GET", server + QStringLiteral("/auth/v1/user"), {}, bearer).status, 401);
        }
        // AND its open channel was closed
        QVERIFY(ws.waitFor(
            [](const QJsonObject &o) {
                return o.value(u"event") == u"system"_qs
                    && o.value(u"payload").toObject().value(u"status") == u"error"_qs;
            },
            1000));
        QVERIFY(ws.waitFor([](const QJsonObject &o) { return o.value(u"event") == u"phx_close"_qs; }, 1000));
        // The socket itself stays open, but a new join with the same token is refused, though the
        // token was accepted earlier in this test.
        QCOMPARE(statusOf(join(ws, s->userId, s->accessToken)), u"error"_qs);
    }
};

QTEST_GUILESS_MAIN(RealtimeHubTest)
#include "RealtimeHubTest.moc"
