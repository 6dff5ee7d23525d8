/*
 * Checks when the diarization service puts its engine to work and what it returns when the engine
 * fails. A fake engine counts its calls in a log shared with the test, and either returns fixed
 * segments or throws while loading models or while running. Each test waits for the diarize task,
 * then reads the turns, the loadFailed flag and the log. The last test uses the service's built-in
 * engine instead.
 */
#include <QTest>
#include <QThread>

#include "DiarizationService.h"

#include <QCoro/QCoroTask>

#include <stdexcept>

namespace {

/** What the fake engine was asked, shared with the test after the service takes the engine. */
struct EngineLog {
    int preparations = 0;
    int managers = 0;
    int runs = 0;
    int lastSampleRate = 0;
    // Stays null until a run happens. The log has no locking: the engine writes it from another
    // thread, and the tests read it only after waiting for the task.
    QThread *runThread = nullptr;
};

class FakeEngine : public DiarizationEngine {
public:
    FakeEngine(
        std::shared_ptr<EngineLog> log, QList<TimedSegment> segments, bool prepareFails = false, bool runFails = false)
        : m_log(std::move(log))
        , m_segments(std::move(segments))
        , m_prepareFails(prepareFails)
        , m_runFails(runFails)
    {
    }

    // Counts before it throws, so a failed attempt shows in the log too.
    std::shared_ptr<Models> prepareModels() override
    {
        ++m_log->preparations;
        if (m_prepareFails)
            throw std::runtime_error("the network is unreachable");
        return std::make_shared<Models>();
    }

    std::unique_ptr<Manager> createManager(std::shared_ptr<Models>) override
    {
        ++m_log->managers;
        return std::make_unique<FakeManager>(this);
    }

private:
    // Reaches the log, the segments and the failure flag through the engine that created it.
    class FakeManager : public Manager {
    public:
        explicit FakeManager(FakeEngine *engine)
            : m_engine(engine)
        {
        }
        QList<TimedSegment> performCompleteDiarization(std::span<const float>, int sampleRate, double) override
        {
            ++m_engine->m_log->runs;
            m_engine->m_log->lastSampleRate = sampleRate;
            m_engine->m_log->runThread = QThread::currentThread();
            if (m_engine->m_runFails)
                throw std::runtime_error("out of memory");
            return m_engine->m_segments;
        }

    private:
        // Not owned: the engine must outlive its managers.
        FakeEngine *m_engine;
    };

    std::shared_ptr<EngineLog> m_log;
    QList<TimedSegment> m_segments;
    bool m_prepareFails;
    bool m_runFails;
};

// The product is cut to whole samples: 3.0 s at the default rate gives 48000. The constant value
// is enough because the fake engine ignores the audio.
QList<float> seconds(double duration, int rate = 16000)
{
    return QList<float>(qsizetype(duration * rate), 0.1f);
}

} // namespace

class DiarizationServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void minimumLength_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("diarized");
        QTest::newRow("2.9 s") << 2.9 << false;
        // The limit is inclusive: exactly 3 s is diarized.
        QTest::newRow("3.0 s") << 3.0 << true;
        QTest::newRow("empty") << 0.0 << false;
    }

    void minimumLength()
    {
        QFETCH(double, duration);
        QFETCH(bool, diarized);
        auto log = std::make_shared<EngineLog>();
        DiarizationService service(
            std::make_unique<FakeEngine>(log, QList<DiarizationEngine::TimedSegment> { { "S1", 0.0f, 1.5f } }));
        const auto turns = QCoro::waitFor(service.diarize(seconds(duration), 16000));
        QCOMPARE(turns.isEmpty(), !diarized);
        // A recording that is too short must not even load the models.
        QCOMPARE(log->preparations, diarized ? 1 : 0);
        QCOMPARE(log->runs, diarized ? 1 : 0);
        if (diarized)
            QCOMPARE(log->lastSampleRate, 16000);
    }

    void turnsAreSortedStablyAndDeliveredOnTheCallersThread()
    {
        auto log = std::make_shared<EngineLog>();
        // Two segments start at 1.0, S1 before S3. A stable sort keeps them in that order, while
        // an unstable one could swap them. The times are exact in float, so they compare equal
        // after widening to double.
        DiarizationService service(std::make_unique<FakeEngine>(log,
            QList<DiarizationEngine::TimedSegment> {
                { "S2", 5.0f, 6.5f }, { "S1", 1.0f, 2.0f }, { "S3", 1.0f, 3.0f }, { "S1", 0.25f, 0.75f } }));
        QThread *resumedOn = nullptr;
        // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
        // variable that outlives the wait; a temporary destroyed earlier would leave them
        // dangling.
        auto job = [&]() -> QCoro::Task<QList<SpeakerTurn>> {
            auto turns = co_await service.diarize(seconds(4), 16000);
            resumedOn = QThread::currentThread();
            co_return turns;
        };
        const auto turns = QCoro::waitFor(job());
        const QList<SpeakerTurn> expected { { "S1", 0.25, 0.75 }, { "S1", 1.0, 2.0 }, { "S3", 1.0, 3.0 },
            { "S2", 5.0, 6.5 } };
        QCOMPARE(turns, expected);
        // waitFor runs on this thread, so the code after co_await must resume here even though the
        // engine ran elsewhere.
        QCOMPARE(resumedOn, QThread::currentThread());
        QVERIFY(log->runThread != nullptr);
        QVERIFY(log->runThread != QThread::currentThread());
    }

    void failedLoadIsNotRetried()
    {
        auto log = std::make_shared<EngineLog>();
        DiarizationService service(
            std::make_unique<FakeEngine>(log, QList<DiarizationEngine::TimedSegment> { { "S1", 0, 1 } }, true));
        // QTest also reports a failure if an expected message never arrives, so this line checks
        // the log entry as well as silencing it.
        QTest::ignoreMessage(QtCriticalMsg, "Falha ao carregar modelos de diarização: the network is unreachable");
        QVERIFY(QCoro::waitFor(service.diarize(seconds(4), 16000)).isEmpty());
        QVERIFY(service.loadFailed());
        QCOMPARE(log->preparations, 1);

        // The next recording gets no turns, without preparing the models again and without a log line.
        QVERIFY(QCoro::waitFor(service.diarize(seconds(10), 16000)).isEmpty());
        QVERIFY(service.loadFailed());
        QCOMPARE(log->preparations, 1);
        QCOMPARE(log->managers, 0);
        QCOMPARE(log->runs, 0);
    }

    // A run that throws costs only its own turns. The second round must reuse the models and the
    // manager, which gives one preparation, one manager and two runs.
    void failedRunKeepsTheManager()
    {
        auto log = std::make_shared<EngineLog>();
        DiarizationService service(
            std::make_unique<FakeEngine>(log, QList<DiarizationEngine::TimedSegment> { { "S1", 0, 1 } }, false, true));
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtCriticalMsg, "Diarização falhou: out of memory");
            QVERIFY(QCoro::waitFor(service.diarize(seconds(4), 16000)).isEmpty());
        }
        QVERIFY(!service.loadFailed());
        QCOMPARE(log->preparations, 1);
        QCOMPARE(log->managers, 1);
        QCOMPARE(log->runs, 2);
    }

    void realEngineOnSilence()
    {
        // The built-in engine downloads nothing; a silent recording has no speech and so no turns.
        DiarizationService service;
        // Five seconds is above the 3 s minimum, so the empty result comes from the engine and not
        // from the length check.
        QVERIFY(QCoro::waitFor(service.diarize(QList<float>(16000 * 5, 0.0f), 16000)).isEmpty());
        QVERIFY(!service.loadFailed());
    }
};

QTEST_GUILESS_MAIN(DiarizationServiceTest)
#include "DiarizationServiceTest.moc"
