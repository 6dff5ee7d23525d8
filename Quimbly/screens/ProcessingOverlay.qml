import QtQuick
import Quimbly

// Shown while a finished recording is transcribed and saved: a scrim and a card with a spinner, what is happening
// and how far the final pass has come. It has no buttons; it goes when saving ends.
Item {
    id: overlay
    property QtObject recorder
    property bool shown: false

    readonly property RecordingOverlayModel presentation: RecordingOverlayModel { recorder: overlay.recorder }

    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        color: StyleGuide.scrim
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        objectName: "processingCard"
        anchors.centerIn: parent
        width: Math.min(400, overlay.width - 32)
        height: column.implicitHeight + 56
        radius: 22
        color: StyleGuide.surface
        border.width: 1
        border.color: StyleGuide.border
        scale: overlay.shown ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

        SoftShadow {
            anchors.fill: parent
            z: -1
            radius: parent.radius
            color: StyleGuide.cardShadowColor
            blur: StyleGuide.cardShadowBlur
            offsetY: StyleGuide.cardShadowOffset
        }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 56
            spacing: 16
            ActivitySpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 38
                tint: StyleGuide.accent
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Finishing up…")
                font: StyleGuide.titleMedium
                color: StyleGuide.textPrimary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Transcribing and identifying who spoke. This takes a moment for longer calls.")
                font: StyleGuide.callout
                lineHeight: 1.15
                color: StyleGuide.textSecondary
            }
            Column {
                objectName: "transcriptionProgress"
                width: parent.width
                spacing: 8
                ProgressTrack {
                    width: parent.width
                    value: overlay.presentation.transcriptionProgress
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overlay.presentation.transcriptionProgressText
                    font: StyleGuide.caption
                    color: StyleGuide.textTertiary
                }
            }
        }
    }
}
