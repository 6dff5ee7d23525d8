#include "SaveSound.h"

namespace SaveSounds {
namespace {

struct Entry {
    SaveSound sound;
    const char *raw;
    const char *name;
    const char *themeEvent; ///< a sound of the freedesktop theme close in character to the name
};

// One row per sound, all distinct theme sounds.
constexpr std::array<Entry, all.size()> table { {
    { SaveSound::glass, "glass", "Glass", "complete" }, // a bright chime
    { SaveSound::pop, "pop", "Pop", "device-added" }, // a short pop
    { SaveSound::tink, "tink", "Tink", "bell" }, // a small metallic tap
    { SaveSound::ping, "ping", "Ping", "message" }, // a clear single ping
    { SaveSound::purr, "purr", "Purr", "service-login" }, // a soft, low swell
    { SaveSound::submarine, "submarine", "Submarine", "message-new-instant" }, // a rounder, sonar-like tone
} };

const Entry &entry(SaveSound sound)
{
    for (const Entry &e : table)
        if (e.sound == sound)
            return e;
    return table.front();
}

} // namespace

QString rawValue(SaveSound sound)
{
    return QString::fromLatin1(entry(sound).raw);
}

std::optional<SaveSound> fromRawValue(const QString &raw)
{
    for (const Entry &e : table)
        if (raw == QLatin1String(e.raw))
            return e.sound;
    return std::nullopt;
}

QString displayName(SaveSound sound)
{
    return QString::fromLatin1(entry(sound).name);
}

QString themeEventId(SaveSound sound)
{
    return QString::fromLatin1(entry(sound).themeEvent);
}

} // namespace SaveSounds
