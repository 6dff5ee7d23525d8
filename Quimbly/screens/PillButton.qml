import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A capsule button: optional icon and title 8 apart. style: "primary", "secondary" or "destructive".
Button {
    id: button
    property string title
    property string systemImage
    property string style: "primary"
    readonly property color fill: style === "secondary" ? StyleGuide.surfaceElevated
                                 : style === "destructive" ? StyleGuide.danger : StyleGuide.accent
    readonly property color ink: style === "secondary" ? StyleGuide.textPrimary : "white"

    text: title
    Accessible.name: title
    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    font: StyleGuide.bodyEmphasized
    scale: pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }

    contentItem: Row {
        spacing: 8
        // A disabled button reads as one: its label fades with its capsule.
        opacity: button.enabled ? 1 : 0.5
        SymbolIcon {
            visible: button.systemImage.length > 0
            name: button.systemImage
            tint: button.ink
            size: 15
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: button.title
            font: button.font
            color: button.ink
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        implicitHeight: 32
        radius: height / 2
        color: button.fill
        opacity: button.enabled ? (button.hovered ? 0.9 : 1) : 0.5
        border.width: button.visualFocus ? 2 : (button.style === "secondary" ? 1 : 0)
        border.color: button.visualFocus ? StyleGuide.accent : StyleGuide.border
    }
}
