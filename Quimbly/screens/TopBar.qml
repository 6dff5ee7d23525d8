import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// Brand and sidebar toggle on the leading side, the recording control's slot in the centre, search, appearance and
// settings on the trailing side.
Rectangle {
    id: bar
    property ContentViewModel viewModel
    readonly property alias searchField: searchField
    readonly property alias recordingControlSlot: recordingControlSlot

    height: 52
    color: StyleGuide.appBackground

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Row {
            spacing: 7
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: "Quimbly"
            SymbolIcon { name: "QuimblyGlyph"; tint: StyleGuide.accent; size: 20; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: "Quimbly"
                font: StyleGuide.headline
                color: StyleGuide.textPrimary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        IconButton {
            objectName: "toggleSidebar"
            anchors.verticalCenter: parent.verticalCenter
            systemImage: "sidebar.left"
            accessibilityLabel: qsTr("Toggle sidebar")
            padding: 7
            onClicked: bar.viewModel.toggleSidebar()
        }
    }

    // The recording control sits here, centred over the whole bar.
    Item {
        id: recordingControlSlot
        objectName: "recordingControlSlot"
        anchors.centerIn: parent
        width: childrenRect.width
        height: 30
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        ToolbarSearchField {
            id: searchField
            anchors.verticalCenter: parent.verticalCenter
            text: bar.viewModel.searchText
            shortcutHint: bar.viewModel.searchShortcutHint
            onEdited: (text) => bar.viewModel.searchText = text
        }
        AppearanceMenuButton {
            objectName: "appearanceButton"
            anchors.verticalCenter: parent.verticalCenter
        }
        IconButton {
            objectName: "settingsButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            padding: 7
            systemImage: "gearshape"
            accessibilityLabel: qsTr("Settings")
            onClicked: bar.viewModel.showSettings = true
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: StyleGuide.separator
    }
}
