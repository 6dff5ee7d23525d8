import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A compact bordered button for settings rows; drawn in the danger colour when destructive, highlighted on hover.
AbstractButton {
    id: button
    property string title
    property string systemImage
    property bool isDestructive: false
    readonly property color ink: isDestructive ? StyleGuide.danger : StyleGuide.textPrimary

    text: title
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title
    leftPadding: 12
    rightPadding: 12
    implicitHeight: 28
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    opacity: enabled ? 1 : 0.5

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            visible: button.systemImage.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: button.systemImage
            tint: button.ink
            size: 13
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            font: StyleGuide.callout
            color: button.ink
        }
    }
    background: Rectangle {
        radius: 7
        color: button.hovered ? (button.isDestructive ? StyleGuide.dangerSoft : StyleGuide.rowHover)
                              : StyleGuide.surfaceElevated
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? StyleGuide.accent : StyleGuide.border
        Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration } }
    }
}
