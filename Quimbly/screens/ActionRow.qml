import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One task of the note: a check button, the text (struck through when done) and a menu to remove it.
Item {
    id: row
    property var action
    readonly property bool done: action ? action.isDone : false
    signal toggleRequested()
    signal removeRequested()

    implicitHeight: Math.max(label.implicitHeight, 32) + 12
    Accessible.role: Accessible.ListItem
    Accessible.name: action ? action.text : ""

    IconButton {
        id: check
        objectName: "taskCheck"
        x: -4
        y: 6 + 16 - height / 2
        systemImage: row.done ? "checkmark.circle.fill" : "circle"
        tint: row.done ? StyleGuide.success : StyleGuide.textSecondary
        accessibilityLabel: row.done ? qsTr("Mark as not done") : qsTr("Mark as done")
        onClicked: row.toggleRequested()
    }
    Text {
        id: label
        anchors.left: check.right
        anchors.leftMargin: 4
        anchors.right: menuButton.left
        anchors.rightMargin: 8
        y: 6 + Math.max(0, (32 - implicitHeight) / 2)
        text: row.action ? row.action.text : ""
        font.family: StyleGuide.body.family
        font.pixelSize: StyleGuide.body.pixelSize
        font.weight: StyleGuide.body.weight
        font.strikeout: row.done
        color: row.done ? StyleGuide.textTertiary : StyleGuide.textPrimary
        wrapMode: Text.Wrap
    }
    IconButton {
        id: menuButton
        objectName: "taskOptions"
        anchors.right: parent.right
        y: 6 + 16 - height / 2
        width: 28
        height: 28
        padding: 6
        systemImage: "ellipsis"
        accessibilityLabel: qsTr("Task options")
        onClicked: menu.popup(menuButton, 0, menuButton.height)
    }
    Menu {
        id: menu
        background: Rectangle {
            implicitWidth: 180
            radius: 10
            color: StyleGuide.surfaceElevated
            border.width: 1
            border.color: StyleGuide.border
        }
        DetailMenuItem {
            objectName: "removeTask"
            text: qsTr("Remove task")
            systemImage: "trash"
            destructive: true
            onTriggered: row.removeRequested()
        }
    }
}
