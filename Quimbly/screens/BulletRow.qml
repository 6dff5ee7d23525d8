import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One highlight: a dot, the text, and either a "plus" that turns it into a task or a green check when it is one.
Item {
    id: row
    property string text
    property bool converted: false
    signal convertRequested()

    implicitHeight: Math.max(label.implicitHeight, 32) + 12
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    Rectangle {
        id: dot
        x: 4
        y: 6 + 16 - height / 2
        width: 6
        height: 6
        radius: 3
        color: StyleGuide.accent
    }
    Text {
        id: label
        anchors.left: dot.right
        anchors.leftMargin: 12
        anchors.right: trailing.left
        anchors.rightMargin: 8
        y: 6 + Math.max(0, (32 - implicitHeight) / 2)
        text: row.text
        font: StyleGuide.body
        color: StyleGuide.textPrimary
        wrapMode: Text.Wrap
    }
    Item {
        id: trailing
        anchors.right: parent.right
        y: 6
        width: 32
        height: 32
        SymbolIcon {
            objectName: "alreadyTask"
            anchors.centerIn: parent
            visible: row.converted
            name: "checkmark.circle.fill"
            tint: StyleGuide.success
            size: 16
            HoverHandler { id: doneHover }
            ToolTip.visible: doneHover.hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Already a task")
        }
        IconButton {
            objectName: "convertToTask"
            anchors.centerIn: parent
            visible: !row.converted
            systemImage: "plus.circle"
            tint: StyleGuide.accent
            accessibilityLabel: qsTr("Convert to task")
            onClicked: row.convertRequested()
        }
    }
}
