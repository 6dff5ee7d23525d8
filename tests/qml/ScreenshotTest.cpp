// Renders the main window offscreen in the dark and the light appearance: the first-run window, a library with
// notes in several day sections, a search with no matches, the note detail (a short note, a conversation of three
// speakers, a note with tasks whose chat is answering), the insights (a few cards, and without a key) and every
// settings page, the capture page also with a model file of the user's own and with a refused one, and a note and
// the appearance page in German and Japanese. The PNGs land in the build tree's screenshots/.
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "AIPreferences.h"
#include "AppLanguage.h"
#include "AppServices.h"
#include "CaptureSettingsModel.h"
#include "ContentViewModel.h"
#include "InterfaceTranslator.h"
#include "NoteChatViewModel.h"
#include "PrivateSecretService.h"
#include "ProviderTestSupport.h"
#include "SpeechModelManager.h"
#include "SpeechTranscriber.h"
#include "StyleGuide.h"
#include "SymbolIcons.h"
#include "SymbolImageProvider.h"
#include "TestLibrary.h"
#include "WhisperTestModel.h"

#include <qcoro/qcorotask.h>

// The QML module is linked as a static plugin. Without this import nothing refers to the plugin,
// and its types would be unknown when Main.qml loads.
Q_IMPORT_QML_PLUGIN(QuimblyPlugin)

class ScreenshotTest : public QObject {
    Q_OBJECT
    PrivateSecretService secretService;
    // Null until initTestCase() starts it. One server answers for all rows, so each chat row
    // queues its own answer before it sends a question.
    FakeProviderServer *server = nullptr;

private Q_SLOTS:
    // Runs once before the first row. The settings that hold for the whole process, such as the
    // icon theme and the window services switch, have to be in place before a window is loaded. If
    // a check fails here, Qt Test runs none of the rows.
    void initTestCase()
    {
        // Comes first, so that standard paths looked up from here on lead to the test locations
        // and not to the user's own directories.
        QStandardPaths::setTestModeEnabled(true);
        // The chat answers from a provider on loopback, with a key in a keyring of the test's own.
        QVERIFY(secretService.start());
        server = startFakeProvider(this);
        QVERIFY(server);
        SymbolIcons::installTheme();
        AppServices::instance()->setStartsWindowServices(false);
        // mkpath creates missing parents and also succeeds when the directory is already there.
        // QImage::save creates no directories, so the saves below depend on this step.
        QVERIFY(QDir().mkpath(QStringLiteral(QUIMBLY_SCREENSHOT_DIR)));
    }

    // Two appearances times nine scenes give 18 rows. The file column is more than the name of the
    // PNG: render() reads its prefix to decide which extra steps a scene gets, so renaming a file
    // here can silently drop a step. "insights-no-key-dark" matches two prefixes: the key is taken
    // away, and the insights are selected as for "insights-dark".
    void render_data()
    {
        // Each row streams its values in the order of these columns, and Qt Test checks their
        // types at run time. Plain string literals are fine for the QString columns because the
        // stream operator converts them.
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("height");
        for (const auto *appearance : { "dark", "light" }) {
            const QString a = QString::fromLatin1(appearance);
            QTest::newRow(qPrintable(a + " detail short"))
                << a << "detail"
                << "" << QStringLiteral("detail-short-%1").arg(a) << "Short thought" << 720;
            QTest::newRow(qPrintable(a + " detail dialogue"))
                << a << "detail"
                << "" << QStringLiteral("detail-dialogue-%1").arg(a) << "Release sync" << 1300;
            QTest::newRow(qPrintable(a + " detail tasks chat"))
                << a << "detail"
                << "" << QStringLiteral("detail-tasks-chat-%1").arg(a) << "Budget review" << 1600;
            QTest::newRow(qPrintable(a + " first run"))
                << a << "empty"
                << "" << QStringLiteral("first-run-%1").arg(a) << QString() << 720;
            QTest::newRow(qPrintable(a + " library")) << a << "library"
                                                      << "" << QStringLiteral("library-%1").arg(a) << QString() << 720;
            QTest::newRow(qPrintable(a + " note selected"))
                << a << "library"
                << "" << QStringLiteral("note-selected-%1").arg(a) << QString() << 720;
            QTest::newRow(qPrintable(a + " insights"))
                << a << "insights"
                << "" << QStringLiteral("insights-%1").arg(a) << QString() << 900;
            QTest::newRow(qPrintable(a + " insights without key"))
                << a << "insights"
                << "" << QStringLiteral("insights-no-key-%1").arg(a) << QString() << 720;
            // "zebra" occurs in no title, transcript or highlight of the library set. A search
            // text that is not empty also makes render() wait for the empty row before it takes
            // the picture.
            QTest::newRow(qPrintable(a + " no matches"))
                << a << "library"
                << "zebra" << QStringLiteral("search-no-matches-%1").arg(a) << QString() << 720;
        }
    }
    // Sets up appearance, library and key before the engine loads the window, then drives the view
    // model to the wanted scene, waits and grabs. A failed check returns from the function at
    // once, so whatever must be undone is held by a scope guard or a local object.
    void render()
    {
        QFETCH(QString, library);
        QFETCH(QString, search);
        QFETCH(QString, file);
        QFETCH(QString, appearance);
        QFETCH(QString, note);
        QFETCH(int, height);
        StyleGuide::instance()->setAppearanceModeRaw(appearance);
        // Declared before the engine and therefore destroyed after it: the window reads this store
        // for as long as it lives.
        TestLibrary testLibrary;
        testLibrary.load(library);
        // The OpenAI key goes away for the picture without one and comes back for the others.
        const bool withoutKey = file.startsWith(QLatin1String("insights-no-key"));
        // The key has to be gone before the window is loaded, since the scene shows the insights
        // as they open without one.
        if (withoutKey)
            storeKeys({});
        // Runs on early returns too, so a failed row does not leave the following ones without a
        // key. The engine is declared later and is destroyed first, so the key comes back when the
        // window is already gone.
        const auto restoreKey = qScopeGuard([withoutKey] {
            if (withoutKey)
                storeKeys({ "openai" });
        });

        QQmlApplicationEngine engine;
        // The engine takes ownership of the provider. It is added before the load because the QML
        // asks for its images while it is being built.
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        QStringList warnings;
        // Connected before the load so that errors from loading are collected as well. QML
        // warnings do not fail a test by themselves; the check of this list near the end does.
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const auto &error : errors)
                warnings << error.toString();
        });
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
        // A qrc URL loads synchronously, so the window exists by now. After a QML error the list
        // would be empty, and this check stops the row before first() is called on it.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(1100, height);
        auto *content = window->findChild<QQuickItem *>(QStringLiteral("contentView"));
        QVERIFY(content);
        // Looked up by type alone, without an object name: it takes the first ContentViewModel
        // found below the content item.
        auto *viewModel = content->findChild<ContentViewModel *>();
        QVERIFY(viewModel);
        viewModel->setSearchText(search);
        if (file.startsWith(QLatin1String("note-selected"))) {
            for (int step = 0; step < 3; ++step) // Tasks, Insights, then the newest note
                viewModel->moveSelection(1);
            // Confirms that three steps really ended on a note. A row added to or removed from the
            // top of the sidebar would change the number of steps needed.
            QCOMPARE(viewModel->detailKind(), QStringLiteral("note"));
        }
        if (file.startsWith(QLatin1String("insights"))) {
            viewModel->setSelectionText(QStringLiteral("insights"));
            QCOMPARE(viewModel->detailKind(), QStringLiteral("insights"));
        }
        if (!note.isEmpty()) {
            // selectionOf() returns an empty text for a title the library does not hold, so the
            // title in the row must match the one in TestLibrary exactly. The check after it
            // confirms that a note is shown.
            viewModel->setSelectionText(testLibrary.selectionOf(note));
            QCOMPARE(viewModel->detailKind(), QStringLiteral("note"));
        }
        // Grabbing needs a window that is shown and can render, so the selection is made first and
        // the wait follows.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (file.startsWith(QLatin1String("detail-tasks-chat"))) {
            auto *chat = content->findChild<NoteChatViewModel *>();
            QVERIFY(chat);
            QList<QByteArray> events;
            // Each piece becomes one server-sent event, closed by a blank line, with the text in
            // choices[0].delta.content. Joined, the five pieces read "The report goes out on
            // Friday; Ben books the venue."
            for (const char *text : { "The report ", "goes out ", "on Friday; ", "Ben books ", "the venue." })
                events << "data: {\"choices\":[{\"delta\":{\"content\":\"" + QByteArray(text) + "\"}}]}\n\n";
            auto answer = ScriptedResponse::events(events, 60);
            answer.holdOpen = true; // still answering when the picture is taken
            // Queued before the question is sent, so that the answer is ready when the request
            // arrives.
            server->enqueue(answer);
            chat->setDraft(QStringLiteral("Who books the venue?"));
            chat->send();
            // The text grows piece by piece. Waiting for its last word makes sure that all five
            // pieces have arrived, while the open connection keeps the chat in its answering
            // state.
            QTRY_VERIFY(chat->messages().last().text.endsWith(QLatin1String("venue.")));
            auto *list = content->findChild<QQuickItem *>(QStringLiteral("noteBodyList"));
            QVERIFY(list);
            // positionViewAtEnd is a QML method with no counterpart in QQuickItem, so it is called
            // by name. It runs after the answer is complete, because text arriving later would
            // move the end of the list again.
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
        }
        QTest::qWait(600); // animations and images settle

        if (!search.isEmpty()) {
            // A search set while the window opens must still say that nothing matched.
            auto *emptyRow = window->findChild<QQuickItem *>(QStringLiteral("emptyRow"));
            QVERIFY(emptyRow);
            // isVisible() also takes the parents into account, so a row inside a hidden item does
            // not count. The check retries, as the search result may arrive after the window is
            // exposed.
            QTRY_VERIFY(emptyRow->isVisible());
        }
        const auto image = window->grabWindow();
        // The grab is in device pixels, the resize in logical ones: at a ratio of 2, a window of
        // 1100 by 720 gives an image of 2200 by 1440.
        QCOMPARE(image.size(), QSize(1100, height) * window->devicePixelRatio());
        const auto path = QStringLiteral(QUIMBLY_SCREENSHOT_DIR "/%1.png").arg(file);
        QVERIFY(image.save(path));
        // The window background is the appearance's own.
        QCOMPARE(image.pixelColor(image.width() - 4, image.height() - 4), StyleGuide::instance()->appBackground());
        // Checked after the save, so the picture is on disk even when the warnings fail the row.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        qInfo("wrote %s", qPrintable(path));
    }

    // Two appearances times ten sections give 20 rows. Three sections are not pages but states of
    // one: "ai-with-keys" opens the "ai" page, and "capture-with-model" and
    // "capture-refused-model" open "capture".
    void settingsPages_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("section");
        for (const auto *appearance : { "dark", "light" })
            for (const auto *section : { "account", "appearance", "capture", "capture-with-model",
                     "capture-refused-model", "ai", "ai-with-keys", "sound", "data", "about" })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(appearance, section)))
                    << QString::fromLatin1(appearance) << QString::fromLatin1(section);
    }
    void settingsPages()
    {
        QFETCH(QString, appearance);
        QFETCH(QString, section);
        StyleGuide::instance()->setAppearanceModeRaw(appearance);
        TestLibrary testLibrary;
        testLibrary.load(QStringLiteral("library"));
        // Two keys show the primary picker, its badge and the key menus; they are removed again below.
        const bool withKeys = section == QLatin1String("ai-with-keys");
        // Hides the storeKeys() that render() calls. With true it stores a key for both providers,
        // with false it passes no value, which removes them. waitFor runs the event loop until
        // each write is done, so the keyring is settled when the call returns.
        const auto storeKeys = [](bool store) {
            for (const AIProvider provider : { AIProvider::anthropic, AIProvider::google })
                QCoro::waitFor(AIPreferences::setKey(
                    provider, store ? std::optional(QStringLiteral("key-for-screenshot")) : std::nullopt));
        };
        // Also called for rows without keys, so that they start with both of these removed
        // whatever ran before.
        storeKeys(withKeys);
        const auto removeKeys = qScopeGuard([&] { storeKeys(false); });

        QQmlApplicationEngine engine;
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        QStringList warnings;
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const auto &error : errors)
                warnings << error.toString();
        });
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(1100, 720);
        auto *content = window->findChild<QQuickItem *>(QStringLiteral("contentView"));
        QVERIFY(content);
        auto *viewModel = content->findChild<ContentViewModel *>();
        QVERIFY(viewModel);
        viewModel->setShowSettings(true);
        auto *overlay = window->findChild<QQuickItem *>(QStringLiteral("settingsOverlay"));
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isVisible());
        // The hyphen matters: plain "capture" does not match and is pictured without a model file.
        const bool withModel = section.startsWith(QLatin1String("capture-"));
        const QString page = withKeys ? QStringLiteral("ai") : withModel ? QStringLiteral("capture") : section;
        // setProperty returns false when the object declares no such property, so this check also
        // catches a renamed one in the QML.
        QVERIFY(overlay->setProperty("selection", page));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A model file of the user's own in use; then, refused, a file that is no model.
        QTemporaryDir modelDir;
        // Declared after the directory and so run before it is deleted: the stored path is cleared
        // while the file still exists. It runs for rows without a model too, where it just stores
        // an empty path.
        const auto forgetModel = qScopeGuard([] { SpeechModelManager::storeModelPath({}); });
        if (withModel) {
            const QString model = modelDir.filePath(QStringLiteral("whisper-tiny-meetings.bin"));
            // The result is an error text, and an empty one means that the file was written.
            // useModelFile() below reports in the same way.
            QCOMPARE(WhisperTestModel::write(model, WhisperTestModel::tiny()), QString());
            auto *speech = qobject_cast<SpeechTranscriber *>(viewModel->transcriber());
            QVERIFY(speech);
            QCOMPARE(QCoro::waitFor(speech->useModelFile(model)), QString());
            // The refusal comes on top of a model that is already in use, so the page shows the
            // failed choice next to a working one. The model object is searched for below the
            // overlay, after the capture page has been selected.
            if (section == QLatin1String("capture-refused-model")) {
                auto *capture = overlay->findChild<CaptureSettingsModel *>(QStringLiteral("captureSettingsModel"));
                QVERIFY(capture);
                const QString notes = modelDir.filePath(QStringLiteral("agenda.txt"));
                QFile file(notes);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("Agenda for Monday");
                // Closing flushes the buffered text to disk before the file is offered as a model.
                file.close();
                QCoro::waitFor(capture->chooseJob(notes));
                QVERIFY(capture->choiceFailed());
            }
        }
        QTest::qWait(600);

        const auto image = window->grabWindow();
        const auto path = QStringLiteral(QUIMBLY_SCREENSHOT_DIR "/settings-%1-%2.png").arg(section, appearance);
        QVERIFY(image.save(path));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        qInfo("wrote %s", qPrintable(path));
    }

    // Languages whose texts run longest (German) or need other glyphs (Japanese): the window with a note of three
    // speakers and tasks, and the settings page where the language is chosen.
    void localized_data()
    {
        // Two languages, two appearances and two views give eight rows, with names such as "german
        // dark note".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<bool>("settings");
        for (const auto *language : { "german", "japanese" })
            for (const auto *appearance : { "dark", "light" })
                for (const bool settings : { false, true })
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1 %2 %3")
                            .arg(language, appearance, settings ? QStringLiteral("settings") : QStringLiteral("note"))))
                        << QString::fromLatin1(language) << QString::fromLatin1(appearance) << settings;
    }
    void localized()
    {
        QFETCH(QString, language);
        QFETCH(QString, appearance);
        QFETCH(bool, settings);
        StyleGuide::instance()->setAppearanceModeRaw(appearance);
        // Stored before the engine exists, because the window must come up in this language and
        // not switch to it later.
        QSettings().setValue(QLatin1String(AppLanguages::settingsKey), language);
        // Clears the stored choice and also puts English back in the running process, so that the
        // next row does not inherit the language. The engine is destroyed before this runs.
        const auto backToEnglish = qScopeGuard([] {
            QSettings().remove(QLatin1String(AppLanguages::settingsKey));
            InterfaceTranslator::apply(AppLanguage::english);
        });
        TestLibrary testLibrary;
        testLibrary.load(QStringLiteral("detail"));

        QQmlApplicationEngine engine;
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        QStringList warnings;
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const auto &error : errors)
                warnings << error.toString();
        });
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quimbly/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(1100, settings ? 720 : 1300);
        auto *content = window->findChild<QQuickItem *>(QStringLiteral("contentView"));
        QVERIFY(content);
        auto *viewModel = content->findChild<ContentViewModel *>();
        QVERIFY(viewModel);
        // Selected for the settings rows as well; there the note lies behind the overlay.
        viewModel->setSelectionText(testLibrary.selectionOf(QStringLiteral("Release sync")));
        if (settings) {
            viewModel->setShowSettings(true);
            auto *overlay = window->findChild<QQuickItem *>(QStringLiteral("settingsOverlay"));
            QVERIFY(overlay);
            QTRY_VERIFY(overlay->isVisible());
            QVERIFY(overlay->setProperty("selection", QStringLiteral("appearance")));
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(600);
        // The window is in the chosen language from its first frame.
        auto *insights = window->findChild<QQuickItem *>(QStringLiteral("insightsRow"));
        QVERIFY(insights);
        // A title that still reads "Insights" would mean that the window was built with the
        // English texts.
        QVERIFY(insights->property("title").toString() != QLatin1String("Insights"));

        const auto image = window->grabWindow();
        // Gives names such as "german-note-dark.png" and "german-settings-appearance-dark.png".
        const auto path
            = QStringLiteral(QUIMBLY_SCREENSHOT_DIR "/%1-%2-%3.png")
                  .arg(language, settings ? QStringLiteral("settings-appearance") : QStringLiteral("note"), appearance);
        QVERIFY(image.save(path));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        qInfo("wrote %s", qPrintable(path));
    }
};

// This main creates an application with GUI support, which the windows need.
QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
