import QtQuick
import QtTest
import Quimbly
import QuimblyTest

// The recording screens' buttons and keys reach the window's actions, and Ctrl+L means start when nothing records
// and stop and save while a recording runs, never both.
Item {
    id: root
    width: 880
    height: 560

    property bool starting: false

    RecordingControl {
        id: control
        anchors.horizontalCenter: parent.horizontalCenter
        y: 11
        recorder: RecordingFixture.session
        isStarting: root.starting
    }
    RecordingOverlay {
        id: overlay
        anchors.fill: parent
        recorder: RecordingFixture.session
        isStarting: root.starting
        shown: false
    }
    CallPromptBanner {
        id: banner
        width: parent.width
        shown: false
    }

    SignalSpy { id: starts; target: control; signalName: "start" }
    SignalSpy { id: stops; target: control; signalName: "stop" }
    SignalSpy { id: overlayStops; target: overlay; signalName: "stop" }
    SignalSpy { id: cancels; target: overlay; signalName: "cancel" }
    SignalSpy { id: records; target: banner; signalName: "record" }
    SignalSpy { id: dismissals; target: banner; signalName: "dismiss" }

    TestCase {
        name: "RecordingControls"
        when: windowShown

        function init() {
            RecordingFixture.stop()
            root.starting = false
            overlay.shown = false
            banner.shown = false
            // The overlay fades out; until it has gone it still covers the window.
            tryVerify(() => !overlay.visible && !banner.visible)
            for (const spy of [starts, stops, overlayStops, cancels, records, dismissals])
                spy.clear()
        }

        function child(parentItem, name) {
            return findChild(parentItem, name)
        }

        function test_listenStartsFromButtonAndKey() {
            const listen = child(control, "listenButton")
            verify(listen.visible)
            mouseClick(listen)
            compare(starts.count, 1)
            keyClick(Qt.Key_L, Qt.ControlModifier)
            compare(starts.count, 2)
            compare(overlayStops.count, 0)
        }

        function test_preparingEscapeCancelsAndCtrlLDoesNothing() {
            root.starting = true
            overlay.shown = true
            tryVerify(() => child(control, "preparingPill").visible)
            verify(child(overlay, "preparingContent").visible)
            keyClick(Qt.Key_L, Qt.ControlModifier)
            compare(starts.count, 0)
            compare(overlayStops.count, 0)
            keyClick(Qt.Key_Escape)
            compare(cancels.count, 1)
            mouseClick(child(overlay, "cancelPreparing"))
            compare(cancels.count, 2)
        }

        function test_recordingCtrlLStopsOnceAndEscapeCancels() {
            RecordingFixture.start("microphone")
            tryVerify(() => RecordingFixture.isRecording())
            overlay.shown = true
            tryVerify(() => child(control, "recordingPill").visible)
            tryVerify(() => child(overlay, "recordingContent").visible)
            keyClick(Qt.Key_L, Qt.ControlModifier)
            compare(overlayStops.count, 1)
            compare(starts.count, 0)
            mouseClick(child(overlay, "stopAndSave"))
            compare(overlayStops.count, 2)
            keyClick(Qt.Key_Escape)
            compare(cancels.count, 1)
            mouseClick(child(overlay, "cancelRecording"))
            compare(cancels.count, 2)

            // The pill's own stop button, reachable once nothing covers the top bar.
            overlay.shown = false
            tryVerify(() => !overlay.visible)
            mouseClick(child(control, "stopButton"))
            compare(stops.count, 1)
            keyClick(Qt.Key_Escape)
            compare(cancels.count, 2)
        }

        function test_captionAndMeterFollowTheTranscriber() {
            RecordingFixture.start("microphone")
            tryVerify(() => RecordingFixture.isRecording())
            overlay.shown = true
            const caption = child(overlay, "caption")
            compare(caption.text, "Listening for speech…")
            RecordingFixture.publish("liveText", "Book the venue for March")
            compare(caption.text, "Book the venue for March")
            compare(child(overlay, "statusWord").text, "LISTENING")
            RecordingFixture.publishLevels([0.5])
            const meter = child(overlay, "levelMeter")
            compare(meter.energy.length, 1)
        }

        function test_callRecordingSaysSo() {
            RecordingFixture.start("systemAudio")
            tryVerify(() => RecordingFixture.isRecording())
            overlay.shown = true
            compare(child(overlay, "statusWord").text, "RECORDING CALL")
        }

        function test_bannerRecordsAndDismisses() {
            banner.shown = true
            tryVerify(() => child(banner, "callBanner").y >= 0)
            mouseClick(child(banner, "recordCall"))
            compare(records.count, 1)
            mouseClick(child(banner, "dismissCall"))
            compare(dismissals.count, 1)
        }
    }
}
