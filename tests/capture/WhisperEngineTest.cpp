/*
 * Runs the speech engine on small generated models with random weights, so it checks language
 * choice, time offsets, windowing, parameter mapping and the refusal of bad files rather than any
 * wording. initTestCase() writes one model and loads it into an engine that most tests share,
 * which is why detection counts are compared as differences. Tests that need another file derive
 * it in the temporary directory, by editing the model's bytes or by generating another shape. The
 * data functions call those writers as well, so they too rely on initTestCase() having succeeded.
 */
#include "WhisperEngine.h"
#include "DecodingOptions.h"
#include "KnownSpeechModel.h"
#include "SpeechModelValidator.h"
#include "TestAudio.h"
#include "TranscriptionLanguage.h"
#include "VoiceActivity.h"
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

class WhisperEngineTest : public QObject {
    Q_OBJECT

private:
    QString m_modelPath;
    QTemporaryDir m_dir;
    std::shared_ptr<WhisperEngine> m_engine;

    // Copies the generated model, lets the callback edit the bytes in memory and writes the result
    // under a new name, so the shared model stays as it is. An empty path means failure; the tests
    // check for it before they use the file.
    QString writeVariant(const QString &name, const std::function<void(QByteArray &)> &change)
    {
        QFile source(m_modelPath);
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = source.readAll();
        change(bytes);
        const QString path = m_dir.filePath(name);
        QFile out(path);
        // A short write counts as a failure too, or a file cut by a full disk could pass for the
        // variant that was asked for.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return path;
    }

    /** A generated model of another shape. */
    QString writeShape(const QString &name, const std::function<void(WhisperTestModel::Shape &)> &change)
    {
        WhisperTestModel::Shape shape = WhisperTestModel::tiny();
        change(shape);
        const QString path = m_dir.filePath(name);
        // The writer returns an error text, empty on success, so the result is turned round here:
        // a path when it worked, an empty string when not.
        return WhisperTestModel::write(path, shape).isEmpty() ? path : QString();
    }

    // Allows 1 ms of rounding at both ends. An empty list passes, so a test that needs segments
    // has to check for them itself. A failure here leaves just this helper: the test is marked as
    // failed, but its caller runs on.
    static void checkSegmentsInside(const QList<SpeechSegment> &segments, double from, double to)
    {
        for (const auto &segment : segments) {
            QVERIFY2(segment.start >= from - 1e-3 && segment.start <= segment.end && segment.end <= to + 1e-3,
                qPrintable(
                    QStringLiteral("%1..%2 outside %3..%4").arg(segment.start).arg(segment.end).arg(from).arg(to)));
        }
    }

    /** Collects the warnings logged while it lives. */
    class WarningCatcher {
    public:
        WarningCatcher()
        {
            s_warnings.clear();
            // A Qt message handler is a plain function pointer and cannot capture, hence the
            // static list that the constructor clears. Nothing is passed on to the previous
            // handler, so messages stay out of the test output meanwhile. Keep one catcher alive
            // at a time, as two would share the list.
            m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
                if (type >= QtWarningMsg)
                    s_warnings.append(message);
            });
        }
        ~WarningCatcher() { qInstallMessageHandler(m_previous); }
        // A copy would put the previous handler back a second time, possibly after another one had
        // been installed.
        WarningCatcher(const WarningCatcher &) = delete;
        WarningCatcher &operator=(const WarningCatcher &) = delete;
        [[nodiscard]] QStringList warnings() const { return s_warnings; }

    private:
        static inline QStringList s_warnings;
        QtMessageHandler m_previous;
    };

    static std::vector<float> tone(double seconds, double frequency)
    {
        std::vector<float> samples(size_t(seconds * VoiceActivity::sampleRate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(0.3 * std::sin(2 * M_PI * frequency * double(i) / VoiceActivity::sampleRate));
        return samples;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Generated at test time into the build tree, next to the test binary.
        m_modelPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tiny-whisper-model.bin"));
        QCOMPARE(WhisperTestModel::write(m_modelPath, WhisperTestModel::tiny()), QString());
        QVERIFY(m_dir.isValid());
        // Without a known model to compare with, neither size nor digest is checked, just the
        // structure of the file. If a check in here fails, Qt Test runs none of the test
        // functions, so they can use m_engine without testing it.
        auto loaded = WhisperEngine::load(m_modelPath, std::nullopt);
        QVERIFY2(loaded.engine, qPrintable(loaded.error));
        m_engine = std::move(loaded.engine);
    }

    // Writes the same shape a second time and compares digests. Expectations that depend on what
    // the random weights happen to produce, such as the detected language not being German, hold
    // from run to run only while the generator gives identical bytes.
    void generatedModelIsDeterministic()
    {
        const QString again = m_dir.filePath(QStringLiteral("again.bin"));
        QCOMPARE(WhisperTestModel::write(again, WhisperTestModel::tiny()), QString());
        QCOMPARE(SpeechModelValidator::sha256(again), SpeechModelValidator::sha256(m_modelPath));
    }

    void recognitionReturnsSegmentsInsideTheAudio_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("fixed language") << QStringLiteral("en");
        QTest::newRow("automatic") << QString();
    }

    void recognitionReturnsSegmentsInsideTheAudio()
    {
        QFETCH(QString, language);
        std::vector<float> audio;
        TestAudio::voice(audio, 2.0);
        QVERIFY(m_engine->hasTokenizer());
        // The parameter tests below pass the same 448 to FullParams as the token context.
        QCOMPARE(m_engine->maxTokenContext(), 448);

        DecodingOptions options = DecodingOptions::forLanguage(language);
        // Random weights pick a window's first timestamp anywhere in it, usually past the audio's end, and
        // whisper.cpp then drops the segment; holding the first timestamp to the first second keeps one.
        options.maxInitialTimestamp = 1.0f;
        const RecognitionOutcome outcome = m_engine->transcribe(audio, options);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QCOMPARE(outcome.results.size(), 1);
        const RecognitionResult &result = outcome.results.first();
        // With automatic detection the result has to name the language that was found, not echo
        // the "auto" that whisper.cpp is given as the request.
        if (language.isEmpty())
            QVERIFY(!result.language.isEmpty() && result.language != QLatin1String("auto"));
        else
            QCOMPARE(result.language, language);
        QVERIFY(!result.segments.isEmpty());
        checkSegmentsInside(result.segments, 0, 2.0);
    }

    void voiceActivityChunkingRecognisesEachChunkAtItsOffset()
    {
        // Two stretches of voice, 31 s apart at most, so they cannot share one 30 s window.
        std::vector<float> audio;
        TestAudio::voice(audio, 20.0);
        TestAudio::silence(audio, 5.0);
        TestAudio::voice(audio, 15.0);
        DecodingOptions options = DecodingOptions::forLanguage(QStringLiteral("en"));
        options.chunkingStrategy = DecodingOptions::ChunkingStrategy::voiceActivity;

        QList<double> progress;
        const RecognitionOutcome outcome = m_engine->transcribeReportingProgress(
            audio, options, nullptr, [&progress](double share) { progress.append(share); });
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        // The audio is 20 + 5 + 15 = 40 s, so it is cut in the pause from 20 to 25 s. 22.5 s is
        // the middle of that pause: if the second chunk's times were not moved by its offset, they
        // would start near 0 and fall below that bound.
        QCOMPARE(outcome.results.size(), 2);
        checkSegmentsInside(outcome.results[0].segments, 0, 22.5);
        checkSegmentsInside(outcome.results[1].segments, 22.5, 40.0);

        // Progress runs from 0 to 1 without going back, and moves on at each window the engine finishes.
        QVERIFY(progress.size() >= 4);
        QCOMPARE(progress.first(), 0.0);
        QCOMPARE(progress.last(), 1.0);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        // Reports of the two ends alone would pass the checks above. The first chunk ends at about
        // half of the 40 s, so some report has to lie well between 0 and 1.
        QVERIFY(std::any_of(progress.begin(), progress.end(), [](double p) { return p > 0.3 && p < 0.9; }));
    }

    void windowsOfARecordingCarryTheLanguage_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("detections");
        QTest::newRow("first window detected") << QString() << 1;
        // The model hears its usual language, not German: the first window is decoded again in the one heard.
        QTest::newRow("a hint the first window contradicts") << QStringLiteral("de") << 0;
    }

    // Recognises a recording of three chunks in one call, then each chunk by itself with the
    // reported language fixed, and compares texts and start times. The second recognition is the
    // reference: a window decoded in a wrong language or placed at a wrong offset shows up as a
    // difference.
    void windowsOfARecordingCarryTheLanguage()
    {
        QFETCH(QString, hint);
        QFETCH(int, detections);
        // Only the first window of a chunked recording runs a detection pass; each later one is decoded in the
        // language of the window before, checked against its own encoding. Either way every window reads exactly
        // as a recognition told the language it reports.
        std::vector<float> audio;
        // 57 s in all, with pauses at 20 to 25 s and 40 to 45 s, which makes three chunks. The
        // stretches differ in loudness, and the one at 0.05 still has to count as voice or the
        // second chunk would be missing.
        TestAudio::voice(audio, 20.0);
        TestAudio::silence(audio, 5.0);
        TestAudio::voice(audio, 15.0, 0.05f);
        TestAudio::silence(audio, 5.0);
        TestAudio::voice(audio, 12.0, 0.6f);
        DecodingOptions automatic = DecodingOptions::forLanguage(QString());
        automatic.temperatureFallbackCount = 0;
        automatic.chunkingStrategy = DecodingOptions::ChunkingStrategy::voiceActivity;
        automatic.languageHint = hint;

        // The counter belongs to the shared engine and keeps what earlier tests added, so the
        // difference is what counts.
        const int before = m_engine->languageDetections();
        const RecognitionOutcome outcome = m_engine->transcribe(audio, automatic);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QCOMPARE(m_engine->languageDetections() - before, detections);
        const auto chunks = VoiceActivity::chunks(audio, VoiceActivity::silenceThreshold);
        QCOMPARE(outcome.results.size(), qsizetype(chunks.size()));
        QCOMPARE(outcome.results.size(), 3);
        for (qsizetype i = 0; i < outcome.results.size(); ++i) {
            const RecognitionResult &result = outcome.results[i];
            QVERIFY(whisper_lang_id(result.language.toLatin1().constData()) >= 0);
            // Serves both rows: with an empty hint a language must have been found, and with "de"
            // the hint must have been given up.
            QVERIFY(result.language != hint);
            DecodingOptions told = DecodingOptions::forLanguage(result.language);
            told.temperatureFallbackCount = 0;
            // The span points into audio without copying it. Decoded alone, the window's times
            // start at 0, so the chunk's begin is added before they are compared.
            const std::span<const float> window = std::span<const float>(audio).subspan(
                chunks[size_t(i)].begin, chunks[size_t(i)].end - chunks[size_t(i)].begin);
            const RecognitionOutcome alone = m_engine->transcribe(window, told);
            QVERIFY(alone.ok());
            const QList<SpeechSegment> expected = alone.allSegments();
            QCOMPARE(result.segments.size(), expected.size());
            const double offset = double(chunks[size_t(i)].begin) / VoiceActivity::sampleRate;
            for (qsizetype k = 0; k < expected.size(); ++k) {
                QCOMPARE(result.segments[k].text, expected[k].text);
                // Compared in whole hundredths of a second, the unit of whisper.cpp's timestamps,
                // so that adding the offset in floating point cannot make equal times differ. A
                // segment 1.00 s into a chunk that begins at 24.8 s gives 2580 on both sides.
                QCOMPARE(qRound(result.segments[k].start * 100), qRound((expected[k].start + offset) * 100));
            }
        }
    }

    void automaticLanguageDrivesTheDecoding()
    {
        // Whatever language the detection finds is the one the window is decoded in: the same text and times as
        // a recognition told that language, call after call.
        std::vector<float> audio;
        TestAudio::voice(audio, 12.0);
        DecodingOptions automatic = DecodingOptions::forLanguage(QString());
        automatic.temperatureFallbackCount = 0; // sampled fallbacks would differ from call to call
        const RecognitionOutcome detected = m_engine->transcribe(audio, automatic);
        QVERIFY2(detected.ok(), qPrintable(detected.error));
        QCOMPARE(detected.results.size(), 1);
        const QString language = detected.results[0].language;
        QVERIFY(whisper_lang_id(language.toLatin1().constData()) >= 0);

        DecodingOptions told = DecodingOptions::forLanguage(language);
        told.temperatureFallbackCount = 0;
        const RecognitionOutcome fixed = m_engine->transcribe(audio, told);
        QVERIFY2(fixed.ok(), qPrintable(fixed.error));
        QCOMPARE(fixed.results.size(), 1);
        QCOMPARE(fixed.results[0].language, language);
        QCOMPARE(fixed.results[0].segments.size(), detected.results[0].segments.size());
        for (qsizetype i = 0; i < fixed.results[0].segments.size(); ++i) {
            QCOMPARE(fixed.results[0].segments[i].text, detected.results[0].segments[i].text);
            QCOMPARE(fixed.results[0].segments[i].start, detected.results[0].segments[i].start);
        }
        // Repeats the automatic call after one with a fixed language, so a language left behind in
        // the engine by the calls before would not go unnoticed if it changed the result.
        const RecognitionOutcome again = m_engine->transcribe(audio, automatic);
        QVERIFY(again.ok());
        QCOMPARE(again.results[0].language, language);
    }

    void cancelledRecognitionFails()
    {
        std::vector<float> audio;
        TestAudio::voice(audio, 2.0);
        // The flag is already set when the call begins, so the outcome does not depend on timing
        // between threads.
        const std::atomic_bool cancel = true;
        // A cancellation is asked for, so whisper.cpp's report of the abort is no warning.
        const WarningCatcher catcher;
        const RecognitionOutcome outcome = m_engine->transcribe(audio, DecodingOptions(), &cancel);
        QVERIFY(!outcome.ok());
        QCOMPARE(catcher.warnings(), QStringList());
    }

    void automaticLanguageRunsWithoutComplaint_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("short window") << 2.0;
        QTest::newRow("window longer than detection listens") << 14.0;
    }

    void automaticLanguageRunsWithoutComplaint()
    {
        // The detection sets up its encoder context with a run that must not reach whisper.cpp's complaints
        // (a run over too little audio ends before the context is set, and says so).
        QFETCH(double, seconds);
        std::vector<float> audio;
        TestAudio::voice(audio, seconds);
        DecodingOptions automatic = DecodingOptions::forLanguage(QString());
        automatic.temperatureFallbackCount = 0;
        const WarningCatcher catcher;
        const RecognitionOutcome outcome = m_engine->transcribe(audio, automatic);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QCOMPARE(catcher.warnings(), QStringList());
    }

    // Runs a fixed series of calls on the shared engine and counts the detection passes each one
    // adds. The reuse depends on what the engine remembers from the call before, so the steps are
    // one scenario and cannot be reordered or run singly.
    void liveDetectionIsReusedForTheSameTail()
    {
        // A live pass over a tail that has grown keeps the language found for its start until the tail offers
        // twice the audio; a tail that starts elsewhere, or a call that does not ask for reuse, is listened to
        // afresh. Every call still reports the language it was decoded in.
        DecodingOptions live = DecodingOptions::forLanguage(QString());
        live.temperatureFallbackCount = 0;
        live.reuseLanguageDetection = true;
        DecodingOptions fresh = live;
        fresh.reuseLanguageDetection = false;

        std::vector<float> start;
        TestAudio::voice(start, 2.0);
        std::vector<float> grown = start;
        // The grown tail begins with the very samples of the first and is 3.5 s against 2 s long,
        // 1.75 times the audio, so it stays below the doubling that calls for a new detection.
        TestAudio::voice(grown, 1.5);
        // Dropping 800 samples moves the start by 50 ms, which is enough for the tail to count as
        // another one although nearly all of its audio is the same.
        const std::vector<float> shifted(grown.begin() + 800, grown.end());
        std::vector<float> doubled = shifted;
        // Begins exactly like the shifted tail and is twice as long, 6.9 s against 3.45 s. The
        // start matches, so the length alone brings on the new detection.
        doubled.insert(doubled.end(), shifted.begin(), shifted.end());

        struct Step {
            const char *what;
            const std::vector<float> *audio;
            const DecodingOptions *options;
            int detections;
        };
        const Step steps[] = {
            { "first tail", &start, &live, 1 },
            { "the same tail, grown", &grown, &live, 0 },
            { "the same tail again", &grown, &live, 0 },
            { "not asking for reuse", &grown, &fresh, 1 },
            { "another start", &shifted, &live, 1 },
            { "twice the audio", &doubled, &live, 1 },
        };
        for (const Step &step : steps) {
            const int before = m_engine->languageDetections();
            const RecognitionOutcome outcome = m_engine->transcribe(*step.audio, *step.options);
            QVERIFY2(outcome.ok(), step.what);
            QCOMPARE(outcome.results.size(), 1);
            QVERIFY2(whisper_lang_id(outcome.results[0].language.toLatin1().constData()) >= 0, step.what);
            QVERIFY2(m_engine->languageDetections() - before == step.detections, step.what);
        }
    }

    void singleEncoderPassKeepsToTheFirstWindow()
    {
        // A live pass reads the start of a long tail once and leaves the rest to the next pass, quietly.
        std::vector<float> audio;
        TestAudio::voice(audio, 45.0);
        DecodingOptions live = DecodingOptions::forLanguage(QStringLiteral("en"));
        live.temperatureFallbackCount = 0;
        live.singleEncoderPass = true;
        const WarningCatcher catcher;
        const RecognitionOutcome outcome = m_engine->transcribe(audio, live);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        // The audio lasts 45 s, so a second window would have room for segments after 30 s. The
        // fixed language also means that no detection is needed before the decoding.
        checkSegmentsInside(outcome.allSegments(), 0.0, 30.0);
        QCOMPARE(catcher.warnings(), QStringList());
    }

    // The expected values follow from the window's length. The encoder has 50 positions a second,
    // and the rows add 16: 5 s give 250 + 16 = 266, 12.5 s give 625 + 16 = 641. The token budget
    // adds 16 as well: 8 x 1 + 16 = 24 and 8 x 12.5 + 16 = 116. For 30 s the sums are 1516, above
    // the encoder's 1500 positions, and 256 tokens; both settings then stay at 0.
    void windowLengthShapesTheLiveCall_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("budget");
        QTest::addColumn<int>("sampleLength"); // 0: none
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("audioContext"); // 0: the full 30 s
        QTest::addColumn<int>("maxTokens"); // 0: the whole token context

        QTest::newRow("final pass: nothing fitted") << false << 0.0 << 0 << 5.0 << 0 << 0;
        QTest::newRow("encoder fitted to 5 s") << true << 0.0 << 0 << 5.0 << 266 << 0;
        QTest::newRow("30 s need the full encoder") << true << 0.0 << 0 << 30.0 << 0 << 0;
        QTest::newRow("budget over 1 s") << true << 8.0 << 0 << 1.0 << 66 << 24;
        QTest::newRow("budget over 12.5 s") << true << 8.0 << 0 << 12.5 << 641 << 116;
        QTest::newRow("budget above the token context") << true << 8.0 << 0 << 30.0 << 0 << 0;
        // The budget for 5 s is 8 x 5 + 16 = 56 tokens, and the smaller of budget and sample
        // length wins: 40 stays here, while 100 in the next row comes down to 56. With fitting
        // off, the encoder keeps its full length in both.
        QTest::newRow("a smaller sample length stays") << false << 8.0 << 40 << 5.0 << 0 << 40;
        QTest::newRow("budget below the sample length") << false << 8.0 << 100 << 5.0 << 0 << 56;
    }

    void windowLengthShapesTheLiveCall()
    {
        QFETCH(bool, fit);
        QFETCH(double, budget);
        QFETCH(int, sampleLength);
        QFETCH(double, seconds);
        QFETCH(int, audioContext);
        QFETCH(int, maxTokens);
        DecodingOptions options;
        options.fitEncoderToWindow = fit;
        options.tokenBudgetPerSecond = budget;
        // 0 in the table means that the option is left unset, which differs from asking for a
        // length of 0.
        if (sampleLength > 0)
            options.sampleLength = sampleLength;
        WhisperEngine::FullParams full(options, 448);
        full.fitToWindow(size_t(seconds * VoiceActivity::sampleRate));
        QCOMPARE(full.params().audio_ctx, audioContext);
        QCOMPARE(full.params().max_tokens, maxTokens);
    }

    // Follows a language from the user's choice to the string whisper.cpp receives. Automatic has
    // an empty engine code, which switches detection on and becomes "auto"; the others pass their
    // code through unchanged.
    void languageReachesTheDecodingParameters_data()
    {
        QTest::addColumn<TranscriptionLanguage>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("automatic detects") << TranscriptionLanguage::automatic << QStringLiteral("auto");
        QTest::newRow("german is fixed") << TranscriptionLanguage::german << QStringLiteral("de");
        QTest::newRow("portuguese is fixed") << TranscriptionLanguage::portugueseBR << QStringLiteral("pt");
    }

    void languageReachesTheDecodingParameters()
    {
        QFETCH(TranscriptionLanguage, language);
        QFETCH(QString, expected);
        const DecodingOptions options = DecodingOptions::forLanguage(TranscriptionLanguages::engineCode(language));
        QCOMPARE(options.detectLanguage, language == TranscriptionLanguage::automatic);
        const WhisperEngine::FullParams full(options, 448);
        QCOMPARE(QString::fromLatin1(full.params().language), expected);
        // whisper.cpp's own flag would stop after detection without transcribing anything.
        QVERIFY(!full.params().detect_language);
    }

    // Fixes what default options turn into, including values that would otherwise come from
    // whisper.cpp. Some differ from the library's own defaults, such as suppress_blank and
    // print_progress being off, so they have to be set explicitly and would be lost if the mapping
    // skipped them.
    void decodingOptionsMapToWhisperParameters()
    {
        const WhisperEngine::FullParams full(DecodingOptions(), 448);
        const whisper_full_params &p = full.params();
        QCOMPARE(p.strategy, WHISPER_SAMPLING_GREEDY);
        QVERIFY(!p.translate);
        QCOMPARE(p.temperature, 0.0f);
        // After a failed decoding whisper.cpp raises the temperature by this step and tries again,
        // at 0.2, 0.4 and so on up to 1.0. The entropy and log probability thresholds below decide
        // what counts as failed, and best_of is the number of candidates sampled once the
        // temperature is above 0.
        QCOMPARE(p.temperature_inc, 0.2f);
        QCOMPARE(p.greedy.best_of, 5);
        QCOMPARE(p.max_tokens, 0);
        QVERIFY(!p.print_special);
        QVERIFY(!p.no_timestamps);
        QVERIFY(!p.token_timestamps);
        QCOMPARE(p.max_initial_ts, 0.0f);
        QCOMPARE(p.offset_ms, 0);
        QCOMPARE(p.duration_ms, 0);
        QVERIFY(p.no_context);
        QVERIFY(p.initial_prompt == nullptr && p.prompt_tokens == nullptr);
        QVERIFY(!p.suppress_blank);
        QVERIFY(p.suppress_regex == nullptr);
        QCOMPARE(p.entropy_thold, 2.4f);
        QCOMPARE(p.logprob_thold, -1.0f);
        QCOMPARE(p.no_speech_thold, 0.6f);
        QVERIFY(!p.print_progress && !p.print_realtime);
        QVERIFY(!p.vad);
    }

    // Each row names a file, how it is compared with a known model, and a part of the expected
    // message. The files are written while the table is built, before the first row is checked, so
    // each needs a name of its own or a later row would overwrite an earlier one.
    void badModelFilesFailWithAMessage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("known"); // "" = structure only, "size" = expect another size, "sha" = bad digest
        QTest::addColumn<QString>("message");

        const auto variant = [this](const char *name, std::function<void(QByteArray &)> change) {
            return writeVariant(QString::fromLatin1(name), std::move(change));
        };
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("absent.bin")) << ""
                                 << "not found";
        QTest::newRow("empty") << variant("empty.bin", [](QByteArray &b) { b.clear(); }) << ""
                               << "empty";
        // The header stays whole and the tensors end too early, whereas the next row cuts the
        // header itself: 20 bytes hold the magic and four of its eleven numbers.
        QTest::newRow("truncated") << variant("truncated.bin", [](QByteArray &b) { b.truncate(b.size() / 2); }) << ""
                                   << "damaged";
        QTest::newRow("cut inside the header") << variant("header.bin", [](QByteArray &b) { b.truncate(20); }) << ""
                                               << "damaged";
        QTest::newRow("wrong magic") << variant("magic.bin", [](QByteArray &b) { b[0] = 'X'; }) << ""
                                     << "not a speech model";
        QTest::newRow("random bytes") << variant("random.bin",
            [](QByteArray &b) {
                for (int i = 0; i < b.size(); ++i)
                    b[i] = char((i * 7919 + 13) % 251);
            }) << ""
                                      << "not a speech model";
        // The magic is followed by eleven 32-bit little-endian numbers, the last of which is the
        // weight type. It starts at 4 + 10 x 4 = 44, so this changes its lowest byte.
        QTest::newRow("unknown weight type") << variant("ftype.bin", [](QByteArray &b) { b[44] = 42; }) << ""
                                             << "weight format";
        // 0 is a weight type that the format does define, unlike 42 above, but it is refused with
        // the same message.
        QTest::newRow("all-f32 header") << variant("f32.bin", [](QByteArray &b) { b[44] = 0; }) << ""
                                        << "weight format";
        // Byte 16 begins the encoder's head count, the fourth number after the magic: 4 + 3 x 4.
        // The state has to divide evenly among the heads.
        QTest::newRow("state does not match heads") << variant("heads.bin", [](QByteArray &b) { b[16] = 3; }) << ""
                                                    << "damaged";
        // Seven bytes are too few for even the three numbers that begin a tensor record, so they
        // cannot be taken for another tensor.
        QTest::newRow("trailing bytes") << variant("trailing.bin", [](QByteArray &b) { b.append(7, '\0'); }) << ""
                                        << "damaged";
        const QString unrunnable = "shape this app cannot run";
        // These files are generated whole with the changed shape instead of being patched, so
        // header and tensors agree. What is refused is the shape, and the message says so instead
        // of calling the file damaged.
        const auto shaped = [this](const char *name, std::function<void(WhisperTestModel::Shape &)> change) {
            return writeShape(QString::fromLatin1(name), std::move(change));
        };
        // For an English vocabulary whisper.cpp gives the first timestamp token the id 50363. Ids
        // start at 0, so 50363 entries are still one too few, and 50364, accepted further down, is
        // the smallest that has it.
        for (const int vocabulary : { 300, 50256, 50300, 50362, 50363 }) {
            const QByteArray name = "vocabulary of " + QByteArray::number(vocabulary);
            QTest::newRow(name) << shaped(name + ".bin", [vocabulary](auto &s) { s.vocabulary = vocabulary; }) << ""
                                << unrunnable;
        }
        // whisper.cpp works out the number of languages from the vocabulary: 51867 - 51765 - 1 =
        // 101, one more than the 100 in its table. 51866 gives exactly 100 and is accepted below.
        QTest::newRow("multilingual vocabulary naming unknown languages")
            << shaped("vocabulary-51867.bin", [](auto &s) { s.vocabulary = 51867; }) << "" << unrunnable;
        QTest::newRow("text context of 2")
            << shaped("text-2.bin", [](auto &s) { s.textContext = 2; }) << "" << unrunnable;
        QTest::newRow("text context of 1")
            << shaped("text-1.bin", [](auto &s) { s.textContext = 1; }) << "" << unrunnable;
        // q4_0, q4_1, q8_0, q5_0 and q5_1 all store rows in blocks of 32 values; rows of 16 fill no block, though
        // each tensor as a whole holds a whole number of blocks.
        for (const int format : { 2, 3, 7, 8, 9 }) {
            const QByteArray name = "weight format " + QByteArray::number(format) + " with a state of 16";
            QTest::newRow(name) << shaped(name + ".bin", [format](auto &s) {
                s.weightFormat = format;
                s.state = 16;
                // 51866 x 16 = 829856 values are exactly 25933 blocks of 32, so a check of the
                // tensor's total size would let it pass. A row of 16 still fills half a block, and
                // that is what has to be noticed.
                s.vocabulary = 51866; // every tensor a whole number of blocks
            }) << "" << unrunnable;
        }
        // 48 is more than one block but no multiple of 32, so a check that a row holds at least
        // one block would not be enough. The total again comes out even: 51866 x 48 / 32 = 77799.
        QTest::newRow("q8_0 rows of 48 values") << shaped("q8-48.bin", [](auto &s) {
            s.weightFormat = 7;
            s.state = 48;
            s.vocabulary = 51866;
        }) << "" << unrunnable;
        QTest::newRow("three huge dimensions") << variant("huge.bin",
            [](QByteArray &b) {
                // The first tensor record, its dimensions made as large as the format allows.
                const QByteArray name = "encoder.positional_embedding";
                // A record starts with three 32-bit numbers for dimension count, name length and
                // type. The two dimensions of this tensor follow and then its name, so the record
                // begins 12 + 8 = 20 bytes before the name.
                const qsizetype record = b.indexOf(name) - 20;
                b.truncate(record);
                // The new record claims three dimensions, type 0 and 2147483647 for each
                // dimension. Their product is near 2 to the power of 93, far beyond 64 bits, so
                // multiplying them without a check would wrap round to a misleading size.
                for (const qint32 value : { 3, qint32(name.size()), 0, INT32_MAX, INT32_MAX, INT32_MAX })
                    b.append(reinterpret_cast<const char *>(&value), sizeof value);
                b.append(name);
            }) << ""
                                               << "damaged";
        QTest::newRow("known model of the wrong size") << m_modelPath << "size"
                                                       << "wrong size";
        QTest::newRow("known model with another checksum") << m_modelPath << "sha"
                                                           << "checksum";
    }

    void badModelFilesFailWithAMessage()
    {
        QFETCH(QString, path);
        QFETCH(QString, known);
        QFETCH(QString, message);
        QVERIFY(!path.isEmpty());

        std::optional<KnownSpeechModel> expected;
        const qint64 size = QFileInfo(m_modelPath).size();
        // Each case gets one thing wrong. Here the digest is the right one and the size is a byte
        // too large; in the other the size is right and the digest is 64 times the letter a. The
        // message therefore shows which check refused the file.
        if (known == QLatin1String("size"))
            expected
                = KnownSpeechModel { QStringLiteral("x.bin"), size + 1, SpeechModelValidator::sha256(m_modelPath) };
        else if (known == QLatin1String("sha"))
            expected = KnownSpeechModel { QStringLiteral("x.bin"), size, QByteArray(64, 'a') };

        const QString problem = SpeechModelValidator::validate(path, expected);
        QVERIFY2(problem.contains(message, Qt::CaseInsensitive), qPrintable(problem));
        // The same file handed to the engine ends as the same error instead of reaching whisper.cpp.
        const auto loaded = WhisperEngine::load(path, expected);
        QVERIFY(!loaded.engine);
        QCOMPARE(loaded.error, problem);
    }

    // The accepted side of the limits tested above. Each row is a complete generated model, and
    // the test both checks its structure and runs a recognition, so the validator is held to what
    // the engine can really do.
    void unusualShapesThatRunAreAccepted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        // The smallest sizes whisper.cpp runs, measured, next to the refused ones above.
        QTest::newRow("English vocabulary with its first timestamp token")
            << writeShape("vocabulary-50364.bin", [](auto &s) { s.vocabulary = 50364; }) << "en";
        QTest::newRow("multilingual vocabulary of 51866")
            << writeShape("vocabulary-51866.bin", [](auto &s) { s.vocabulary = 51866; }) << QString();
        QTest::newRow("text context of 3") << writeShape("text-3.bin", [](auto &s) { s.textContext = 3; }) << QString();
        // 32 values are exactly one block, the smallest state these formats can store, next to the
        // 16 and 48 that are refused.
        QTest::newRow("q5_1 rows of one block") << writeShape("q5_1-32.bin", [](auto &s) {
            s.weightFormat = 9;
            s.state = 32;
        }) << QString();
        // The 8- and 4-bit formats go through the processor's matrix tiles where it has them; those kernels must
        // not be what a model chosen from disk runs into.
        QTest::newRow("q8_0 rows of one block") << writeShape("q8_0-32.bin", [](auto &s) {
            s.weightFormat = 7;
            s.state = 32;
        }) << QString();
        QTest::newRow("q4_0 rows of two blocks") << writeShape("q4_0-64.bin", [](auto &s) {
            s.weightFormat = 2;
            s.state = 64;
        }) << QString();
    }

    void unusualShapesThatRunAreAccepted()
    {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QVERIFY(!path.isEmpty());
        // An empty string means that no problem was found. Checked before loading, so a wrong
        // refusal shows up as the validator's own message.
        QCOMPARE(SpeechModelValidator::checkStructure(path), QString());
        const auto loaded = WhisperEngine::load(path, std::nullopt);
        QVERIFY2(loaded.engine, qPrintable(loaded.error));
        DecodingOptions options;
        options.language = language;
        // Eight tokens are enough to take the decoder through its steps. Random weights give no
        // reason to expect an early end of text, so the limit keeps each row short.
        options.sampleLength = 8;
        const auto samples = tone(1.5, 220);
        // Getting here at all is the point: these shapes do not crash the recognition.
        const RecognitionOutcome outcome = loaded.engine->transcribe(samples, options);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    }

    // The counterpart to the two known-model rows among the bad files: the same file with its true
    // size and digest has to load, which shows that those rows fail because of the altered values.
    void knownModelWithMatchingChecksumLoads()
    {
        const KnownSpeechModel known { QStringLiteral("tiny.bin"), QFileInfo(m_modelPath).size(),
            SpeechModelValidator::sha256(m_modelPath) };
        const auto loaded = WhisperEngine::load(m_modelPath, known);
        QVERIFY2(loaded.engine, qPrintable(loaded.error));
    }
};

QTEST_GUILESS_MAIN(WhisperEngineTest)
#include "WhisperEngineTest.moc"
