/*
 * Lists the microphone permission states and maps each to a fixed text.
 */
#pragma once

#include <QString>

/** Last known microphone permission; the raw texts are stable. */
enum class MicPermissionStatus { notDetermined, granted, denied };

inline QString rawValue(MicPermissionStatus status)
{
    switch (status) {
    case MicPermissionStatus::notDetermined:
        return QStringLiteral("notDetermined");
    case MicPermissionStatus::granted:
        return QStringLiteral("granted");
    case MicPermissionStatus::denied:
        return QStringLiteral("denied");
    }
    /* Reached when the status holds a value outside the enumerators, which then reads as
       notDetermined. */
    return QStringLiteral("notDetermined");
}
