/*
 * Decides access by trying it: looks up the default sink on the sound server and opens a
 * short-lived recording stream on its monitor, on a pool thread.
 */
#include "ScreenRecordingPermission.h"

#include "BlockingCall.h"
#include "DesktopSoundSettings.h"
#include "PulseConnection.h"
#include "PulseRecordingStream.h"

#include <qcoro/qcorofuture.h>

namespace {

bool monitorOpens(const QString &server)
{
    PulseConnection connection(QStringLiteral("Quimbly"), server);
    const auto info = connection.serverInfo();
    const auto sink = info ? connection.sinkInfo(info->defaultSinkName) : std::nullopt;
    // No server info, no such sink and a sink without a monitor all count as no access.
    if (!sink || sink->monitorSourceName.isEmpty())
        return false;
    // Declared after the connection it points to, so it is destroyed first.
    PulseRecordingStream probe(&connection);
    const bool opened = probe.start(sink->monitorSourceName, UINT32_MAX, QStringLiteral("Access check"));
    probe.stop();
    return opened;
}

} // namespace

QCoro::Task<bool> ScreenRecordingPermission::request(const QString &server)
{
    // The probe waits for the sound server; a pool thread waits instead of the caller's.
    QFuture<bool> probing = BlockingCall::run([server] { return monitorOpens(server); });
    co_return co_await probing;
}

bool ScreenRecordingPermission::openSystemSettings()
{
    return DesktopSoundSettings::open();
}
