#include "FinalPass.h"

#include "DiarizationEngine.h"
#include "DiarizationService.h"
#include "ScriptedSpeechEngine.h"

#include <QCoroTask>
#include <QTest>

#include <stdexcept>

Q_DECLARE_METATYPE(RecognitionOutcome)

namespace {

enum class Diarization { works, modelsFail, runFails };

/** Diarization whose models or run can be made to fail, as a missing model file or a failed run does. */
class FailingDiarization : public DiarizationEngine {
public:
    explicit FailingDiarization(Diarization behaviour)
        : m_behaviour(behaviour)
    {
    }
    std::shared_ptr<Models> prepareModels() override
    {
        if (m_behaviour == Diarization::modelsFail)
            throw std::runtime_error("the model file is damaged");
        return std::make_shared<Models>();
    }
    std::unique_ptr<Manager> createManager(std::shared_ptr<Models>) override
    {
        return std::make_unique<Runner>(m_behaviour);
    }

private:
    class Runner : public Manager {
    public:
        explicit Runner(Diarization behaviour)
            : m_behaviour(behaviour)
        {
        }
        QList<TimedSegment> performCompleteDiarization(std::span<const float>, int, double) override
        {
            if (m_behaviour == Diarization::runFails)
                throw std::runtime_error("out of memory");
            return { { QStringLiteral("S1"), 0.0f, 2.0f }, { QStringLiteral("S2"), 2.0f, 10.0f } };
        }

    private:
        Diarization m_behaviour;
    };
    Diarization m_behaviour;
};

} // namespace

class FinalPassTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failuresKeepWhatCameBeforeAndSayWhy_data()
    {
        QTest::addColumn<RecognitionOutcome>("recognised");
        QTest::addColumn<int>("diarization");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("speakers"); // of the dialogue lines (lines of nobody in particular merge)
        QTest::addColumn<QString>("error"); // empty: none

        const RecognitionOutcome twoSpeakers = ScriptedSpeechEngine::segments(
            { { QStringLiteral("We should ship it."), 0.0f, 1.5f }, { QStringLiteral("Agreed."), 2.5f, 3.5f } });
        QTest::newRow("all goes well") << twoSpeakers << int(Diarization::works)
                                       << QStringLiteral("We should ship it. Agreed.") << QStringList { "S1", "S2" }
                                       << QString();
        QTest::newRow("recognition fails: the caption, no dialogue")
            << RecognitionOutcome::failure(QStringLiteral("Speech recognition failed (error 7)."))
            << int(Diarization::works) << QStringLiteral("the live caption.") << QStringList()
            << QStringLiteral("The recording could not be transcribed in full (Speech recognition failed (error 7)). "
                              "The note keeps the live caption.");
        QTest::newRow("speaker models fail: the dialogue names nobody")
            << twoSpeakers << int(Diarization::modelsFail) << QStringLiteral("We should ship it. Agreed.")
            << QStringList { QString() }
            << QStringLiteral("The speaker models could not be loaded (the model file is damaged). The dialogue names "
                              "no speakers.");
        QTest::newRow("diarization fails: the dialogue names nobody")
            << twoSpeakers << int(Diarization::runFails) << QStringLiteral("We should ship it. Agreed.")
            << QStringList { QString() }
            << QStringLiteral("Telling the speakers apart failed (out of memory). The dialogue names no speakers.");
    }

    void failuresKeepWhatCameBeforeAndSayWhy()
    {
        QFETCH(RecognitionOutcome, recognised);
        QFETCH(int, diarization);
        QFETCH(QString, text);
        QFETCH(QStringList, speakers);
        QFETCH(QString, error);

        auto engine = std::make_shared<ScriptedSpeechEngine>();
        engine->script(recognised);
        DiarizationService diarizer(std::make_unique<FailingDiarization>(Diarization(diarization)));
        QList<double> progress;
        const FinalPass::Outcome outcome = QCoro::waitFor(
            FinalPass::run(engine, DecodingOptions(), &diarizer, QList<float>(5 * FinalPass::sampleRate, 0.1f),
                QStringLiteral("the live caption."), [&progress](double share) { progress.append(share); }));

        QCOMPARE(outcome.transcription.text, text);
        QStringList lineSpeakers;
        for (const auto &line : outcome.transcription.dialogue)
            lineSpeakers.append(line.speakerId);
        QCOMPARE(lineSpeakers, speakers);
        QCOMPARE(outcome.error, error);
        QCOMPARE(progress.last(), 1.0); // the pass ended, whatever its outcome
    }

    void withoutEnoughAudioTheCaptionIsTheText()
    {
        auto engine = std::make_shared<ScriptedSpeechEngine>();
        DiarizationService diarizer(std::make_unique<FailingDiarization>(Diarization::runFails));
        const FinalPass::Outcome outcome = QCoro::waitFor(
            FinalPass::run(engine, DecodingOptions(), &diarizer, QList<float>(FinalPass::minimumSamples - 1, 0.1f),
                QStringLiteral("so the [BLANK_AUDIO] plan"), [](double) {}));
        QCOMPARE(outcome.transcription.text, QStringLiteral("so the. plan"));
        QVERIFY(outcome.transcription.dialogue.isEmpty());
        QCOMPARE(outcome.error, QString());
        QVERIFY(engine->calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(FinalPassTest)
#include "FinalPassTest.moc"
