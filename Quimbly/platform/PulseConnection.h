#pragma once

#include "PulseHandle.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

/** What the sound server says about itself: the default devices and its own name. */
struct PulseServerInfo {
    QString defaultSourceName;
    QString defaultSinkName;
    QString serverName;
    QString serverVersion;
};

/** One input source (a microphone, a virtual source or a sink's monitor). */
struct PulseSourceInfo {
    uint32_t index = UINT32_MAX;
    QString name;
    QString description;
    /** The sink this source monitors, UINT32_MAX for a real input. */
    uint32_t monitorOfSink = UINT32_MAX;
    /** Property list of the device (`device.bus`, `device.form_factor`, ...). */
    QHash<QString, QString> properties;
};

/** One output sink. */
struct PulseSinkInfo {
    uint32_t index = UINT32_MAX;
    QString name;
    QString description;
    QString monitorSourceName;
};

/** A recording stream attached to a source. `client` is UINT32_MAX for streams owned by server modules. */
struct PulseSourceOutputInfo {
    uint32_t index = UINT32_MAX;
    uint32_t source = UINT32_MAX;
    uint32_t client = UINT32_MAX;
    bool corked = false;
    QHash<QString, QString> properties;
};

/** A playback stream attached to a sink. */
struct PulseSinkInputInfo {
    uint32_t index = UINT32_MAX;
    uint32_t sink = UINT32_MAX;
    uint32_t client = UINT32_MAX;
    bool corked = false;
    QHash<QString, QString> properties;
};

/**
 * One connection to the sound server (PulseAudio, or PipeWire through its PulseAudio interface), run by a
 * threaded main loop of its own. Queries block the calling thread for the server's answer (a few milliseconds
 * on a local server), never longer than the request time limit: a server that stopped answering makes them fail
 * with errorString() saying so. They may be made from any thread but the loop's own (stream callbacks). Server
 * events arrive as Qt signals on the thread that owns this object.
 */
class PulseConnection : public QObject {
    Q_OBJECT
public:
    enum class Facility { source, sourceOutput, sink, sinkInput, server };
    Q_ENUM(Facility)
    enum class Change { added, changed, removed };
    Q_ENUM(Change)

    /** How long one request (connecting included) may wait for the server. */
    static constexpr std::chrono::milliseconds defaultRequestTimeout { 3000 };

    /** server: a server address as libpulse takes it; empty means the usual default (environment, runtime dir). */
    explicit PulseConnection(const QString &applicationName = QStringLiteral("Quimbly"), const QString &server = {},
        QObject *parent = nullptr);
    ~PulseConnection() override;

    /** Connects and waits until the server answers; true when connected. Safe to call again after a failure. */
    bool connectToServer();
    [[nodiscard]] bool isConnected() const;
    /** The last failure, in libpulse's words (or ours, for a server that did not answer in time). */
    [[nodiscard]] QString errorString() const;
    [[nodiscard]] std::chrono::milliseconds requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }

    [[nodiscard]] std::optional<PulseServerInfo> serverInfo();
    [[nodiscard]] std::optional<PulseSourceInfo> sourceInfo(const QString &name);
    [[nodiscard]] std::optional<PulseSourceInfo> sourceInfo(uint32_t index);
    [[nodiscard]] std::optional<PulseSinkInfo> sinkInfo(const QString &name);
    /** All recording streams; absent when the server could not be asked. */
    [[nodiscard]] std::optional<QList<PulseSourceOutputInfo>> sourceOutputs();
    /** All playback streams; absent when the server could not be asked. */
    [[nodiscard]] std::optional<QList<PulseSinkInputInfo>> sinkInputs();
    /** The index the server gave this connection's client (matches `client` of our own streams). */
    [[nodiscard]] uint32_t clientIndex();

    /** Starts change events for the given facilities (they add up over calls). */
    bool subscribe(QList<Facility> facilities);

    // For the stream type of this layer.
    pa_threaded_mainloop *mainloop() const { return m_mainloop.get(); }
    pa_context *context() const { return m_context.get(); }
    /** The loop lock: stream data handlers run under it, so state they share with other threads can use it too. */
    void lockLoop();
    void unlockLoop();
    /**
     * With the loop locked, waits for loop events until done() holds or the request time limit has passed; false
     * (and errorString() set) when the time ran out or the connection broke first.
     */
    bool waitUntil(const std::function<bool()> &done);
    /** waitUntil() for the end of an operation, which is released (and cancelled when still running). */
    bool waitFor(PulseHandle<pa_operation> operation);

Q_SIGNALS:
    /** A subscribed object changed; index is the server's index of the object (UINT32_MAX for the server). */
    void changed(PulseConnection::Facility facility, PulseConnection::Change change, uint32_t index);
    /** The server went away or refused the connection. */
    void disconnected(const QString &reason);

private:
    static void contextStateCallback(pa_context *context, void *userdata);
    void onSubscriptionEvent(int type, uint32_t index);
    /** Forgets the context (loop locked); a later request connects afresh. */
    void dropContext();
    /**
     * Runs one introspection request: `start(context, query)` asks the server and returns its operation. With
     * `wholeList`, a list cut short by a lost connection counts as no answer.
     */
    template <typename Item, typename Start> std::optional<QList<Item>> introspect(Start start, bool wholeList);
    template <typename Item, typename Start> std::optional<Item> introspectOne(Start start);

    QString m_applicationName;
    QByteArray m_server;
    PulseHandle<pa_threaded_mainloop> m_mainloop;
    PulseHandle<pa_context> m_context;
    QString m_error;
    int m_subscriptionMask = 0;
    std::chrono::milliseconds m_requestTimeout = defaultRequestTimeout;
};
