/*
 * Plays one named theme sound at a time per event id through a libcanberra context that is opened
 * on the first play. play() opens the context if needed, stops a running play of the same id,
 * converts the volume to decibels and starts the sound with a heap-allocated record. When the
 * sound ends, that record carries the outcome from libcanberra's thread back to the main thread,
 * where finished() is emitted.
 */
#include "SoundPlayer.h"
#include "PlatformLog.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <canberra.h>

#include <algorithm>
#include <cmath>

namespace {

// libcanberra passes decibels to the sound server, which treats this value and anything below as silence.
constexpr double silenceDecibels = -200.0;

// Travels through libcanberra as userdata. Whoever sees the end of the play deletes it: play()
// when the start fails, otherwise playFinished or the call it queues.
struct PendingPlay {
    QPointer<SoundPlayer> player;
    QString eventId;
};

QString describe(int code)
{
    return QString::fromUtf8(ca_strerror(code));
}

// Runs on libcanberra's own thread: hand the outcome to the main thread.
void playFinished(ca_context *, uint32_t, int code, void *userdata)
{
    auto *pending = static_cast<PendingPlay *>(userdata);
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no event loop to deliver the outcome, so the record
    // is only freed.
    if (!app) {
        delete pending;
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [pending, code] {
            // The player may have been destroyed while the call was queued. The pointer is read
            // here, on the main thread, and not in the callback's thread.
            if (pending->player) {
                const QString error = code == CA_SUCCESS ? QString() : describe(code);
                Q_EMIT pending->player->finished(pending->eventId, error);
            }
            delete pending;
        },
        Qt::QueuedConnection);
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer()
{
    if (m_context)
        ca_context_destroy(m_context);
}

SoundPlayer &SoundPlayer::shared()
{
    static SoundPlayer player;
    return player;
}

// Uses 20·log10 of the amplitude: 1.0 gives 0 dB, 0.5 about -6.02 dB. Zero is handled first
// because its logarithm is minus infinity.
double SoundPlayer::decibels(double volume)
{
    const double clamped = std::clamp(volume, 0.0, 1.0);
    if (clamped <= 0.0)
        return silenceDecibels;
    return std::max(silenceDecibels, 20.0 * std::log10(clamped));
}

bool SoundPlayer::ensureOpen()
{
    if (m_context)
        return true;
    ca_context *context = nullptr;
    int code = ca_context_create(&context);
    if (code == CA_SUCCESS)
        code = ca_context_set_driver(context, "pulse");
    if (code == CA_SUCCESS)
        code = ca_context_change_props(
            context, CA_PROP_APPLICATION_NAME, "Quimbly", CA_PROP_APPLICATION_ID, "com.zelkor.quimbly", nullptr);
    if (code == CA_SUCCESS)
        code = ca_context_open(context);
    if (code != CA_SUCCESS) {
        m_error = describe(code);
        if (context)
            ca_context_destroy(context);
        // Tried again at the next play: the sound server may come up later.
        return false;
    }
    // Stored only after every step succeeded, so a non-null m_context means an open context.
    m_context = context;
    return true;
}

bool SoundPlayer::play(const QString &eventId, double volume)
{
    m_error.clear();
    if (!ensureOpen()) {
        qCDebug(lcPlatform) << "no sound server for" << eventId << ":" << m_error;
        return false;
    }

    // Ids count up from 1 and entries are not removed here, so each event id keeps its own number
    // and the cancel below reaches just its own earlier play.
    auto id = m_playIds.constFind(eventId);
    if (id == m_playIds.constEnd())
        id = m_playIds.insert(eventId, quint32(m_playIds.size() + 1));
    ca_context_cancel(m_context, *id);

    ca_proplist *properties = nullptr;
    ca_proplist_create(&properties);
    const QByteArray event = eventId.toUtf8();
    const QByteArray decibelText = QByteArray::number(decibels(volume), 'f', 2);
    ca_proplist_sets(properties, CA_PROP_EVENT_ID, event.constData());
    ca_proplist_sets(properties, CA_PROP_CANBERRA_VOLUME, decibelText.constData());
    ca_proplist_sets(properties, CA_PROP_MEDIA_ROLE, "event");

    auto *pending = new PendingPlay { this, eventId };
    const int code = ca_context_play_full(m_context, *id, properties, playFinished, pending);
    ca_proplist_destroy(properties);
    if (code != CA_SUCCESS) {
        // The callback is not called for a play that did not start.
        delete pending;
        m_error = describe(code);
        qCDebug(lcPlatform) << "sound" << eventId << "not played:" << m_error;
        return false;
    }
    return true;
}
