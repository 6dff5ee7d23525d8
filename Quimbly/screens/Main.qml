import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quimbly

ApplicationWindow {
    id: window
    objectName: "main"
    title: "Quimbly"
    width: 1100
    height: 720
    minimumWidth: 880
    minimumHeight: 560
    visible: true
    color: StyleGuide.appBackground
    locale: content.viewModel.locale
    readonly property alias content: content
    // A window closed while it records or saves stays alive out of sight (the app keeps it), so nothing is lost.
    readonly property bool recordingInProgress: content.viewModel.showRecordingOverlay || content.viewModel.isSaving

    menuBar: MenuBar {
        background: Rectangle {
            implicitHeight: 26
            color: StyleGuide.appBackground
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: StyleGuide.separator }
        }
        delegate: MenuBarItem {
            id: menuBarItem
            contentItem: Text {
                text: menuBarItem.text
                font: StyleGuide.callout
                color: StyleGuide.textSecondary
            }
            background: Rectangle { radius: 4; color: menuBarItem.highlighted ? StyleGuide.rowHover : "transparent" }
        }
        Menu {
            title: qsTr("Quimbly")
            Action {
                text: qsTr("About Quimbly")
                onTriggered: aboutDialog.open()
            }
            Action {
                objectName: "checkForUpdates"
                text: qsTr("Check for Updates…")
                enabled: AppServices.updateController ? AppServices.updateController.canCheckForUpdates : false
                onTriggered: AppServices.updateController.checkForUpdates()
            }
            MenuSeparator {}
            Action {
                text: qsTr("Quit Quimbly")
                shortcut: StandardKey.Quit
                onTriggered: Qt.quit()
            }
        }
    }

    Connections {
        target: AppServices.updateController
        function onUpdateAvailable(version, downloadUrl, userInitiated) {
            updateDialog.title = qsTr("A new version of Quimbly is available")
            updateDialog.message = qsTr("Quimbly %1 is available.").arg(version)
            updateDialog.downloadUrl = downloadUrl
            updateDialog.open()
        }
        function onUpToDate(userInitiated) {
            if (!userInitiated)
                return
            updateDialog.title = qsTr("You're up to date!")
            updateDialog.message = qsTr("Quimbly is currently the newest version available.")
            updateDialog.downloadUrl = ""
            updateDialog.open()
        }
        function onCheckFailed(message, userInitiated) {
            if (!userInitiated)
                return
            updateDialog.title = qsTr("Update Error!")
            updateDialog.message = message
            updateDialog.downloadUrl = ""
            updateDialog.open()
        }
    }

    Dialog {
        id: updateDialog
        property string message
        property url downloadUrl
        anchors.centerIn: parent
        modal: true
        standardButtons: downloadUrl.toString() !== "" ? Dialog.Ok | Dialog.Cancel : Dialog.Ok
        onAccepted: if (downloadUrl.toString() !== "") Qt.openUrlExternally(downloadUrl)
        Label { text: updateDialog.message; wrapMode: Text.WordWrap }
    }

    Dialog {
        id: aboutDialog
        title: qsTr("About Quimbly")
        anchors.centerIn: parent
        modal: true
        standardButtons: Dialog.Ok
        Label { text: qsTr("Quimbly turns speech into organised notes.") }
    }

    ContentView {
        id: content
        objectName: "contentView"
        anchors.fill: parent
        focus: true
    }
}
