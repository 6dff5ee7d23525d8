#include "PulseConnection.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

Q_LOGGING_CATEGORY(lcPulse, "com.zelkor.quimbly.pulse")

namespace {

/** Holds the loop lock for one scope. */
class LoopLocker {
public:
    explicit LoopLocker(pa_threaded_mainloop *loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLocker() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLocker(const LoopLocker &) = delete;
    LoopLocker &operator=(const LoopLocker &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

QHash<QString, QString> toHash(const pa_proplist *list)
{
    QHash<QString, QString> out;
    if (!list)
        return out;
    void *state = nullptr;
    while (const char *key = pa_proplist_iterate(list, &state)) {
        if (const char *value = pa_proplist_gets(list, key))
            out.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return out;
}

QString fromC(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

/** Collects the answer of one query; the callbacks run on the loop thread with the loop locked. */
template <typename T> struct Query {
    explicit Query(pa_threaded_mainloop *mainloop)
        : loop(mainloop)
    {
    }
    pa_threaded_mainloop *loop;
    QList<T> items;
    bool failed = false;
};

template <typename T> void finish(Query<T> *query, int eol)
{
    if (eol < 0)
        query->failed = true;
    if (eol != 0)
        pa_threaded_mainloop_signal(query->loop, 0);
}

PulseSourceInfo toSource(const pa_source_info *info)
{
    PulseSourceInfo out;
    out.index = info->index;
    out.name = fromC(info->name);
    out.description = fromC(info->description);
    out.monitorOfSink = info->monitor_of_sink;
    out.properties = toHash(info->proplist);
    return out;
}

void sourceCallback(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query<PulseSourceInfo> *>(userdata);
    if (eol == 0 && info)
        query->items.append(toSource(info));
    finish(query, eol);
}

void sinkCallback(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query<PulseSinkInfo> *>(userdata);
    if (eol == 0 && info) {
        PulseSinkInfo out;
        out.index = info->index;
        out.name = fromC(info->name);
        out.description = fromC(info->description);
        out.monitorSourceName = fromC(info->monitor_source_name);
        query->items.append(out);
    }
    finish(query, eol);
}

void sourceOutputCallback(pa_context *, const pa_source_output_info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query<PulseSourceOutputInfo> *>(userdata);
    if (eol == 0 && info) {
        PulseSourceOutputInfo out;
        out.index = info->index;
        out.source = info->source;
        out.client = info->client;
        out.corked = info->corked != 0;
        out.properties = toHash(info->proplist);
        query->items.append(out);
    }
    finish(query, eol);
}

void sinkInputCallback(pa_context *, const pa_sink_input_info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query<PulseSinkInputInfo> *>(userdata);
    if (eol == 0 && info) {
        PulseSinkInputInfo out;
        out.index = info->index;
        out.sink = info->sink;
        out.client = info->client;
        out.corked = info->corked != 0;
        out.properties = toHash(info->proplist);
        query->items.append(out);
    }
    finish(query, eol);
}

void serverCallback(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *query = static_cast<Query<PulseServerInfo> *>(userdata);
    if (info) {
        PulseServerInfo out;
        out.defaultSourceName = fromC(info->default_source_name);
        out.defaultSinkName = fromC(info->default_sink_name);
        out.serverName = fromC(info->server_name);
        out.serverVersion = fromC(info->server_version);
        query->items.append(out);
    } else {
        query->failed = true;
    }
    pa_threaded_mainloop_signal(query->loop, 0);
}

void successCallback(pa_context *, int success, void *userdata)
{
    auto *query = static_cast<Query<int> *>(userdata);
    query->failed = success == 0;
    pa_threaded_mainloop_signal(query->loop, 0);
}

} // namespace

PulseConnection::PulseConnection(const QString &applicationName, const QString &server, QObject *parent)
    : QObject(parent)
    , m_applicationName(applicationName)
    , m_server(server.toUtf8())
{
    qRegisterMetaType<PulseConnection::Facility>();
    qRegisterMetaType<PulseConnection::Change>();
    m_mainloop = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(m_mainloop, "quimbly-pulse");
    if (pa_threaded_mainloop_start(m_mainloop) < 0) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
        m_error = QStringLiteral("The sound server's event loop could not start.");
    }
}

PulseConnection::~PulseConnection()
{
    if (!m_mainloop)
        return;
    {
        LoopLocker locker(m_mainloop);
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

void PulseConnection::contextStateCallback(pa_context *context, void *userdata)
{
    auto *self = static_cast<PulseConnection *>(userdata);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        const QString reason = fromC(pa_strerror(pa_context_errno(context)));
        QMetaObject::invokeMethod(
            self, [self, reason] { Q_EMIT self->disconnected(reason); }, Qt::QueuedConnection);
    }
    // Wakes whoever waits for the connection or for an operation that this state change cancels.
    pa_threaded_mainloop_signal(self->m_mainloop, 0);
}

void PulseConnection::onSubscriptionEvent(int type, uint32_t index)
{
    PulseConnection *self = this;
    Facility facility;
    switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
    case PA_SUBSCRIPTION_EVENT_SOURCE:
        facility = Facility::source;
        break;
    case PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT:
        facility = Facility::sourceOutput;
        break;
    case PA_SUBSCRIPTION_EVENT_SINK:
        facility = Facility::sink;
        break;
    case PA_SUBSCRIPTION_EVENT_SINK_INPUT:
        facility = Facility::sinkInput;
        break;
    case PA_SUBSCRIPTION_EVENT_SERVER:
        facility = Facility::server;
        break;
    default:
        return;
    }
    Change change;
    switch (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) {
    case PA_SUBSCRIPTION_EVENT_NEW:
        change = Change::added;
        break;
    case PA_SUBSCRIPTION_EVENT_REMOVE:
        change = Change::removed;
        break;
    default:
        change = Change::changed;
        break;
    }
    QMetaObject::invokeMethod(
        self, [self, facility, change, index] { Q_EMIT self->changed(facility, change, index); }, Qt::QueuedConnection);
}

bool PulseConnection::connectToServer()
{
    if (!m_mainloop)
        return false;
    LoopLocker locker(m_mainloop);
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return true;
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, m_applicationName.toUtf8().constData());
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "com.zelkor.quimbly");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_mainloop), nullptr, props);
    pa_proplist_free(props);
    if (!m_context) {
        m_error = QStringLiteral("Could not create a sound server connection.");
        return false;
    }
    pa_context_set_state_callback(m_context, &PulseConnection::contextStateCallback, this);
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context *, pa_subscription_event_type_t type, uint32_t index, void *userdata) {
            static_cast<PulseConnection *>(userdata)->onSubscriptionEvent(int(type), index);
        },
        this);
    // NOAUTOSPAWN: the app never starts a sound server of its own; no server means no audio.
    if (pa_context_connect(
            m_context, m_server.isEmpty() ? nullptr : m_server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr)
        < 0) {
        m_error = fromC(pa_strerror(pa_context_errno(m_context)));
        return false;
    }
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            m_error = fromC(pa_strerror(pa_context_errno(m_context)));
            qCDebug(lcPulse) << "sound server unreachable:" << m_error;
            return false;
        }
        pa_threaded_mainloop_wait(m_mainloop);
    }
    m_error.clear();
    if (m_subscriptionMask) {
        // A reconnection keeps the events that were asked for before.
        pa_operation *op
            = pa_context_subscribe(m_context, pa_subscription_mask_t(m_subscriptionMask), nullptr, nullptr);
        if (op)
            pa_operation_unref(op);
    }
    return true;
}

bool PulseConnection::isConnected() const
{
    if (!m_mainloop)
        return false;
    LoopLocker locker(m_mainloop);
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

QString PulseConnection::errorString() const
{
    if (!m_mainloop)
        return m_error;
    LoopLocker locker(m_mainloop);
    return m_error;
}

void PulseConnection::lockLoop()
{
    if (m_mainloop)
        pa_threaded_mainloop_lock(m_mainloop);
}

void PulseConnection::unlockLoop()
{
    if (m_mainloop)
        pa_threaded_mainloop_unlock(m_mainloop);
}

void PulseConnection::waitFor(pa_operation *operation)
{
    if (!operation)
        return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(m_mainloop);
    pa_operation_unref(operation);
}

namespace {
bool ready(pa_context *context)
{
    return context && pa_context_get_state(context) == PA_CONTEXT_READY;
}
}

template <typename Item, typename Start>
std::optional<QList<Item>> PulseConnection::introspect(Start start, bool wholeList)
{
    if (!connectToServer())
        return std::nullopt;
    LoopLocker locker(m_mainloop);
    Query<Item> query(m_mainloop);
    pa_operation *op = start(m_context, &query);
    if (!op)
        return std::nullopt;
    waitFor(op);
    if (query.failed || (wholeList && !ready(m_context)))
        return std::nullopt;
    return query.items;
}

template <typename Item, typename Start> std::optional<Item> PulseConnection::introspectOne(Start start)
{
    const std::optional<QList<Item>> items = introspect<Item>(start, false);
    if (!items || items->isEmpty())
        return std::nullopt;
    return items->first();
}

std::optional<PulseServerInfo> PulseConnection::serverInfo()
{
    return introspectOne<PulseServerInfo>(
        [](pa_context *context, void *query) { return pa_context_get_server_info(context, serverCallback, query); });
}

std::optional<PulseSourceInfo> PulseConnection::sourceInfo(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = name.toUtf8();
    return introspectOne<PulseSourceInfo>([&utf8](pa_context *context, void *query) {
        return pa_context_get_source_info_by_name(context, utf8.constData(), sourceCallback, query);
    });
}

std::optional<PulseSourceInfo> PulseConnection::sourceInfo(uint32_t index)
{
    if (index == PA_INVALID_INDEX)
        return std::nullopt;
    return introspectOne<PulseSourceInfo>([index](pa_context *context, void *query) {
        return pa_context_get_source_info_by_index(context, index, sourceCallback, query);
    });
}

std::optional<PulseSinkInfo> PulseConnection::sinkInfo(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = name.toUtf8();
    return introspectOne<PulseSinkInfo>([&utf8](pa_context *context, void *query) {
        return pa_context_get_sink_info_by_name(context, utf8.constData(), sinkCallback, query);
    });
}

std::optional<QList<PulseSourceOutputInfo>> PulseConnection::sourceOutputs()
{
    return introspect<PulseSourceOutputInfo>(
        [](pa_context *context, void *query) {
            return pa_context_get_source_output_info_list(context, sourceOutputCallback, query);
        },
        true);
}

std::optional<QList<PulseSinkInputInfo>> PulseConnection::sinkInputs()
{
    return introspect<PulseSinkInputInfo>(
        [](pa_context *context, void *query) {
            return pa_context_get_sink_input_info_list(context, sinkInputCallback, query);
        },
        true);
}

uint32_t PulseConnection::clientIndex()
{
    if (!connectToServer())
        return PA_INVALID_INDEX;
    LoopLocker locker(m_mainloop);
    return pa_context_get_index(m_context);
}

bool PulseConnection::subscribe(QList<Facility> facilities)
{
    for (Facility facility : facilities) {
        switch (facility) {
        case Facility::source:
            m_subscriptionMask |= PA_SUBSCRIPTION_MASK_SOURCE;
            break;
        case Facility::sourceOutput:
            m_subscriptionMask |= PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT;
            break;
        case Facility::sink:
            m_subscriptionMask |= PA_SUBSCRIPTION_MASK_SINK;
            break;
        case Facility::sinkInput:
            m_subscriptionMask |= PA_SUBSCRIPTION_MASK_SINK_INPUT;
            break;
        case Facility::server:
            m_subscriptionMask |= PA_SUBSCRIPTION_MASK_SERVER;
            break;
        }
    }
    if (!connectToServer())
        return false;
    LoopLocker locker(m_mainloop);
    Query<int> query(m_mainloop);
    pa_operation *op
        = pa_context_subscribe(m_context, pa_subscription_mask_t(m_subscriptionMask), successCallback, &query);
    if (!op)
        return false;
    waitFor(op);
    return !query.failed && ready(m_context);
}
