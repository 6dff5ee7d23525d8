#include "MicrophonePermission.h"

#include "BlockingCall.h"
#include "DesktopSoundSettings.h"
#include "PulseConnection.h"

#include <qcoro/qcorofuture.h>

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
    // There is nobody to ask here: the answer is the current state, read on a pool thread since it waits for the
    // sound server.
    QFuture<MicPermissionStatus> reading = BlockingCall::run([server] { return status(server); });
    co_return co_await reading;
}

bool MicrophonePermission::openSystemSettings()
{
    return DesktopSoundSettings::open();
}
