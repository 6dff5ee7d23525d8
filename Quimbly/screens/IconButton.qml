import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// An icon with 8 of space around it; a soft accent fill while hovered. Its accessible name is also its tooltip.
Button {
    id: button
    property string systemImage
    property color tint: StyleGuide.textSecondary
    property int size: 16
    property string accessibilityLabel

    Accessible.name: accessibilityLabel
    Accessible.description: accessibilityLabel
    focusPolicy: Qt.StrongFocus
    padding: 8
    hoverEnabled: true
    ToolTip.visible: hovered && accessibilityLabel.length > 0
    ToolTip.delay: 600
    ToolTip.text: accessibilityLabel
    scale: pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }

    contentItem: Item {
        implicitWidth: button.size
        implicitHeight: button.size
        SymbolIcon {
            anchors.centerIn: parent
            name: button.systemImage
            tint: button.tint
            size: button.size
        }
    }
    background: Rectangle {
        radius: 8
        color: button.hovered ? StyleGuide.alpha(StyleGuide.accentSoft, 0.7) : "transparent"
        border.width: button.visualFocus ? 2 : 0
        border.color: StyleGuide.accent
        Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
    }
}
