/*
 * Puts the save sound's settings in front of the sound page without keeping a copy. Getters ask
 * FeedbackSound each time, setters write under FeedbackSound's own keys and then emit changed(),
 * which makes the page read everything again. Choosing or previewing a sound also plays it, but
 * only while sounds are enabled.
 */
#include "SoundSettingsModel.h"

#include "LanguageChangeWatcher.h"

#include "FeedbackSound.h"
#include "SaveSound.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariantMap>

namespace {

// Builds a short-lived object per call; QSettings objects for the same organization and
// application share their values within the process, so a write is visible to the next reader at
// once.
QSettings settings()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

// Translated at each call, not stored, so a language change shows on the next read. The switch has
// no default, which lets the compiler warn when a new sound lacks a title; the final return covers
// values outside the enum.
QString title(SaveSound sound)
{
    switch (sound) {
    case SaveSound::glass:
        return QCoreApplication::translate("SoundSettings", "Glass tap");
    case SaveSound::pop:
        return QCoreApplication::translate("SoundSettings", "Soft pop");
    case SaveSound::tink:
        return QCoreApplication::translate("SoundSettings", "Tink");
    case SaveSound::ping:
        return QCoreApplication::translate("SoundSettings", "Ping");
    case SaveSound::purr:
        return QCoreApplication::translate("SoundSettings", "Purr");
    case SaveSound::submarine:
        return QCoreApplication::translate("SoundSettings", "Sonar");
    }
    return {};
}

QString description(SaveSound sound)
{
    switch (sound) {
    case SaveSound::glass:
        return QCoreApplication::translate("SoundSettings", "A bright high tap");
    case SaveSound::pop:
        return QCoreApplication::translate("SoundSettings", "A small rounded low pop");
    case SaveSound::tink:
        return QCoreApplication::translate("SoundSettings", "A light metallic tap");
    case SaveSound::ping:
        return QCoreApplication::translate("SoundSettings", "A clean single ping");
    case SaveSound::purr:
        return QCoreApplication::translate("SoundSettings", "A soft low purr");
    case SaveSound::submarine:
        return QCoreApplication::translate("SoundSettings", "A deep submarine ping");
    }
    return {};
}

} // namespace

SoundSettingsModel::SoundSettingsModel(QObject *parent)
    : QObject(parent)
{
    // The titles and descriptions in sounds() are translated text, so a new language has to
    // trigger a fresh read.
    connect(
        new LanguageChangeWatcher(this), &LanguageChangeWatcher::languageChanged, this, &SoundSettingsModel::changed);
}

bool SoundSettingsModel::enabled() const
{
    return FeedbackSound::isEnabled();
}

void SoundSettingsModel::setEnabled(bool enabled)
{
    // An unchanged value is neither written nor announced, so a bound switch that writes its value
    // back causes no loop.
    if (enabled == this->enabled())
        return;
    settings().setValue(QLatin1String(FeedbackSound::enabledKey), enabled);
    Q_EMIT changed();
}

QString SoundSettingsModel::selectedId() const
{
    return SaveSounds::rawValue(FeedbackSound::current());
}

double SoundSettingsModel::volume() const
{
    return FeedbackSound::clampedVolume(FeedbackSound::volume());
}

void SoundSettingsModel::setVolume(double volume)
{
    // Clamped before the comparison, so a value beyond the range is judged and stored as the
    // nearest limit.
    volume = FeedbackSound::clampedVolume(volume);
    // The tolerance is relative to the smaller value: 0 against 0 counts as equal, but going from
    // 0 to any other volume counts as a change.
    if (qFuzzyCompare(volume, FeedbackSound::volume()))
        return;
    settings().setValue(QLatin1String(FeedbackSound::volumeKey), volume);
    Q_EMIT changed();
}

QVariantList SoundSettingsModel::sounds() const
{
    QVariantList list;
    // The order of SaveSounds::all is the order on the page, and "value" is the id that select()
    // and preview() take back.
    for (const SaveSound sound : SaveSounds::all)
        list << QVariantMap { { QStringLiteral("value"), SaveSounds::rawValue(sound) },
            { QStringLiteral("title"), title(sound) }, { QStringLiteral("description"), description(sound) } };
    return list;
}

void SoundSettingsModel::select(const QString &soundId)
{
    const auto sound = SaveSounds::fromRawValue(soundId);
    // Both checks come before the write, so an unknown id never reaches the settings and a
    // disabled page keeps its choice.
    if (!sound || !enabled())
        return;
    settings().setValue(QLatin1String(FeedbackSound::soundKey), soundId);
    Q_EMIT changed();
    FeedbackSound::play(*sound, FeedbackSound::volume());
}

void SoundSettingsModel::preview(const QString &soundId) const
{
    // Nothing is written or emitted here, so the selection stays as it was.
    if (const auto sound = SaveSounds::fromRawValue(soundId); sound && enabled())
        FeedbackSound::play(*sound, FeedbackSound::volume());
}
