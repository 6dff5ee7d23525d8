import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The recording control in the centre of the top bar, with one of three faces: the Listen button, the preparing
// pill, or the recording pill with the elapsed time and a stop button. It changes no recording state itself:
// start and stop go back to the window.
Item {
    id: control
    property QtObject recorder
    property bool isStarting: false
    signal start()
    signal stop()

    readonly property RecordingOverlayModel presentation: RecordingOverlayModel {
        recorder: control.recorder
        isStarting: control.isStarting
    }
    readonly property Item currentFace: presentation.face === RecordingOverlayModel.Recording ? recordingPill
                                      : presentation.face === RecordingOverlayModel.Preparing ? preparingPill : startButton

    implicitWidth: currentFace.implicitWidth
    implicitHeight: 30
    Behavior on implicitWidth { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

    // Ctrl+L starts a recording here; while one runs, the recording overlay's Stop & Save owns the keys. A shortcut
    // not in force gives its keys up entirely: a merely disabled one would still block the overlay's.
    Shortcut {
        sequence: control.visible && control.presentation.face === RecordingOverlayModel.StartButton ? "Ctrl+L" : ""
        context: Qt.WindowShortcut
        onActivated: control.start()
    }

    Button {
        id: startButton
        objectName: "listenButton"
        anchors.centerIn: parent
        height: 30
        opacity: control.currentFace === startButton ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        leftPadding: 14
        rightPadding: 6
        Accessible.name: qsTr("Start listening")
        scale: pressed ? 0.96 : (hovered ? 1.03 : 1)
        Behavior on scale { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
        onClicked: control.start()

        contentItem: Row {
            spacing: 7
            SymbolIcon { name: "mic"; tint: "white"; size: 14; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: qsTr("Listen")
                font: StyleGuide.bodyEmphasized
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: hint.implicitWidth + 10
                height: 18
                radius: 5
                color: Qt.rgba(1, 1, 1, 0.14)
                Text {
                    id: hint
                    anchors.centerIn: parent
                    text: control.presentation.listenShortcutText
                    font: StyleGuide.caption
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
            }
        }
        background: Rectangle {
            radius: height / 2
            color: startButton.hovered ? StyleGuide.recordControlHover : StyleGuide.recordControl
            border.width: startButton.visualFocus ? 2 : 0
            border.color: StyleGuide.accent
            Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
        }
    }

    Rectangle {
        id: preparingPill
        objectName: "preparingPill"
        anchors.centerIn: parent
        implicitWidth: preparingRow.implicitWidth + 28
        width: implicitWidth
        height: 30
        radius: height / 2
        color: StyleGuide.recordControl
        opacity: control.currentFace === preparingPill ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        Row {
            id: preparingRow
            anchors.centerIn: parent
            spacing: 8
            ActivitySpinner { size: 14; tint: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: control.presentation.preparingText
                font: StyleGuide.bodyEmphasized
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Rectangle {
        id: recordingPill
        objectName: "recordingPill"
        anchors.centerIn: parent
        implicitWidth: recordingRow.implicitWidth + 14
        width: implicitWidth
        height: 30
        radius: height / 2
        color: StyleGuide.recordControl
        opacity: control.currentFace === recordingPill ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        Row {
            id: recordingRow
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10
            spacing: 8
            Rectangle {
                id: dot
                width: 16
                height: 16
                radius: 8
                color: StyleGuide.record
                anchors.verticalCenter: parent.verticalCenter
                SymbolIcon { anchors.centerIn: parent; name: "mic.fill"; tint: "white"; size: 9 }
                SequentialAnimation on opacity {
                    running: recordingPill.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.45; duration: StyleGuide.pulseDuration; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 1; duration: StyleGuide.pulseDuration; easing.type: Easing.InOutQuad }
                }
            }
            Text {
                text: control.presentation.statusWord
                font: Qt.font({ family: StyleGuide.captionEmphasized.family, pixelSize: StyleGuide.captionEmphasized.pixelSize,
                                weight: StyleGuide.captionEmphasized.weight, letterSpacing: 1.2 })
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                // Digits of equal width: the label is as wide as its widest possible text, so it does not jitter.
                text: control.presentation.elapsedText
                font: StyleGuide.bodyEmphasized
                color: Qt.rgba(1, 1, 1, 0.65)
                width: Math.max(implicitWidth, digits.advanceWidth)
                horizontalAlignment: Text.AlignHCenter
                anchors.verticalCenter: parent.verticalCenter
                TextMetrics { id: digits; font: StyleGuide.bodyEmphasized; text: "00:00" }
            }
            Button {
                id: stopButton
                objectName: "stopButton"
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("Stop and save")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Stop and save")
                onClicked: control.stop()
                contentItem: Item {
                    SymbolIcon { anchors.centerIn: parent; name: "stop.fill"; tint: "white"; size: 10 }
                }
                background: Rectangle {
                    radius: width / 2
                    color: stopButton.hovered ? Qt.rgba(1, 1, 1, 0.24) : Qt.rgba(1, 1, 1, 0.14)
                    border.width: stopButton.visualFocus ? 2 : 0
                    border.color: StyleGuide.accent
                }
            }
        }
    }
}
