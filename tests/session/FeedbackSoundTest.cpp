/*
 * Checks the save sound's settings, its volume arithmetic and its real playback, the last by
 * asking the sound server rather than trusting the player. The settings cases write raw values to
 * the store and read them back through FeedbackSound, which covers defaults and odd types. The
 * playback cases start a sound, poll the parsed `pactl` output until a stream with an event id
 * shows up, then wait for the shared player's finished signal. Since store and player outlive a
 * single case, the store is cleared before each one, and the settings-driven playback case first
 * waits for earlier sound to end.
 */
#include "FeedbackSound.h"
#include "SaveSound.h"
#include "SoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <optional>

// Lets the enum travel through QTest's data table, which stores cells as QVariant for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(SaveSound)

namespace {

QSettings settings()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

/** A playback stream on the test sound server as `pactl` lists it. */
struct PlayingSound {
    // Stays empty for a stream without an event.id property, which is how other playback is told
    // from theme sounds.
    QString eventId;
    // Level of the first channel listed; "-inf" is stored as -1000 so that comparisons stay
    // finite.
    double decibels = 0;
};

// Runs `pactl` once and returns a snapshot in its listing order. The list is also empty when
// `pactl` can't be started, since there is then no output to parse.
QList<PlayingSound> playingSounds()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
    pactl.waitForFinished(5000);
    const QString output = QString::fromUtf8(pactl.readAllStandardOutput());
    QList<PlayingSound> sounds;
    // The number must be followed by " dB", so the percentage between the slashes is passed over:
    // "Volume: mono: 52057 / 79% / -6.00 dB" captures -6.00.
    static const QRegularExpression volume(QStringLiteral(R"(^\s*Volume:.*?/\s*(-?[\d.]+|-inf) dB)"));
    static const QRegularExpression event(QStringLiteral("^\\s*event\\.id = \"([^\"]*)\""));
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        // A header opens a new entry and the lines after it fill the last one, so matches before
        // the first header are dropped.
        if (line.startsWith(QLatin1String("Sink Input #")))
            sounds.append(PlayingSound {});
        else if (const auto m = volume.match(line); m.hasMatch() && !sounds.isEmpty())
            sounds.last().decibels = m.captured(1) == QLatin1String("-inf") ? -1000 : m.captured(1).toDouble();
        else if (const auto m = event.match(line); m.hasMatch() && !sounds.isEmpty())
            sounds.last().eventId = m.captured(1);
    }
    return sounds;
}

/** Waits up to timeoutMs for a stream of the sound server to play a theme sound. */
std::optional<PlayingSound> waitForPlayingSound(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The time is checked between polls, so a slow `pactl` call can carry the wait past timeoutMs.
    while (clock.elapsed() < timeoutMs) {
        for (const PlayingSound &sound : playingSounds())
            if (!sound.eventId.isEmpty())
                return sound;
        // Pauses between polls while still running the event loop, so the player's own events are
        // handled during the wait.
        QTest::qWait(20);
    }
    return std::nullopt;
}

} // namespace

// The save sound settings and real playback on the test sound server (scripts/with-services).
class FeedbackSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // QTest calls this before every test function and every data row, so no row sees values stored
    // by the one before.
    void init() { settings().clear(); }

    void everySoundHasItsOwnThemeSound()
    {
        QSet<QString> eventIds;
        for (SaveSound sound : SaveSounds::all) {
            const QString eventId = SaveSounds::themeEventId(sound);
            QVERIFY2(QFile::exists("/usr/share/sounds/freedesktop/stereo/" + eventId + ".oga"), qPrintable(eventId));
            eventIds.insert(eventId);
            QCOMPARE(SaveSounds::fromRawValue(SaveSounds::rawValue(sound)), sound);
        }
        // The set drops duplicates, so two sounds sharing an event id would make it smaller than
        // the list of sounds.
        QCOMPARE(eventIds.size(), qsizetype(SaveSounds::all.size()));
        QCOMPARE(SaveSounds::displayName(SaveSound::submarine), QStringLiteral("Submarine"));
        QCOMPARE(SaveSounds::rawValue(SaveSound::glass), QStringLiteral("glass"));
    }

    // An invalid QVariant means the key is left unset. The two volume columns differ because the
    // stored value is read back as it is and limited to 0 to 1 separately: 1.5 reads as 1.5 but
    // plays as 1.0.
    void settingsAndDefaults_data()
    {
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QVariant>("soundId");
        QTest::addColumn<QVariant>("volume");
        QTest::addColumn<bool>("expectedEnabled");
        QTest::addColumn<SaveSound>("expectedSound");
        QTest::addColumn<double>("expectedVolume");
        QTest::addColumn<double>("playedVolume");

        QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << true << SaveSound::glass << 0.7
                                        << 0.7;
        QTest::newRow("chosen values") << QVariant(false) << QVariant("submarine") << QVariant(0.25) << false
                                       << SaveSound::submarine << 0.25 << 0.25;
        QTest::newRow("unknown sound id")
            << QVariant(true) << QVariant("trumpet") << QVariant(0.5) << true << SaveSound::glass << 0.5 << 0.5;
        QTest::newRow("raw value is case-sensitive")
            << QVariant() << QVariant("Pop") << QVariant() << true << SaveSound::glass << 0.7 << 0.7;
        QTest::newRow("volume above one")
            << QVariant() << QVariant("ping") << QVariant(1.5) << true << SaveSound::ping << 1.5 << 1.0;
        QTest::newRow("volume below zero")
            << QVariant() << QVariant() << QVariant(-0.3) << true << SaveSound::glass << -0.3 << 0.0;
        QTest::newRow("values as a settings file keeps them")
            << QVariant("false") << QVariant("tink") << QVariant("0.4") << false << SaveSound::tink << 0.4 << 0.4;
        // None of these values is usable, so each setting falls back to its own default: enabled,
        // glass and 0.7.
        QTest::newRow("values of another type") << QVariant(QStringList { "a", "b" }) << QVariant(3) << QVariant("loud")
                                                << true << SaveSound::glass << 0.7 << 0.7;
    }

    void settingsAndDefaults()
    {
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, soundId);
        QFETCH(QVariant, volume);
        QFETCH(bool, expectedEnabled);
        QFETCH(SaveSound, expectedSound);
        QFETCH(double, expectedVolume);
        QFETCH(double, playedVolume);

        auto store = settings();
        if (enabled.isValid())
            store.setValue(FeedbackSound::enabledKey, enabled);
        if (soundId.isValid())
            store.setValue(FeedbackSound::soundKey, soundId);
        if (volume.isValid())
            store.setValue(FeedbackSound::volumeKey, volume);
        store.sync();

        QCOMPARE(FeedbackSound::isEnabled(), expectedEnabled);
        QCOMPARE(FeedbackSound::current(), expectedSound);
        QCOMPARE(FeedbackSound::volume(), expectedVolume);
        QCOMPARE(FeedbackSound::clampedVolume(FeedbackSound::volume()), playedVolume);
    }

    // The expected values follow 20 * log10(volume): 0.5 gives -6.0206. Zero has no finite
    // logarithm, so silence is fixed at -200.
    void decibels_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("decibels");
        QTest::newRow("full") << 1.0 << 0.0;
        QTest::newRow("half") << 0.5 << -6.0206;
        QTest::newRow("above one is full") << 1.5 << 0.0;
        QTest::newRow("zero is silence") << 0.0 << -200.0;
        QTest::newRow("below zero is silence") << -1.0 << -200.0;
    }

    void decibels()
    {
        QFETCH(double, volume);
        QFETCH(double, decibels);
        QVERIFY2(qAbs(SoundPlayer::decibels(volume) - decibels) < 0.001, qPrintable(QString::number(volume)));
    }

    // What the window does after a save, heard by the sound server: which theme sound and how loud.
    void playsOnTheSoundServer_data()
    {
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QString>("soundId");
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("eventId"); // empty: nothing plays
        QTest::addColumn<double>("decibels");

        // Leaves the enabled key unset, so this row also relies on sound being on by default.
        QTest::newRow("unknown id plays the glass sound") << QVariant() << "trumpet" << 1.0 << "complete" << 0.0;
        QTest::newRow("volume 1.5 plays at full volume") << QVariant(true) << "glass" << 1.5 << "complete" << 0.0;
        QTest::newRow("half volume") << QVariant(true) << "purr" << 0.5 << "service-login" << -6.02;
        QTest::newRow("disabled plays nothing") << QVariant(false) << "glass" << 1.0 << QString() << 0.0;
    }

    void playsOnTheSoundServer()
    {
        QFETCH(QVariant, enabled);
        QFETCH(QString, soundId);
        QFETCH(double, volume);
        QFETCH(QString, eventId);
        QFETCH(double, decibels);

        auto store = settings();
        if (enabled.isValid())
            store.setValue(FeedbackSound::enabledKey, enabled);
        store.setValue(FeedbackSound::soundKey, soundId);
        store.setValue(FeedbackSound::volumeKey, volume);
        store.sync();
        QTRY_VERIFY_WITH_TIMEOUT(playingSounds().isEmpty() || playingSounds().first().eventId.isEmpty(), 5000);

        // Connected before playback starts, so that the finished signal can't be missed.
        QSignalSpy finished(&SoundPlayer::shared(), &SoundPlayer::finished);
        const bool started = FeedbackSound::playForSavedNote();
        QCOMPARE(started, !eventId.isEmpty());

        // Silence can only be shown by waiting the full second, whereas an expected sound ends the
        // wait as soon as it is seen.
        const auto playing = waitForPlayingSound(eventId.isEmpty() ? 1000 : 5000);
        if (eventId.isEmpty()) {
            QVERIFY2(!playing, qPrintable(playing ? playing->eventId : QString()));
            return;
        }
        QVERIFY2(playing, "no playback stream reached the sound server");
        QCOMPARE(playing->eventId, eventId);
        // Wider tolerance than in decibels(), because `pactl` prints the level rounded to two
        // decimals.
        QVERIFY2(qAbs(playing->decibels - decibels) < 0.05, qPrintable(QString::number(playing->decibels)));
        // The signal carries the event id and an error text; an empty text means that the sound
        // ran to its end.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().at(0).toString(), eventId);
        QCOMPARE(finished.first().at(1).toString(), QString());
    }

    void playingAgainRestartsTheSound()
    {
        QSignalSpy finished(&SoundPlayer::shared(), &SoundPlayer::finished);
        // Passes sound and volume directly, so the stored settings play no part here. The wait
        // that follows makes sure the first sound is audible before the second play interrupts it.
        QVERIFY(FeedbackSound::play(SaveSound::glass, 0.7));
        QVERIFY(waitForPlayingSound(5000));
        QVERIFY(FeedbackSound::play(SaveSound::glass, 0.7));
        // The first play is stopped (reported with an error), the second runs to its end.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
        QVERIFY(!finished.at(0).at(1).toString().isEmpty());
        QCOMPARE(finished.at(1).at(1).toString(), QString());
    }

    void missingSoundIsIgnored()
    {
        // Uses its own player, so signals from the shared one can't reach this spy.
        SoundPlayer player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        QVERIFY(!player.play(QStringLiteral("no-such-theme-sound"), 1.0));
        QVERIFY(!player.errorString().isEmpty());
        // Gives a late signal time to arrive: a play that fails to start reports through its
        // return value and errorString(), not through finished.
        QTest::qWait(200);
        QCOMPARE(finished.size(), 0);
        // The player still works afterwards.
        QVERIFY(player.play(QStringLiteral("bell"), 0.2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    }
};

// Supplies a main() with a QCoreApplication, which gives the waits and signals an event loop
// without needing a display.
QTEST_GUILESS_MAIN(FeedbackSoundTest)
#include "FeedbackSoundTest.moc"
