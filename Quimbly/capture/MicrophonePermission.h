#pragma once

#include "MicPermissionStatus.h"

#include <QCoroTask>
#include <QString>

/**
 * Microphone access. Outside a sandbox nothing has to be granted: the microphone is available when a sound server
 * answers and has an input source, and unavailable (denied) otherwise.
 */
class MicrophonePermission {
public:
    /** The current state, without asking anyone. server: a sound server address (empty: the user's own). */
    static MicPermissionStatus status(const QString &server = {});
    /** Asks for access when it has not been decided yet; the answer. */
    static QCoro::Task<MicPermissionStatus> request(const QString &server = {});
    /** Opens the desktop's sound settings when one is installed; false when there is none. */
    static bool openSystemSettings();
};
