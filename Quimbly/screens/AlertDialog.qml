import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quimbly

// A question with a message and two buttons (or one): the confirm button is destructive when asked to be.
Popup {
    id: alert
    property string title
    property string message
    property string confirmTitle
    property string cancelTitle: qsTr("Cancel")
    property bool destructive: false
    property bool accepted: false
    signal confirmed()
    signal cancelled()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 360
    modal: true
    focus: true
    padding: 22
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: accepted = false
    onOpened: (confirmTitle.length > 0 ? confirmButton : cancelButton).forceActiveFocus()
    onClosed: if (!accepted) cancelled()

    T.Overlay.modal: Rectangle { color: StyleGuide.scrim }
    background: Rectangle {
        radius: 14
        color: StyleGuide.surfaceElevated
        border.width: 1
        border.color: StyleGuide.border
    }
    contentItem: Column {
        spacing: 10
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.title
        Text {
            objectName: "alertTitle"
            width: parent.width
            text: alert.title
            font: StyleGuide.headline
            color: StyleGuide.textPrimary
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: alert.message
            visible: text.length > 0
            font: StyleGuide.callout
            color: StyleGuide.textSecondary
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 6 }
        Row {
            anchors.right: parent.right
            spacing: 8
            PillButton {
                id: cancelButton
                objectName: "alertCancel"
                title: alert.cancelTitle
                style: "secondary"
                visible: alert.cancelTitle.length > 0
                onClicked: alert.close()
            }
            PillButton {
                id: confirmButton
                objectName: "alertConfirm"
                title: alert.confirmTitle
                style: alert.destructive ? "destructive" : "primary"
                visible: alert.confirmTitle.length > 0
                onClicked: {
                    alert.accepted = true
                    alert.close()
                    alert.confirmed()
                }
            }
        }
    }
}
