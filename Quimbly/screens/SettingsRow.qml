import QtQuick
import Quimbly

// A settings row: title and optional wrapping subtitle on the left, the accessory on the right.
Item {
    id: row
    property string title
    property string subtitle
    default property alias accessory: accessorySlot.data
    width: parent ? parent.width : 0
    implicitHeight: Math.max(labels.implicitHeight, accessorySlot.implicitHeight) + 20
    opacity: enabled ? 1 : 0.45

    Column {
        id: labels
        anchors.left: parent.left
        anchors.right: accessorySlot.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: row.title
            font: StyleGuide.body
            color: StyleGuide.textPrimary
            elide: Text.ElideRight
        }
        Text {
            visible: row.subtitle.length > 0
            width: parent.width
            text: row.subtitle
            font: StyleGuide.caption
            color: StyleGuide.textSecondary
            wrapMode: Text.Wrap
        }
    }
    // A row, so that only the accessories shown take room.
    Row {
        id: accessorySlot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
