#include "MicrophonePermission.h"

#include "DesktopSoundSettings.h"
#include "PulseConnection.h"

MicPermissionStatus MicrophonePermission::status(const QString &server)
{
    PulseConnection connection(QStringLiteral("Quimbly"), server);
    const auto info = connection.serverInfo();
    if (!info || !connection.sourceInfo(info->defaultSourceName))
        return MicPermissionStatus::denied;
    return MicPermissionStatus::granted;
}

QCoro::Task<MicPermissionStatus> MicrophonePermission::request(const QString &server)
{
    // There is nobody to ask here: the answer is the current state.
    co_return status(server);
}

bool MicrophonePermission::openSystemSettings()
{
    return DesktopSoundSettings::open();
}
