import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One note in the sidebar: title and time, a two-line preview, then badges for bullets, tasks and duration.
Item {
    id: row
    property bool isSelected: false
    required property int index
    required property string selectionKey
    required property string noteId
    required property string title
    required property string time
    required property string preview
    required property int bulletCount
    required property int taskCount
    required property string durationText
    required property bool isTrashed
    signal clicked()
    signal contextMenuRequested(real x, real y)

    height: content.implicitHeight + 20
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: preview
    Accessible.selected: isSelected

    SidebarRowBackground {
        anchors.fill: parent
        isSelected: row.isSelected
        hovered: mouse.containsMouse
        cornerRadius: 10
    }
    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 4
        Item {
            width: parent.width
            height: titleText.implicitHeight
            Text {
                id: titleText
                anchors.left: parent.left
                anchors.right: timeText.left
                anchors.rightMargin: 8
                text: row.title
                font: StyleGuide.bodyEmphasized
                color: StyleGuide.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: timeText
                anchors.right: parent.right
                anchors.baseline: titleText.baseline
                text: row.time
                font: StyleGuide.caption
                color: StyleGuide.textTertiary
            }
        }
        Text {
            width: parent.width
            text: row.preview
            font: StyleGuide.callout
            color: StyleGuide.textSecondary
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Row {
            spacing: 12
            topPadding: 2
            Badge { systemImage: "list.bullet"; text: row.bulletCount }
            Badge { systemImage: "checklist"; text: row.taskCount; visible: row.taskCount > 0 }
            Badge { systemImage: "waveform"; text: row.durationText; visible: row.durationText.length > 0 }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (event) => {
            if (event.button === Qt.RightButton)
                row.contextMenuRequested(event.x, event.y)
            else
                row.clicked()
        }
    }

    component Badge: Row {
        property string systemImage
        property string text
        spacing: 4
        SymbolIcon { name: parent.systemImage; tint: StyleGuide.textTertiary; size: 11; anchors.verticalCenter: parent.verticalCenter }
        Text { text: parent.text; font: StyleGuide.caption; color: StyleGuide.textTertiary; anchors.verticalCenter: parent.verticalCenter }
    }
}
