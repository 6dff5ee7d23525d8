import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One provider's key: name and badges, tagline, a masked key field with its save button and options menu, the
// console link and the tokens spent.
Column {
    id: row
    property ProviderKeyRowModel model
    width: parent ? parent.width : 0
    topPadding: 8
    bottomPadding: 8
    spacing: 8

    function save() {
        row.model.saveKey(keyField.text)
    }

    Item {
        width: parent.width
        height: 20
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.model.displayName
                font: StyleGuide.bodyEmphasized
                color: StyleGuide.textPrimary
            }
            Rectangle {
                objectName: "primaryBadge_" + row.model.providerId
                visible: row.model.isPrimary
                anchors.verticalCenter: parent.verticalCenter
                width: primaryText.implicitWidth + 14
                height: primaryText.implicitHeight + 4
                radius: height / 2
                color: StyleGuide.accentSoft
                Text {
                    id: primaryText
                    anchors.centerIn: parent
                    text: qsTr("Primary")
                    font: StyleGuide.captionEmphasized
                    color: StyleGuide.accent
                }
            }
        }
        GrantedBadge {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.model.hasKey
            text: qsTr("Saved")
        }
    }
    Text {
        width: parent.width
        text: row.model.tagline
        font: StyleGuide.caption
        color: StyleGuide.textSecondary
        wrapMode: Text.Wrap
    }
    Row {
        width: parent.width
        spacing: 8
        TextField {
            id: keyField
            objectName: "keyField_" + row.model.providerId
            width: parent.width - saveButton.width - (menuButton.visible ? menuButton.width + 8 : 0) - 8
            height: 28
            echoMode: TextInput.Password
            placeholderText: row.model.placeholder
            placeholderTextColor: StyleGuide.textTertiary
            color: StyleGuide.textPrimary
            font: StyleGuide.callout
            leftPadding: 10
            enabled: !row.model.isBusy
            Accessible.name: qsTr("%1 API key").arg(row.model.displayName)
            onAccepted: row.save()
            background: Rectangle {
                radius: 7
                color: StyleGuide.surfaceElevated
                border.width: keyField.activeFocus ? 2 : 1
                border.color: keyField.activeFocus ? StyleGuide.accent : StyleGuide.border
            }
        }
        SettingsActionButton {
            id: saveButton
            objectName: "saveKey_" + row.model.providerId
            title: row.model.buttonTitle
            systemImage: row.model.justSaved ? "checkmark" : ""
            enabled: !row.model.isBusy
            onClicked: row.save()
        }
        AbstractButton {
            id: menuButton
            visible: row.model.hasKey
            width: 28
            height: 28
            hoverEnabled: true
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: row.model.menuAccessibilityLabel
            onClicked: keyMenu.open()
            background: HoverFill { hovered: menuButton.hovered; cornerRadius: 7 }
            contentItem: Text {
                text: "⋯"
                font: StyleGuide.bodyEmphasized
                color: StyleGuide.textSecondary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Menu {
                id: keyMenu
                y: menuButton.height
                MenuItem {
                    text: qsTr("Remove key")
                    onTriggered: {
                        keyField.clear()
                        row.model.removeKey()
                    }
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon { name: "trash"; tint: StyleGuide.danger; size: 13; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: qsTr("Remove key"); font: StyleGuide.callout; color: StyleGuide.danger }
                    }
                }
                background: Rectangle {
                    implicitWidth: 160
                    radius: 8
                    color: StyleGuide.surfaceElevated
                    border.width: 1
                    border.color: StyleGuide.border
                }
            }
        }
    }
    Text {
        visible: row.model.failure.length > 0
        width: parent.width
        text: row.model.failure
        font: StyleGuide.caption
        color: StyleGuide.danger
        wrapMode: Text.Wrap
    }
    Item {
        width: parent.width
        height: consoleLink.implicitHeight
        AbstractButton {
            id: consoleLink
            anchors.left: parent.left
            hoverEnabled: true
            Accessible.role: Accessible.Link
            Accessible.name: qsTr("Get a key")
            onClicked: row.model.openConsole()
            contentItem: Text {
                text: qsTr("Get a key")
                font: StyleGuide.caption
                color: StyleGuide.accent
                opacity: consoleLink.hovered ? 0.8 : 1
            }
        }
        Text {
            anchors.right: parent.right
            text: row.model.tokensText
            font: StyleGuide.caption
            color: StyleGuide.textTertiary
        }
    }
}
