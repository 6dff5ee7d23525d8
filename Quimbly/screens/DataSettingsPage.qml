import QtQuick
import Quimbly

// Data: what the library holds, emptying the trash at once and erasing everything after a confirmation.
SettingsPage {
    id: page
    title: qsTr("Data")
    description: qsTr("Your notes live on this computer. Manage what Quimbly keeps.")

    DataSettingsModel { id: library; objectName: "dataSettingsModel" }

    SettingsRow {
        title: qsTr("Notes")
        subtitle: qsTr("Saved on this computer.")
        Text {
            objectName: "activeCount"
            text: library.activeCount
            font: StyleGuide.bodyEmphasized
            color: StyleGuide.textPrimary
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("In Trash")
        subtitle: qsTr("Restorable until you empty it.")
        Text {
            visible: library.trashedCount === 0
            text: "0"
            font: StyleGuide.bodyEmphasized
            color: StyleGuide.textPrimary
        }
        SettingsActionButton {
            objectName: "emptyTrashButton"
            visible: library.trashedCount > 0
            title: library.emptyTrashTitle
            systemImage: "trash"
            onClicked: library.emptyTrash()
        }
    }
    SettingsSeparator {}
    Column {
        width: parent.width
        topPadding: 16
        spacing: 10
        Text {
            width: parent.width
            text: qsTr("Erase your entire library — every note and task. This cannot be undone.")
            font: StyleGuide.caption
            color: StyleGuide.textSecondary
            wrapMode: Text.Wrap
        }
        SettingsActionButton {
            objectName: "eraseLibraryButton"
            title: qsTr("Erase library")
            systemImage: "trash"
            isDestructive: true
            onClicked: library.requestErase()
        }
    }

    AlertDialog {
        objectName: "eraseConfirm"
        title: qsTr("Erase your entire library?")
        message: qsTr("This permanently deletes every note and task. It can't be undone.")
        confirmTitle: qsTr("Erase everything")
        destructive: true
        visible: library.showEraseConfirm
        onConfirmed: library.confirmErase()
        onCancelled: library.cancelErase()
    }
}
