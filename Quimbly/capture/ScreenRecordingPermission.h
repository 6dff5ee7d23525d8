#pragma once

#include <QCoroTask>
#include <QString>

/**
 * Access to what other applications play. No permission exists for it here: access is there when the default
 * output device's monitor can be recorded.
 */
// Named after the screen-capture permission call audio needs elsewhere; on Linux: the default output's monitor opens.
class ScreenRecordingPermission {
public:
    /** True when the monitor of the default output device can be opened. server: empty for the user's own. */
    static QCoro::Task<bool> request(const QString &server = {});
    /** Opens the desktop's sound settings when one is installed; false when there is none. */
    static bool openSystemSettings();
};
