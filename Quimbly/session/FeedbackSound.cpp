/*
 * Reads the save sound's settings, replaces unusable values with defaults and hands the result to
 * the shared SoundPlayer. playForSavedNote() ties the steps together: the switch first, then sound
 * and volume, then play(), which clamps the volume.
 */
#include "FeedbackSound.h"

#include "SoundPlayer.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace FeedbackSound {
namespace {

QSettings settings()
{
    // QSettings cannot be copied; returning the temporary directly constructs it in the caller.
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

// Settings files keep values as text, so a value written as a bool or a number reads back as a string.
std::optional<bool> boolValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        // Only these exact lower-case words count. A text such as "1" gives nullopt, so
        // isEnabled() falls back to true.
        const QString text = value.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<double> doubleValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

bool isEnabled()
{
    return boolValue(settings().value(QLatin1String(enabledKey))).value_or(true);
}

SaveSound current()
{
    const QVariant value = settings().value(QLatin1String(soundKey));
    // A value of another type is not converted to text; it selects glass directly.
    if (value.typeId() != QMetaType::QString)
        return SaveSound::glass;
    return SaveSounds::fromRawValue(value.toString()).value_or(SaveSound::glass);
}

double volume()
{
    return doubleValue(settings().value(QLatin1String(volumeKey))).value_or(0.7);
}

double clampedVolume(double volume)
{
    // NaN fails both comparisons in std::clamp and would pass through unchanged, so it is turned
    // into silence first. Otherwise 1.5 becomes 1 and -0.2 becomes 0.
    if (std::isnan(volume))
        return 0.0;
    return std::clamp(volume, 0.0, 1.0);
}

bool play(SaveSound sound, double volume)
{
    return SoundPlayer::shared().play(SaveSounds::themeEventId(sound), clampedVolume(volume));
}

bool playForSavedNote()
{
    if (!isEnabled())
        return false;
    return play(current(), volume());
}

} // namespace FeedbackSound
