import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The detail area with nothing selected: the first-run panel for an empty library, otherwise "Select a note" with
// the three newest notes under "Recent".
Item {
    id: placeholder
    property ContentViewModel viewModel

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -24
        width: Math.min(parent.width - 48, 440)
        spacing: 24

        EmptyStateView {
            objectName: placeholder.viewModel.hasAnyNote ? "selectNotePanel" : "firstRunPanel"
            width: parent.width
            systemImage: placeholder.viewModel.hasAnyNote ? "sidebar.left" : "waveform.and.mic"
            title: placeholder.viewModel.hasAnyNote ? qsTr("Select a note") : qsTr("Start growing your brain")
            message: placeholder.viewModel.hasAnyNote
                     ? qsTr("Choose a note from the sidebar to see its highlights and tasks.")
                     : qsTr("Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.")
            actionTitle: qsTr("Start listening")
            actionSystemImage: "mic"
            hasAction: true
            onAction: placeholder.viewModel.startRecording("microphone")
        }

        Column {
            objectName: "recentList"
            visible: placeholder.viewModel.hasAnyNote && recentRepeater.count > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 360)
            spacing: 4
            Text {
                leftPadding: 10
                bottomPadding: 4
                text: qsTr("Recent").toUpperCase()
                font.family: StyleGuide.captionEmphasized.family
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 1.1
                color: StyleGuide.textTertiary
                Accessible.role: Accessible.Heading
                Accessible.name: qsTr("Recent")
            }
            Repeater {
                id: recentRepeater
                model: placeholder.viewModel.recentNotes
                AbstractButton {
                    id: recentRow
                    required property var modelData
                    width: parent.width
                    height: 34
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    onClicked: placeholder.viewModel.selection = modelData.selectionKey
                    background: HoverFill { hovered: recentRow.hovered }
                    contentItem: Item {
                        SymbolIcon {
                            id: docIcon
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            name: "doc.text"
                            tint: StyleGuide.textSecondary
                            size: 14
                        }
                        Text {
                            anchors.left: docIcon.right
                            anchors.leftMargin: 10
                            anchors.right: recentTime.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: recentRow.modelData.title
                            font: StyleGuide.body
                            color: StyleGuide.textPrimary
                            elide: Text.ElideRight
                        }
                        Text {
                            id: recentTime
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: recentRow.modelData.time
                            font: StyleGuide.caption
                            color: StyleGuide.textTertiary
                        }
                    }
                }
            }
        }
    }
}
