#pragma once

/**
 * Not a clock, whatever the name says: a process-wide flag set while the sync engine writes remote changes into the
 * store, so that those writes are neither stamped as local changes nor answered with another sync. Main thread only.
 */
class SyncClock {
public:
    [[nodiscard]] static bool isApplyingRemote();
    static void setApplyingRemote(bool applying);

    /** Sets the flag for the lifetime of the guard and restores the previous value after. */
    class ApplyingRemoteScope {
    public:
        ApplyingRemoteScope();
        ~ApplyingRemoteScope();
        ApplyingRemoteScope(const ApplyingRemoteScope &) = delete;
        ApplyingRemoteScope &operator=(const ApplyingRemoteScope &) = delete;

    private:
        bool m_previous;
    };
};
