import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A large button of the recording overlay. kind "prominent" is filled with its tint and has white text; "neutral"
// sits on a raised surface with secondary text and a thin border.
Button {
    id: button
    property string title
    property string systemImage
    property string kind: "neutral"
    property color tint: StyleGuide.accent
    property string accessibilityLabel: title
    readonly property bool prominent: kind === "prominent"
    readonly property color ink: prominent ? "white" : StyleGuide.textSecondary

    implicitHeight: 46
    leftPadding: 20
    rightPadding: 20
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font: StyleGuide.bodyEmphasized
    Accessible.name: accessibilityLabel
    scale: pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }

    contentItem: Item {
        // The title's natural width, not its elided one: the button's width may depend on this.
        implicitWidth: icon.width + row.spacing + label.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            SymbolIcon {
                id: icon
                name: button.systemImage
                tint: button.ink
                size: 15
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                // Elided rather than cut when a translation is longer than the button can grow.
                width: Math.min(implicitWidth, button.availableWidth - icon.width - row.spacing)
                elide: Text.ElideRight
                text: button.title
                font: button.font
                color: button.ink
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: button.prominent ? button.tint : StyleGuide.surfaceElevated
        opacity: button.hovered && button.prominent ? 0.9 : 1
        border.width: button.visualFocus ? 2 : (button.prominent ? 0 : 1)
        border.color: button.visualFocus ? StyleGuide.accent : StyleGuide.border
    }
}
