import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The top bar's appearance button: the current mode's icon; its menu picks System, Light or Dark.
IconButton {
    id: button
    readonly property var modes: [
        { value: "system", title: qsTr("System"), icon: "circle.lefthalf.filled" },
        { value: "light", title: qsTr("Light"), icon: "sun.max" },
        { value: "dark", title: qsTr("Dark"), icon: "moon" }
    ]
    width: 30
    height: 30
    padding: 7
    systemImage: StyleGuide.appearanceMode === "system" ? "circle.lefthalf.filled"
                 : StyleGuide.appearanceMode === "light" ? "sun.max" : "moon"
    accessibilityLabel: qsTr("Appearance")
    onClicked: menu.open()

    Menu {
        id: menu
        objectName: "appearanceMenu"
        y: button.height + 4
        title: qsTr("Appearance")
        background: Rectangle {
            implicitWidth: 170
            radius: 10
            color: StyleGuide.surfaceElevated
            border.width: 1
            border.color: StyleGuide.border
        }
        MenuItem {
            enabled: false
            contentItem: Text { text: qsTr("Appearance"); font: StyleGuide.captionEmphasized; color: StyleGuide.textTertiary }
            background: null
        }
        Repeater {
            model: button.modes
            MenuItem {
                required property var modelData
                objectName: "appearance_" + modelData.value
                text: modelData.title
                checkable: true
                checked: StyleGuide.appearanceMode === modelData.value
                onTriggered: StyleGuide.appearanceMode = modelData.value
                Accessible.name: modelData.title
                contentItem: Row {
                    spacing: 8
                    leftPadding: 4
                    SymbolIcon { name: modelData.icon; tint: StyleGuide.textPrimary; size: 14; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: modelData.title; font: StyleGuide.callout; color: StyleGuide.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                }
                indicator: SymbolIcon {
                    x: parent.width - width - 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.checked
                    name: "checkmark"
                    tint: StyleGuide.accent
                    size: 13
                }
                background: Rectangle {
                    radius: 6
                    color: parent.highlighted ? StyleGuide.selection : "transparent"
                }
            }
        }
    }
}
