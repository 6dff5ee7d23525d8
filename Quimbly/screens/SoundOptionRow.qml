import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One save sound: a radio mark, its title and description, and a preview button.
AbstractButton {
    id: row
    property var sound
    property bool isSelected: false
    signal select()
    signal preview()

    width: parent ? parent.width : 0
    implicitHeight: 48
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.RadioButton
    Accessible.name: sound ? sound.title : ""
    Accessible.checked: isSelected
    onClicked: row.select()

    background: HoverFill { hovered: row.hovered && row.enabled }
    contentItem: Item {
        SymbolIcon {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            name: row.isSelected ? "largecircle.fill.circle" : "circle"
            tint: row.isSelected ? StyleGuide.accent : StyleGuide.textTertiary
            size: 16
        }
        Column {
            anchors.left: mark.right
            anchors.leftMargin: 10
            anchors.right: previewButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                width: parent.width
                text: row.sound ? row.sound.title : ""
                font: StyleGuide.body
                color: StyleGuide.textPrimary
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: row.sound ? row.sound.description : ""
                font: StyleGuide.caption
                color: StyleGuide.textSecondary
                elide: Text.ElideRight
            }
        }
        IconButton {
            id: previewButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            systemImage: "play.fill"
            size: 12
            accessibilityLabel: qsTr("Preview %1").arg(row.sound ? row.sound.title : "")
            onClicked: row.preview()
        }
    }
}
