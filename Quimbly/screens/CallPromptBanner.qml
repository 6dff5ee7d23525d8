import QtQuick
import Quimbly

// Offers to record a call when another application takes the microphone. It slides in from the top with a fade;
// Record and Dismiss go back to the window.
Item {
    id: banner
    property bool shown: false
    signal record()
    signal dismiss()

    implicitHeight: card.height + 12
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

    Rectangle {
        id: card
        objectName: "callBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: banner.shown ? 12 : -height
        Behavior on y { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        // As wide as its texts need (longer in some languages), within the window; in a narrow window the question
        // wraps rather than being cut.
        width: Math.min(Math.max(40 + texts.naturalWidth + recordButton.width + dismissButton.width + 3 * row.spacing
                                 + 36, 520), banner.width - 32)
        height: row.implicitHeight + 24
        radius: 16
        color: StyleGuide.surfaceElevated
        border.width: 1
        border.color: StyleGuide.border

        SoftShadow {
            anchors.fill: parent
            z: -1
            radius: parent.radius
            color: StyleGuide.cardShadowColor
            blur: StyleGuide.cardShadowBlur
            offsetY: StyleGuide.cardShadowOffset
        }
        // The banner takes the clicks that land on it, not the list beneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        Row {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 20
                color: StyleGuide.accentSoft
                anchors.verticalCenter: parent.verticalCenter
                SymbolIcon { anchors.centerIn: parent; name: "phone.badge.waveform.fill"; tint: StyleGuide.accent; size: 20 }
            }
            Column {
                id: texts
                readonly property real naturalWidth: Math.ceil(Math.max(title.implicitWidth, question.implicitWidth))
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                width: row.width - 40 - recordButton.width - dismissButton.width - 3 * row.spacing
                Text {
                    id: title
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTr("Call detected")
                    font: StyleGuide.headline
                    color: StyleGuide.textPrimary
                }
                Text {
                    id: question
                    width: parent.width
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: qsTr("Record and transcribe this conversation?")
                    font: StyleGuide.callout
                    color: StyleGuide.textSecondary
                }
            }
            PillButton {
                id: recordButton
                objectName: "recordCall"
                anchors.verticalCenter: parent.verticalCenter
                title: qsTr("Record")
                systemImage: "record.circle"
                style: "primary"
                onClicked: banner.record()
            }
            IconButton {
                id: dismissButton
                objectName: "dismissCall"
                anchors.verticalCenter: parent.verticalCenter
                systemImage: "xmark"
                size: 14
                accessibilityLabel: qsTr("Dismiss")
                onClicked: banner.dismiss()
            }
        }
    }
}
