// The window's call prompt over the real call detector: another application recording the default microphone of
// the test sound server raises the prompt once per call.
#include "CallDetector.h"
#include "ContentViewModel.h"
#include "ModelContext.h"
#include "ScriptedWindowTranscriber.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
/** Another application recording the default microphone until it is stopped. */
class OtherApp {
public:
    OtherApp()
    {
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("parecord"), { QStringLiteral("--raw") });
        m_process.waitForStarted();
    }
    ~OtherApp() { stop(); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

constexpr int eventTimeout = 5000;
}

class CallPromptTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void promptOncePerCall()
    {
        auto store = ModelContext::openInMemory();
        ContentViewModel::Services services;
        services.store = store.get();
        services.transcriber = new ScriptedWindowTranscriber;
        auto *detector = new CallDetector;
        services.callDetector = detector;
        services.requestMicrophone
            = []() -> QCoro::Task<MicPermissionStatus> { co_return MicPermissionStatus::granted; };
        ContentViewModel window(services);
        detector->setParent(&window);
        auto job = window.windowStartJob();
        QVERIFY(detector->deviceID() != CallDetector::noDevice);
        QVERIFY(!window.showCallPrompt());

        // GIVEN a call takes the microphone: the prompt comes up.
        auto call = std::make_unique<OtherApp>();
        QTRY_VERIFY_WITH_TIMEOUT(window.showCallPrompt(), eventTimeout);
        QVERIFY(window.callBannerVisible());
        // WHEN it is dismissed THEN it stays away while the call goes on...
        window.dismissCallPrompt();
        QVERIFY(!window.showCallPrompt());
        auto secondStream = std::make_unique<OtherApp>();
        QTest::qWait(500);
        QVERIFY(!window.showCallPrompt());
        // ...and comes back for the next call, once the microphone was released in between.
        secondStream.reset();
        call.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!detector->isMicInUse(), eventTimeout);
        QVERIFY(!window.callSessionHandled());
        call = std::make_unique<OtherApp>();
        QTRY_VERIFY_WITH_TIMEOUT(window.showCallPrompt(), eventTimeout);
    }
};

QTEST_MAIN(CallPromptTest)
#include "CallPromptTest.moc"
