#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class PulseConnection;

/**
 * Tells when the default input source is being recorded by any client (this app included), the sign that a call
 * may be under way. Recording streams owned by server modules (loopback, echo cancellation) do not count.
 */
class CallDetector : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isMicInUse READ isMicInUse NOTIFY isMicInUseChanged)
public:
    static constexpr uint32_t noDevice = UINT32_MAX;

    /** server: a sound server address (empty: the user's own). */
    explicit CallDetector(const QString &server = {}, QObject *parent = nullptr);
    ~CallDetector() override;

    [[nodiscard]] bool isMicInUse() const { return m_isMicInUse; }
    /** The source being watched, noDevice when none. */
    [[nodiscard]] uint32_t deviceID() const { return m_deviceID; }

    /** Watches the current default input source and reads its state now. */
    void attachToCurrentDefaultInput();
    /** From now on, follows changes of the default input source. */
    void observeDefaultInputChanges();

Q_SIGNALS:
    void isMicInUseChanged(bool inUse);

private:
    void refreshRunningState();
    void scheduleRefresh();
    void detachRunningListener();
    void setMicInUse(bool inUse);

    std::unique_ptr<PulseConnection> m_connection;
    bool m_isMicInUse = false;
    uint32_t m_deviceID = noDevice;
    bool m_runningListener = false;
    bool m_defaultDeviceListener = false;
    bool m_refreshScheduled = false;
};
