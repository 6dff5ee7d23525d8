#include "PulseConnection.h"
#include "PlatformLog.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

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

bool ready(pa_context *context)
{
    return context && pa_context_get_state(context) == PA_CONTEXT_READY;
}

// What the server's answers become; one overload per kind of answer.

PulseServerInfo convert(const pa_server_info *info)
{
    return { fromC(info->default_source_name), fromC(info->default_sink_name), fromC(info->server_name),
        fromC(info->server_version) };
}

PulseSourceInfo convert(const pa_source_info *info)
{
    return { info->index, fromC(info->name), fromC(info->description), info->monitor_of_sink, toHash(info->proplist) };
}

PulseSinkInfo convert(const pa_sink_info *info)
{
    return { info->index, fromC(info->name), fromC(info->description), fromC(info->monitor_source_name) };
}

PulseSourceOutputInfo convert(const pa_source_output_info *info)
{
    return { info->index, info->source, info->client, info->corked != 0, toHash(info->proplist) };
}

PulseSinkInputInfo convert(const pa_sink_input_info *info)
{
    return { info->index, info->sink, info->client, info->corked != 0, toHash(info->proplist) };
}

/** Collects the answer of one query; the callbacks run on the loop thread with the loop locked. */
template <typename Item> struct Query {
    pa_threaded_mainloop *loop;
    QList<Item> items;
    bool failed = false;
};

template <typename Info> using ItemOf = decltype(convert(static_cast<const Info *>(nullptr)));

/** The callback of a list request (or a lookup by name or index, which answers as a list of one). */
template <typename Info> void listCallback(pa_context *, const Info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query<ItemOf<Info>> *>(userdata);
    if (eol == 0 && info)
        query->items.append(convert(info));
    if (eol < 0)
        query->failed = true;
    if (eol != 0)
        pa_threaded_mainloop_signal(query->loop, 0);
}

/** The callback of a request answered with one item or none. */
template <typename Info> void itemCallback(pa_context *, const Info *info, void *userdata)
{
    auto *query = static_cast<Query<ItemOf<Info>> *>(userdata);
    if (info)
        query->items.append(convert(info));
    else
        query->failed = true;
    pa_threaded_mainloop_signal(query->loop, 0);
}

void successCallback(pa_context *, int success, void *userdata)
{
    auto *query = static_cast<Query<bool> *>(userdata);
    query->failed = success == 0;
    pa_threaded_mainloop_signal(query->loop, 0);
}

int subscriptionMask(PulseConnection::Facility facility)
{
    switch (facility) {
    case PulseConnection::Facility::source:
        return PA_SUBSCRIPTION_MASK_SOURCE;
    case PulseConnection::Facility::sourceOutput:
        return PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT;
    case PulseConnection::Facility::sink:
        return PA_SUBSCRIPTION_MASK_SINK;
    case PulseConnection::Facility::sinkInput:
        return PA_SUBSCRIPTION_MASK_SINK_INPUT;
    case PulseConnection::Facility::server:
        return PA_SUBSCRIPTION_MASK_SERVER;
    }
    return 0;
}

std::optional<PulseConnection::Facility> facilityOf(int type)
{
    switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
    case PA_SUBSCRIPTION_EVENT_SOURCE:
        return PulseConnection::Facility::source;
    case PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT:
        return PulseConnection::Facility::sourceOutput;
    case PA_SUBSCRIPTION_EVENT_SINK:
        return PulseConnection::Facility::sink;
    case PA_SUBSCRIPTION_EVENT_SINK_INPUT:
        return PulseConnection::Facility::sinkInput;
    case PA_SUBSCRIPTION_EVENT_SERVER:
        return PulseConnection::Facility::server;
    default:
        return std::nullopt;
    }
}

PulseConnection::Change changeOf(int type)
{
    switch (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) {
    case PA_SUBSCRIPTION_EVENT_NEW:
        return PulseConnection::Change::added;
    case PA_SUBSCRIPTION_EVENT_REMOVE:
        return PulseConnection::Change::removed;
    default:
        return PulseConnection::Change::changed;
    }
}

} // namespace

PulseConnection::PulseConnection(const QString &applicationName, const QString &server, QObject *parent)
    : QObject(parent)
    , m_applicationName(applicationName)
    , m_server(server.toUtf8())
{
    qRegisterMetaType<PulseConnection::Facility>();
    qRegisterMetaType<PulseConnection::Change>();
    PulseHandle<pa_threaded_mainloop> loop(pa_threaded_mainloop_new());
    pa_threaded_mainloop_set_name(loop.get(), "quimbly-pulse");
    if (pa_threaded_mainloop_start(loop.get()) < 0) {
        pa_threaded_mainloop_free(loop.release());
        m_error = QCoreApplication::translate("PulseConnection", "The sound server's event loop could not start.");
        return;
    }
    m_mainloop = std::move(loop);
}

PulseConnection::~PulseConnection()
{
    if (!m_mainloop)
        return;
    {
        LoopLocker locker(m_mainloop.get());
        dropContext();
    }
    m_mainloop.reset();
}

void PulseConnection::dropContext()
{
    m_context.reset();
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
    pa_threaded_mainloop_signal(self->m_mainloop.get(), 0);
}

void PulseConnection::onSubscriptionEvent(int type, uint32_t index)
{
    const std::optional<Facility> facility = facilityOf(type);
    if (!facility)
        return;
    const Change change = changeOf(type);
    QMetaObject::invokeMethod(
        this, [this, facility = *facility, change, index] { Q_EMIT changed(facility, change, index); },
        Qt::QueuedConnection);
}

bool PulseConnection::connectToServer()
{
    if (!m_mainloop)
        return false;
    LoopLocker locker(m_mainloop.get());
    if (ready(m_context.get()))
        return true;
    dropContext();

    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, m_applicationName.toUtf8().constData());
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "com.zelkor.quimbly");
    PulseHandle<pa_context> context(
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_mainloop.get()), nullptr, props));
    pa_proplist_free(props);
    if (!context) {
        m_error = QCoreApplication::translate("PulseConnection", "Could not create a sound server connection.");
        return false;
    }
    pa_context_set_state_callback(context.get(), &PulseConnection::contextStateCallback, this);
    pa_context_set_subscribe_callback(
        context.get(),
        [](pa_context *, pa_subscription_event_type_t type, uint32_t index, void *userdata) {
            static_cast<PulseConnection *>(userdata)->onSubscriptionEvent(int(type), index);
        },
        this);
    // NOAUTOSPAWN: the app never starts a sound server of its own; no server means no audio.
    if (pa_context_connect(
            context.get(), m_server.isEmpty() ? nullptr : m_server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr)
        < 0) {
        m_error = fromC(pa_strerror(pa_context_errno(context.get())));
        return false;
    }
    pa_context *raw = context.get();
    const bool connected
        = waitUntil([raw] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(raw)) || ready(raw); }) && ready(raw);
    if (!connected) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(raw)))
            m_error = fromC(pa_strerror(pa_context_errno(raw)));
        qCDebug(lcPlatform) << "sound server unreachable:" << m_error;
        return false;
    }
    m_context = std::move(context);
    m_error.clear();
    if (m_subscriptionMask) {
        // A reconnection keeps the events that were asked for before.
        PulseHandle<pa_operation>(
            pa_context_subscribe(m_context.get(), pa_subscription_mask_t(m_subscriptionMask), nullptr, nullptr));
    }
    return true;
}

bool PulseConnection::isConnected() const
{
    if (!m_mainloop)
        return false;
    LoopLocker locker(m_mainloop.get());
    return ready(m_context.get());
}

QString PulseConnection::errorString() const
{
    if (!m_mainloop)
        return m_error;
    LoopLocker locker(m_mainloop.get());
    return m_error;
}

void PulseConnection::lockLoop()
{
    if (m_mainloop)
        pa_threaded_mainloop_lock(m_mainloop.get());
}

void PulseConnection::unlockLoop()
{
    if (m_mainloop)
        pa_threaded_mainloop_unlock(m_mainloop.get());
}

bool PulseConnection::waitUntil(const std::function<bool()> &done)
{
    if (done())
        return true;
    // The threaded loop has no timed wait: a timer event on the loop itself wakes this wait when time is up.
    struct Alarm {
        pa_threaded_mainloop *loop;
        bool rang = false;
    } alarm { m_mainloop.get() };
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_mainloop.get());
    timeval when {};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, pa_usec_t(m_requestTimeout.count()) * PA_USEC_PER_MSEC);
    pa_time_event *timer = api->time_new(
        api, &when,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *userdata) {
            auto *alarm = static_cast<Alarm *>(userdata);
            alarm->rang = true;
            pa_threaded_mainloop_signal(alarm->loop, 0);
        },
        &alarm);
    bool finished = done();
    while (!finished && !alarm.rang) {
        pa_threaded_mainloop_wait(m_mainloop.get());
        finished = done();
    }
    api->time_free(timer);
    if (!finished) {
        m_error = QCoreApplication::translate("PulseConnection", "The sound server did not answer in time (%1 s).")
                      .arg(double(m_requestTimeout.count()) / 1000.0);
        qCWarning(lcPlatform) << "the sound server did not answer within" << m_requestTimeout.count() << "ms";
    }
    return finished;
}

bool PulseConnection::waitFor(PulseHandle<pa_operation> operation)
{
    if (!operation)
        return false;
    pa_operation *raw = operation.get();
    return waitUntil([raw] { return pa_operation_get_state(raw) != PA_OPERATION_RUNNING; });
}

template <typename Item, typename Start>
std::optional<QList<Item>> PulseConnection::introspect(Start start, bool wholeList)
{
    if (!connectToServer())
        return std::nullopt;
    LoopLocker locker(m_mainloop.get());
    if (!m_context)
        return std::nullopt; // another thread's reconnection failed in between
    Query<Item> query { m_mainloop.get(), {} };
    if (!waitFor(PulseHandle<pa_operation>(start(m_context.get(), &query))))
        return std::nullopt;
    if (query.failed || (wholeList && !ready(m_context.get())))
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
    return introspectOne<PulseServerInfo>([](pa_context *context, void *query) {
        return pa_context_get_server_info(context, itemCallback<pa_server_info>, query);
    });
}

std::optional<PulseSourceInfo> PulseConnection::sourceInfo(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = name.toUtf8();
    return introspectOne<PulseSourceInfo>([&utf8](pa_context *context, void *query) {
        return pa_context_get_source_info_by_name(context, utf8.constData(), listCallback<pa_source_info>, query);
    });
}

std::optional<PulseSourceInfo> PulseConnection::sourceInfo(uint32_t index)
{
    if (index == PA_INVALID_INDEX)
        return std::nullopt;
    return introspectOne<PulseSourceInfo>([index](pa_context *context, void *query) {
        return pa_context_get_source_info_by_index(context, index, listCallback<pa_source_info>, query);
    });
}

std::optional<PulseSinkInfo> PulseConnection::sinkInfo(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = name.toUtf8();
    return introspectOne<PulseSinkInfo>([&utf8](pa_context *context, void *query) {
        return pa_context_get_sink_info_by_name(context, utf8.constData(), listCallback<pa_sink_info>, query);
    });
}

std::optional<QList<PulseSourceOutputInfo>> PulseConnection::sourceOutputs()
{
    return introspect<PulseSourceOutputInfo>(
        [](pa_context *context, void *query) {
            return pa_context_get_source_output_info_list(context, listCallback<pa_source_output_info>, query);
        },
        true);
}

std::optional<QList<PulseSinkInputInfo>> PulseConnection::sinkInputs()
{
    return introspect<PulseSinkInputInfo>(
        [](pa_context *context, void *query) {
            return pa_context_get_sink_input_info_list(context, listCallback<pa_sink_input_info>, query);
        },
        true);
}

uint32_t PulseConnection::clientIndex()
{
    if (!connectToServer())
        return PA_INVALID_INDEX;
    LoopLocker locker(m_mainloop.get());
    return m_context ? pa_context_get_index(m_context.get()) : PA_INVALID_INDEX;
}

bool PulseConnection::subscribe(QList<Facility> facilities)
{
    for (Facility facility : facilities)
        m_subscriptionMask |= subscriptionMask(facility);
    if (!connectToServer())
        return false;
    LoopLocker locker(m_mainloop.get());
    if (!m_context)
        return false;
    Query<bool> query { m_mainloop.get(), {} };
    const bool answered = waitFor(PulseHandle<pa_operation>(
        pa_context_subscribe(m_context.get(), pa_subscription_mask_t(m_subscriptionMask), successCallback, &query)));
    return answered && !query.failed && ready(m_context.get());
}
