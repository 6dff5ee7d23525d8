/*
 * Keeps a yes-or-no answer to whether somebody is recording from the default input source.
 * Attaching looks up that source, subscribes to stream events and reads the state once; later
 * events lead to a fresh read of the recording streams rather than to a count kept up to date. A
 * change on the server attaches again, because the default source may be another one by then.
 * Attaching and following the default input are separate calls, and the second does not read any
 * state itself.
 */
#include "CallDetector.h"

#include "PulseConnection.h"

#include <QTimer>

CallDetector::CallDetector(const QString &server, QObject *parent)
    : QObject(parent)
    , m_connection(std::make_unique<PulseConnection>(QStringLiteral("Quimbly call detection"), server))
{
    // Events arrive on this thread; several in a row (a stream appearing, then starting) make one refresh.
    connect(m_connection.get(), &PulseConnection::changed, this,
        [this](PulseConnection::Facility facility, PulseConnection::Change change, uint32_t index) {
            switch (facility) {
            case PulseConnection::Facility::server:
                if (m_defaultDeviceListener)
                    attachToCurrentDefaultInput();
                break;
            case PulseConnection::Facility::sourceOutput:
                if (m_runningListener)
                    scheduleRefresh();
                break;
            case PulseConnection::Facility::source:
                // Events of other sources are ignored, and so is the removal of the watched one.
                if (m_runningListener && index == m_deviceID && change != PulseConnection::Change::removed)
                    scheduleRefresh();
                break;
            default:
                break;
            }
        });
}

CallDetector::~CallDetector() = default;

void CallDetector::attachToCurrentDefaultInput()
{
    // Drops a refresh still pending for the previous source; the direct read below replaces it.
    detachRunningListener();
    const auto server = m_connection->serverInfo();
    const auto source = server ? m_connection->sourceInfo(server->defaultSourceName) : std::nullopt;
    m_deviceID = source ? source->index : noDevice;
    if (m_deviceID == noDevice)
        return; // no input device: the last answer stands
    // Listen first, then read: a change in between is not missed.
    m_connection->subscribe({ PulseConnection::Facility::source, PulseConnection::Facility::sourceOutput });
    m_runningListener = true;
    refreshRunningState();
}

void CallDetector::observeDefaultInputChanges()
{
    m_connection->subscribe({ PulseConnection::Facility::server });
    m_defaultDeviceListener = true;
}

void CallDetector::detachRunningListener()
{
    // Clearing both flags makes the event handler ignore stream events and turns an already queued
    // timer into a no-op.
    m_runningListener = false;
    m_refreshScheduled = false;
}

void CallDetector::scheduleRefresh()
{
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    // A zero timer fires once control is back in the event loop, after the events being handled
    // now.
    QTimer::singleShot(0, this, [this] {
        if (!m_refreshScheduled)
            return;
        m_refreshScheduled = false;
        refreshRunningState();
    });
}

void CallDetector::refreshRunningState()
{
    if (m_deviceID == noDevice) {
        setMicInUse(false);
        return;
    }
    const auto outputs = m_connection->sourceOutputs();
    if (!outputs)
        return; // a failed read changes nothing
    bool inUse = false;
    for (const PulseSourceOutputInfo &output : *outputs) {
        // Streams without a client belong to server modules (loopback, echo cancellation).
        if (output.source == m_deviceID && !output.corked && output.client != UINT32_MAX) {
            inUse = true;
            break;
        }
    }
    setMicInUse(inUse);
}

void CallDetector::setMicInUse(bool inUse)
{
    if (m_isMicInUse == inUse)
        return;
    // Stored before the signal goes out, so a slot that calls isMicInUse() sees the new value.
    m_isMicInUse = inUse;
    Q_EMIT isMicInUseChanged(inUse);
}
