// The settings pages' decisions without a display: the sound choices, the library counts and their two
// operations, the version text and the interface language, over an in-memory library and the real settings.
#include "AboutSettingsModel.h"
#include "ActionItem.h"
#include "AppearanceSettingsModel.h"
#include "AudioAccess.h"
#include "CaptureSettingsModel.h"
#include "DataSettingsModel.h"
#include "FeedbackSound.h"
#include "Insight.h"
#include "ModelContext.h"
#include "ModelDownloadModel.h"
#include "Note.h"
#include "ScriptedSpeechEngine.h"
#include "SoundSettingsModel.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "UpdateController.h"
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

namespace {
// Names the organisation and application outright, so it reaches the same settings as the
// default-constructed QSettings in the language tests, which take their names from initTestCase().
// Each call makes a short-lived object; a value set through it is visible at once to other
// QSettings objects in this process.
QSettings userDefaults()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Quimbly"));
}

// Inserts the note and leaves save() to the caller. A note called "Active" with two tasks gets
// "Active task 0" and "Active task 1"; arg() applies to the literal before the title is joined on,
// so a "%1" inside a title stays as it is.
Note *addNote(ModelContext &store, const QString &title, bool trashed, int tasks = 0)
{
    const QDateTime created = QDateTime::currentDateTimeUtc();
    QList<ActionItem *> actions;
    for (int i = 0; i < tasks; ++i)
        actions << new ActionItem(title + QStringLiteral(" task %1").arg(i));
    // One instant serves for both dates and, when `trashed` is set, also for the date that puts
    // the note in the trash. A null QDateTime there means the note is active.
    auto *note = new Note(QUuid::createUuid(), title, created, created, QString(), {}, {}, {}, std::nullopt, {},
        std::nullopt, {}, 0, trashed ? created : QDateTime(), actions);
    store.insert(note);
    return note;
}

/** A microphone that is always allowed and records silence nobody hears; enough for a recording to run. */
class QuietMicrophone : public AudioAccess {
public:
    MicPermissionStatus microphoneStatus() override { return MicPermissionStatus::granted; }
    // The consumer is dropped without being called, so no audio chunk ever comes from here. The
    // recording test needs only that isRecording() turns true after a start.
    QString startMicrophone(MicrophoneCapture::ChunkConsumer) override { return {}; }
    void stopMicrophone() override { }
};

/** A transcriber whose default model is a file in `dir` and whose models all load as scripted engines. */
std::unique_ptr<SpeechTranscriber> scriptedTranscriber(const QTemporaryDir &dir)
{
    auto transcriber = std::make_unique<SpeechTranscriber>();
    transcriber->setAudioAccess(new QuietMicrophone);
    SpeechModelManager *models = transcriber->modelManager();
    models->setModelsDirectory(dir.path());
    // The models directory has to be set before modelPath() is read, otherwise the file would land
    // outside `dir`. Its 1200 bytes are filler: the engine factory set below never reads them, and
    // the page shows them as "0.0 MB".
    QFile defaultModel(models->modelPath());
    if (defaultModel.open(QIODevice::WriteOnly))
        defaultModel.write(QByteArray(1200, 'd'));
    models->setEngineFactory([](const QString &, const std::optional<KnownSpeechModel> &) {
        return SpeechEngineLoad { std::make_shared<ScriptedSpeechEngine>(), {} };
    });
    return transcriber;
}
}

// Qt Test pairs each function with its _data twin by name and runs it once per row. The tests
// build their own models and stores, so the stored settings are what one could pass on to the
// next.
class SettingsModelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before any test. The two names must stay equal to those in userDefaults(), or
    // init() would clear other settings than the ones a plain QSettings() reads and writes.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Zelkor"));
        QCoreApplication::setApplicationName(QStringLiteral("Quimbly"));
    }
    // Runs before every test function and every data row. Expected defaults such as "glass",
    // volume 0.7 and "system" hold only because nothing stored by an earlier row is left.
    void init() { userDefaults().clear(); }

    void storedSoundShowsAsSelected_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("nothing stored") << QVariant() << "glass";
        QTest::newRow("a known sound") << QVariant(QStringLiteral("purr")) << "purr";
        QTest::newRow("a sound that no longer exists") << QVariant(QStringLiteral("trumpet")) << "glass";
        QTest::newRow("not text") << QVariant(7) << "glass";
    }
    void storedSoundShowsAsSelected()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, selected);
        // An invalid QVariant stands for "nothing stored", so the key is left absent rather than
        // written with an empty value. The write comes before the model is built, as a stored
        // choice would at application start.
        if (stored.isValid())
            userDefaults().setValue(QLatin1String(FeedbackSound::soundKey), stored);
        SoundSettingsModel sound;
        QCOMPARE(sound.selectedId(), selected);
    }

    void soundChoicesWaitWhileSoundsAreOff()
    {
        SoundSettingsModel sound;
        QVERIFY(sound.enabled());
        QCOMPARE(sound.volume(), 0.7);
        sound.select(QStringLiteral("tink"));
        QCOMPARE(FeedbackSound::current(), SaveSound::tink);

        // The spy starts after the first select(), so the count of 1 covers switching the sounds
        // off and nothing before it.
        QSignalSpy changed(&sound, &SoundSettingsModel::changed);
        sound.setEnabled(false);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!FeedbackSound::isEnabled());
        // The list is disabled while off; a choice that still reaches the model changes nothing.
        sound.select(QStringLiteral("ping"));
        QCOMPARE(sound.selectedId(), QStringLiteral("tink"));
        // Switching back on still gives "tink": the "ping" refused while off was not kept to be
        // applied later.
        sound.setEnabled(true);
        QCOMPARE(sound.selectedId(), QStringLiteral("tink"));
        sound.select(QStringLiteral("no-such-sound"));
        QCOMPARE(sound.selectedId(), QStringLiteral("tink"));
    }

    void volumeIsStoredClamped_data()
    {
        QTest::addColumn<double>("set");
        QTest::addColumn<double>("stored");
        QTest::newRow("within range") << 0.25 << 0.25;
        QTest::newRow("above") << 1.5 << 1.0;
        QTest::newRow("below") << -0.5 << 0.0;
    }
    void volumeIsStoredClamped()
    {
        QFETCH(double, set);
        QFETCH(double, stored);
        SoundSettingsModel sound;
        sound.setVolume(set);
        // Reading the volume through FeedbackSound as well as the model shows that the clamped
        // number is what gets stored: 1.5 is kept as 1.0 and -0.5 as 0.0, not merely displayed
        // that way.
        QCOMPARE(FeedbackSound::volume(), stored);
        QCOMPARE(sound.volume(), stored);
    }

    void soundListNamesEverySoundInOrder()
    {
        const QVariantList sounds = SoundSettingsModel().sounds();
        // The count and both ends pin the list. Adding a sound, or moving another to the first or
        // last place, means changing these values too.
        QCOMPARE(sounds.size(), 6);
        QCOMPARE(sounds.first().toMap().value("title").toString(), QStringLiteral("Glass tap"));
        QCOMPARE(sounds.last().toMap().value("title").toString(), QStringLiteral("Sonar"));
        QCOMPARE(sounds.last().toMap().value("description").toString(), QStringLiteral("A deep submarine ping"));
    }

    void trashIsCountedAndEmptiedWithoutAsking()
    {
        auto store = ModelContext::openInMemory();
        addNote(*store, QStringLiteral("Kept"), false);
        DataSettingsModel data;
        data.setStore(store.get());
        QCOMPARE(data.activeCount(), 1);
        QCOMPARE(data.trashedCount(), 0);

        for (int i = 0; i < 3; ++i)
            addNote(*store, QStringLiteral("Trashed %1").arg(i), true, 1);
        // The store is not handed to the model again after these inserts, so the new count of 3
        // shows that the model follows changes in the store by itself.
        QVERIFY(store->save());
        QCOMPARE(data.trashedCount(), 3);
        QCOMPARE(data.emptyTrashTitle(), QStringLiteral("Empty Trash (3)"));

        // Three trashed notes with one task each go, and their three tasks go with them, which is
        // why the ActionItem count ends at 0. The kept note has no tasks and must survive.
        data.emptyTrash();
        QVERIFY(!data.showEraseConfirm());
        QCOMPARE(data.trashedCount(), 0);
        QCOMPARE(data.activeCount(), 1);
        QCOMPARE(store->fetchCount<Note>(), 1);
        QCOMPARE(store->fetchCount<ActionItem>(), 0);
    }

    void eraseAsksFirstAndKeepsInsights_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("erase everything") << true;
        QTest::newRow("cancel") << false;
    }
    void eraseAsksFirstAndKeepsInsights()
    {
        QFETCH(bool, confirm);
        auto store = ModelContext::openInMemory();
        addNote(*store, QStringLiteral("Active"), false, 2);
        addNote(*store, QStringLiteral("Trashed"), true, 1);
        // The insight belongs to no note here and has to outlive both answers. With it the library
        // holds two notes, three tasks (2 + 1) and one insight.
        store->insert(new Insight(QUuid::createUuid(), InsightKind::digest, QStringLiteral("Weekly"), QString(),
            QDateTime::currentDateTimeUtc()));
        QVERIFY(store->save());
        DataSettingsModel data;
        data.setStore(store.get());

        // Only raises the question. The deletion hangs on confirmErase(), while cancelErase()
        // lowers the flag and leaves both notes and all three tasks in place.
        data.requestErase();
        QVERIFY(data.showEraseConfirm());
        QCOMPARE(store->fetchCount<Note>(), 2); // nothing goes before the answer
        if (confirm)
            data.confirmErase();
        else
            data.cancelErase();
        QVERIFY(!data.showEraseConfirm());
        QCOMPARE(store->fetchCount<Note>(), confirm ? 0 : 2);
        QCOMPARE(store->fetchCount<ActionItem>(), confirm ? 0 : 3);
        QCOMPARE(data.activeCount(), confirm ? 0 : 1);
        QCOMPARE(data.trashedCount(), confirm ? 0 : 1);
        QCOMPARE(store->fetchCount<Insight>(), 1);
    }

    void versionText_data()
    {
        QTest::addColumn<QVariant>("shortVersion");
        QTest::addColumn<QVariant>("build");
        QTest::addColumn<QString>("text");
        // The two parts fail differently: a short version that is missing or not text becomes a
        // dash, while such a build drops its brackets altogether. So the numbers 14 and 27 count
        // as absent although they could be converted to text.
        QTest::newRow("version and build") << QVariant("1.4") << QVariant("27") << "v1.4 (27)";
        QTest::newRow("short version only") << QVariant("1.4") << QVariant("") << "v1.4";
        QTest::newRow("no build at all") << QVariant("1.4") << QVariant() << "v1.4";
        QTest::newRow("build without a short version") << QVariant() << QVariant("27") << "v— (27)";
        QTest::newRow("short version not text") << QVariant(14) << QVariant("27") << "v— (27)";
        QTest::newRow("build not text") << QVariant("1.4") << QVariant(27) << "v1.4";
    }
    void versionText()
    {
        QFETCH(QVariant, shortVersion);
        QFETCH(QVariant, build);
        QFETCH(QString, text);
        QCOMPARE(AboutSettingsModel::versionText(shortVersion, build), text);
    }

    void aboutNamesTheBuild()
    {
        const AboutSettingsModel about;
        // Only the start is compared, because a build number in brackets may follow the short
        // version.
        QVERIFY(about.versionText().startsWith(QStringLiteral("v") + QStringLiteral(QUIMBLY_SHORT_VERSION)));
        QCOMPARE(about.supportUrl().scheme(), QStringLiteral("mailto"));
        // In a mailto URL the path is the bare address, so this ties the link to the address shown
        // on the page.
        QCOMPARE(about.supportUrl().path(), about.supportAddress());
        QVERIFY(about.builtWith().startsWith(QStringLiteral("whisper.cpp · ")));
    }

    void updateCheckAnswersOnThePage()
    {
        AboutSettingsModel about;
        QVERIFY(!about.canCheckForUpdates()); // no updater in this process
        // Without a controller the call must do nothing, not even leave a status text behind.
        about.checkForUpdates();
        QVERIFY(about.updateStatus().isEmpty());

        // Nothing listens on this port: the check fails, and the failure reaches the page.
        UpdateController updates(QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("0.1.0"));
        // Keeps the controller from starting a check of its own, so the status seen below comes
        // from the one requested here.
        updates.setAutomaticallyChecksForUpdates(false);
        about.setUpdateController(&updates);
        QVERIFY(about.canCheckForUpdates());
        about.checkForUpdates();
        // Read before the event loop has run, so "Checking…" must be set within the call itself.
        // While it shows, a second check is refused.
        QCOMPARE(about.updateStatus(), QStringLiteral("Checking…"));
        QVERIFY(!about.canCheckForUpdates());
        // The wait runs the event loop, which lets the network error arrive. Being able to check
        // again marks the end of the attempt; the exact error text is left open, and a failed
        // check offers no download.
        QTRY_VERIFY_WITH_TIMEOUT(about.canCheckForUpdates(), 10000);
        QVERIFY(!about.updateStatus().isEmpty());
        QVERIFY(about.updateStatus() != QStringLiteral("Checking…"));
        QVERIFY(about.downloadUrl().isEmpty());
    }

    void languageChoiceIsStoredOnlyWhenKnown()
    {
        AppearanceSettingsModel appearance;
        QCOMPARE(appearance.languageId(), QStringLiteral("system"));
        QSignalSpy changed(&appearance, &AppearanceSettingsModel::languageIdChanged);
        appearance.setLanguageId(QStringLiteral("german"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("appLanguage")).toString(), QStringLiteral("german"));
        // Neither call may signal: the first names an unknown language, the second the one already
        // chosen. The count therefore stays at the 1 from the first real change.
        appearance.setLanguageId(QStringLiteral("klingon"));
        appearance.setLanguageId(QStringLiteral("german"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(appearance.languageId(), QStringLiteral("german"));
        QCOMPARE(appearance.languages().size(), 12);
    }

    void transcriptionLanguageIsStoredOnlyWhenKnown()
    {
        CaptureSettingsModel capture;
        QCOMPARE(capture.languageId(), QStringLiteral("automatic"));
        capture.setLanguageId(QStringLiteral("japanese"));
        QCOMPARE(QSettings().value(QStringLiteral("transcription.language")).toString(), QStringLiteral("japanese"));
        // An unknown language is ignored and does not fall back to "automatic"; the earlier choice
        // stays.
        capture.setLanguageId(QStringLiteral("elvish"));
        QCOMPARE(capture.languageId(), QStringLiteral("japanese"));
    }

    void modelRowShowsWhyTheModelFailed()
    {
        QTemporaryDir dir;
        SpeechModelManager models;
        models.setModelsDirectory(dir.path());
        models.setCustomModelPath(dir.filePath(QStringLiteral("mine.bin")));
        // A null engine together with a reason is how a factory reports a failed load. The file
        // "mine.bin" is never created, since this factory does not look at the path.
        models.setEngineFactory([](const QString &, const std::optional<KnownSpeechModel> &) {
            return SpeechEngineLoad { nullptr, QStringLiteral("This file is not a speech model.") };
        });
        CaptureSettingsModel capture;
        capture.setModelManager(&models);
        QCOMPARE(capture.modelName(), QStringLiteral("mine.bin"));
        QCOMPARE(capture.modelStateText(), QStringLiteral("Loads when you first record"));
        // Attached after setModelManager(), so only the changes made by load() are counted.
        // waitFor() runs the event loop until the load has finished, so the state can be read
        // directly afterwards.
        QSignalSpy changed(&capture, &CaptureSettingsModel::modelChanged);
        QCoro::waitFor(models.load());
        QVERIFY(changed.size() >= 2); // loading, then failed
        QCOMPARE(capture.modelStateText(), QStringLiteral("This file is not a speech model."));
        QVERIFY(!capture.isDownloading());
        // Without a transcriber there is nothing to load it into.
        QVERIFY(!capture.canLoadAgain());
    }

    // The model row after a file is chosen: its name and size when it is taken, the reason and the model in use
    // when it is not, and the way back to the default model.
    void choosingAModelFileOnThePage_data()
    {
        // "model" is a marker, not file content: the test writes a generated model for it. Any
        // other value goes into the file as it stands. `message` is matched as a part of the shown
        // text, and only for refused files.
        QTest::addColumn<QByteArray>("contents"); // "model": the generated tiny model
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("message");

        QTest::newRow("a speech model") << QByteArray("model") << true << "";
        QTest::newRow("a text file") << QByteArray("Agenda for Monday") << false
                                     << "The file is not a speech model in the expected format. The current model "
                                        "stays in use.";
        QTest::newRow("an empty file") << QByteArray() << false << "is empty";
    }
    void choosingAModelFileOnThePage()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, taken);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("meeting-model.bin"));
        if (contents == "model") {
            QCOMPARE(WhisperTestModel::write(chosen, WhisperTestModel::tiny()), QString());
        } else {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        auto transcriber = scriptedTranscriber(dir);
        // Loads the default model first, so that a refused file has a working model to leave in
        // place. Without it "Ready" after a refusal would prove nothing.
        QCoro::waitFor(transcriber->prepareModelIfNeeded());
        CaptureSettingsModel capture;
        capture.setTranscriber(transcriber.get());
        const QString defaultName = capture.modelName();
        QCOMPARE(capture.modelSizeText(), QStringLiteral("0.0 MB"));
        QVERIFY(!capture.usesCustomModel());
        QVERIFY(capture.canChooseModel());

        // Waits on the job itself, so the results below can be compared without polling.
        QCoro::waitFor(capture.chooseJob(chosen));

        QVERIFY(!capture.isChoosing());
        QCOMPARE(capture.choiceFailed(), !taken);
        QCOMPARE(capture.usesCustomModel(), taken);
        // Holds for both outcomes: a taken file is loaded by now, and a refused one has not
        // disturbed the model already in use.
        QCOMPARE(capture.modelStateText(), QStringLiteral("Ready"));
        if (taken) {
            QCOMPARE(capture.choiceMessage(), QString());
            QCOMPARE(capture.modelName(), QStringLiteral("meeting-model.bin"));
            QCOMPARE(capture.modelSizeText(), ModelDownloadModel::sizeText(QFileInfo(chosen).size()));
            QCOMPARE(userDefaults().value(QLatin1String(SpeechModelManager::customModelPathKey)).toString(), chosen);
            // The chooser opens next to the file in use.
            QCOMPARE(capture.chooserFolder(), QUrl::fromLocalFile(dir.path()));

            // Returns before the switch is done, hence the polling on isChoosing(). Going back
            // removes the stored path instead of storing the default one, so the key's absence is
            // what stands for the default model.
            capture.useDefaultModel();
            QTRY_VERIFY(!capture.isChoosing());
            QVERIFY(!capture.usesCustomModel());
            QCOMPARE(capture.modelName(), defaultName);
            QVERIFY(!userDefaults().contains(QLatin1String(SpeechModelManager::customModelPathKey)));
        } else {
            QVERIFY2(capture.choiceMessage().contains(message), qPrintable(capture.choiceMessage()));
            QVERIFY(capture.choiceMessage().endsWith(QLatin1String("The current model stays in use.")));
            QCOMPARE(capture.modelName(), defaultName);
            QVERIFY(!userDefaults().contains(QLatin1String(SpeechModelManager::customModelPathKey)));
        }
    }

    void aModelChosenWhileRecordingSaysWhenItApplies()
    {
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("later.bin"));
        QCOMPARE(WhisperTestModel::write(chosen, WhisperTestModel::tiny()), QString());
        auto transcriber = scriptedTranscriber(dir);
        CaptureSettingsModel capture;
        capture.setTranscriber(transcriber.get());
        // The recording must be running before the file is chosen; that is what turns an immediate
        // switch into a postponed one.
        QCoro::waitFor(transcriber->startRecording(RecordingSource::microphone));
        QVERIFY(transcriber->isRecording());

        QCoro::waitFor(capture.chooseJob(chosen));
        // The choice is accepted, not refused, yet the old model stays in use: the message
        // announces the switch, and usesCustomModel() is still false.
        QCOMPARE(capture.choiceMessage(), QStringLiteral("The new model is used once the current recording ends."));
        QVERIFY(!capture.choiceFailed());
        QVERIFY(!capture.usesCustomModel());

        QCoro::waitFor(transcriber->stopRecording());
        // The switch follows the stop on its own and may finish after stopRecording() returns, so
        // it is polled. The notice about waiting has to disappear as well once it no longer
        // applies.
        QTRY_VERIFY(capture.usesCustomModel());
        QCOMPARE(capture.modelName(), QStringLiteral("later.bin"));
        QTRY_COMPARE(capture.choiceMessage(), QString());
    }

    void onlyLocalFilesCanBeChosen()
    {
        QTemporaryDir dir;
        auto transcriber = scriptedTranscriber(dir);
        CaptureSettingsModel capture;
        capture.setTranscriber(transcriber.get());
        // The refusal must be there as soon as the call returns, since no event loop runs before
        // the checks. The scheme alone decides; nothing is downloaded to find out.
        capture.chooseModelFile(QUrl(QStringLiteral("https://example.org/model.bin")));
        QVERIFY(capture.choiceFailed());
        QVERIFY(!capture.choiceMessage().isEmpty());
        QVERIFY(!capture.usesCustomModel());
    }
};

// Creates a QCoreApplication without a window system, which still supplies the event loop that the
// polling macros and QCoro::waitFor() depend on. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SettingsModelsTest)
#include "SettingsModelsTest.moc"
