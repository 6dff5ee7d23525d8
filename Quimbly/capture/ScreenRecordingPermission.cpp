#include "ScreenRecordingPermission.h"

#include "DesktopSoundSettings.h"
#include "PulseConnection.h"
#include "PulseRecordingStream.h"

QCoro::Task<bool> ScreenRecordingPermission::request(const QString &server)
{
    PulseConnection connection(QStringLiteral("Quimbly"), server);
    const auto info = connection.serverInfo();
    const auto sink = info ? connection.sinkInfo(info->defaultSinkName) : std::nullopt;
    if (!sink || sink->monitorSourceName.isEmpty())
        co_return false;
    PulseRecordingStream probe(&connection);
    const bool opened = probe.start(sink->monitorSourceName, UINT32_MAX, QStringLiteral("Access check"));
    probe.stop();
    co_return opened;
}

bool ScreenRecordingPermission::openSystemSettings()
{
    return DesktopSoundSettings::open();
}
