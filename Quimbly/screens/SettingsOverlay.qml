import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The settings over the window: a scrim that closes it, a card with the sections on the left and the selected
// section's page on the right, a close button and Escape. Only the selected page exists.
FocusScope {
    id: overlay
    signal closeRequested()
    property string selection: "appearance"
    /** The window's view-model: its transcriber and its language reload. */
    property var windowModel
    readonly property var sections: [
        { value: "account", title: qsTr("Account"), icon: "person" },
        { value: "appearance", title: qsTr("Appearance"), icon: "paintpalette" },
        { value: "capture", title: qsTr("Capture"), icon: "mic" },
        { value: "ai", title: qsTr("AI Usage"), icon: "sparkles" },
        { value: "sound", title: qsTr("Sound"), icon: "speaker.wave.2" },
        { value: "data", title: qsTr("Data"), icon: "internaldrive" },
        { value: "about", title: qsTr("About"), icon: "info.circle" }
    ]

    onVisibleChanged: if (visible) { selection = "appearance"; forceActiveFocus() }
    // Only in force while shown: a merely disabled shortcut still takes Escape from the recording overlay's.
    Shortcut {
        sequences: overlay.visible ? [StandardKey.Cancel] : []
        context: Qt.WindowShortcut
        onActivated: overlay.closeRequested()
    }

    Rectangle {
        objectName: "settingsScrim"
        anchors.fill: parent
        color: StyleGuide.scrim
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: overlay.closeRequested()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    CardSurface {
        id: card
        objectName: "settingsCard"
        anchors.centerIn: parent
        width: Math.min(720, overlay.width - 32)
        height: Math.min(500, overlay.height - 32)
        elevated: true
        padding: 0
        cornerRadius: 16
        scale: overlay.visible ? 1 : 0.96
        Behavior on scale { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        // Clicks on the card stay on the card.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Rectangle {
            id: sectionColumn
            width: 196
            height: parent.height
            radius: 16
            color: StyleGuide.sidebarBackground
            Rectangle { anchors.right: parent.right; width: 16; height: parent.height; color: parent.color }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: StyleGuide.separator }
            Column {
                anchors.fill: parent
                anchors.margins: 12
                anchors.topMargin: 18
                spacing: 2
                Text {
                    leftPadding: 10
                    bottomPadding: 8
                    text: qsTr("Settings").toUpperCase()
                    font.family: StyleGuide.captionEmphasized.family
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.1
                    color: StyleGuide.textTertiary
                    Accessible.role: Accessible.Heading
                    Accessible.name: qsTr("Settings")
                }
                Repeater {
                    model: overlay.sections
                    AbstractButton {
                        id: sectionRow
                        required property var modelData
                        readonly property bool isSelected: overlay.selection === modelData.value
                        objectName: "settingsSection_" + modelData.value
                        width: parent.width
                        height: 32
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData.title
                        Accessible.selected: isSelected
                        onClicked: overlay.selection = modelData.value
                        background: SidebarRowBackground { isSelected: sectionRow.isSelected; hovered: sectionRow.hovered }
                        contentItem: Row {
                            leftPadding: 10
                            spacing: 10
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: sectionRow.modelData.icon
                                tint: sectionRow.isSelected ? StyleGuide.textPrimary : StyleGuide.textSecondary
                                size: 14
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: sectionRow.modelData.title
                                font: StyleGuide.body
                                color: sectionRow.isSelected ? StyleGuide.textPrimary : StyleGuide.textSecondary
                            }
                        }
                    }
                }
            }
        }

        Item {
            anchors.left: sectionColumn.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            Flickable {
                id: pageScroll
                objectName: "settingsPageScroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: pageLoader.height + 56
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                Loader {
                    id: pageLoader
                    objectName: "settingsPageLoader"
                    x: 28
                    y: 28
                    width: pageScroll.width - 56 - 16
                    sourceComponent: {
                        switch (overlay.selection) {
                        case "account": return accountPage
                        case "capture": return capturePage
                        case "ai": return aiPage
                        case "sound": return soundPage
                        case "data": return dataPage
                        case "about": return aboutPage
                        }
                        return appearancePage
                    }
                    onLoaded: pageScroll.contentY = 0
                }
            }
            IconButton {
                objectName: "closeSettings"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                systemImage: "xmark"
                size: 14
                accessibilityLabel: qsTr("Close settings")
                onClicked: overlay.closeRequested()
            }
        }
    }

    Component { id: accountPage; AccountSettingsPage {} }
    Component { id: appearancePage; AppearanceSettingsPage { windowModel: overlay.windowModel } }
    Component { id: capturePage; CaptureSettingsPage { windowModel: overlay.windowModel } }
    Component { id: aiPage; AISettings {} }
    Component { id: soundPage; SoundSettingsPage {} }
    Component { id: dataPage; DataSettingsPage {} }
    Component { id: aboutPage; AboutSettingsPage {} }
}
