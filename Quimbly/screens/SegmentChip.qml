import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One chip of an IconLabelSegmentedControl: icon and title; highlighted when selected, hover fill otherwise.
AbstractButton {
    id: chip
    property var option
    property bool isSelected: false

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: option ? option.title : ""
    Accessible.checked: isSelected

    background: Rectangle {
        radius: 8
        color: chip.isSelected ? StyleGuide.selection : chip.hovered ? StyleGuide.rowHover : "transparent"
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? StyleGuide.accent : StyleGuide.border
        Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            SymbolIcon {
                name: chip.option ? chip.option.systemImage : ""
                tint: chip.isSelected ? StyleGuide.accent : StyleGuide.textSecondary
                size: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: chip.option ? chip.option.title : ""
                font: StyleGuide.callout
                color: chip.isSelected ? StyleGuide.textPrimary : StyleGuide.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
