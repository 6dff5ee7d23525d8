import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The left column: library or Trash, the Tasks and Insights rows, the notes by day, with arrow keys, Ctrl+Delete,
// context menus and their confirmations.
Rectangle {
    id: sidebar
    property ContentViewModel viewModel
    readonly property NotesSidebarModel model: viewModel.sidebar
    readonly property alias list: list
    property bool shortcutsEnabled: true

    color: StyleGuide.sidebarBackground

    function focusList() { list.forceActiveFocus() }

    Shortcut {
        objectName: "trashSelectedShortcut"
        sequence: "Ctrl+Delete"
        enabled: sidebar.shortcutsEnabled && sidebar.visible
        context: Qt.WindowShortcut
        onActivated: sidebar.viewModel.trashSelectedNote()
    }

    SegmentedTabs {
        id: filterSwitch
        objectName: "filterSwitch"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        fillWidth: true
        options: [
            { value: "all", title: qsTr("All"), icon: "tray.full" },
            { value: "trash", title: qsTr("Trash"), icon: "trash" }
        ]
        selection: sidebar.viewModel.sidebarFilter
        onSelected: (value) => sidebar.viewModel.sidebarFilter = value
    }

    ListView {
        id: list
        objectName: "notesList"
        anchors.top: filterSwitch.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        leftMargin: 8
        rightMargin: 8
        bottomMargin: 12
        clip: true
        focus: true
        model: sidebar.model
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: sidebar.model.rowOfSelection(sidebar.viewModel.selection)
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Notes")
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Keys.onUpPressed: (event) => { sidebar.viewModel.moveSelection(-1); event.accepted = true }
        Keys.onDownPressed: (event) => { sidebar.viewModel.moveSelection(1); event.accepted = true }
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        header: Column {
            width: list.width - list.leftMargin - list.rightMargin
            spacing: 2
            bottomPadding: 6
            SidebarNavRow {
                objectName: "tasksRow"
                width: parent.width
                visible: sidebar.model.showTasksRow
                systemImage: "checklist"
                title: qsTr("Tasks")
                badge: sidebar.model.taskCount
                isSelected: sidebar.viewModel.selection === "tasks"
                onClicked: { sidebar.viewModel.selection = "tasks"; list.forceActiveFocus() }
            }
            SidebarNavRow {
                objectName: "insightsRow"
                width: parent.width
                visible: sidebar.model.showInsightsRow
                systemImage: "sparkles"
                title: qsTr("Insights")
                badge: sidebar.model.unreadInsights
                isSelected: sidebar.viewModel.selection === "insights"
                onClicked: { sidebar.viewModel.selection = "insights"; list.forceActiveFocus() }
            }
            Item {
                objectName: "emptyRow"
                // The model's own count: the view's count property is not announced when rows go before its
                // first layout (a search set while the window opens).
                visible: sidebar.model.count === 0
                width: parent.width
                height: emptyColumn.implicitHeight + 48
                Column {
                    id: emptyColumn
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 8
                    SymbolIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: sidebar.model.emptyIcon
                        tint: StyleGuide.alpha(StyleGuide.accent, 0.55)
                        size: 28
                    }
                    Text {
                        objectName: "emptyTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: sidebar.model.emptyTitle
                        font: StyleGuide.headline
                        color: StyleGuide.textPrimary
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: sidebar.model.emptyMessage
                        font: StyleGuide.callout
                        color: StyleGuide.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        section.property: "sectionTitle"
        section.delegate: Item {
            required property string section
            width: list.width - list.leftMargin - list.rightMargin
            height: 30
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                text: parent.section.toUpperCase()
                font.family: StyleGuide.captionEmphasized.family
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 1.1
                color: StyleGuide.textTertiary
                Accessible.role: Accessible.Heading
                Accessible.name: parent.section
            }
        }

        delegate: NoteRow {
            width: list.width - list.leftMargin - list.rightMargin
            isSelected: sidebar.viewModel.selection === selectionKey
            onClicked: {
                sidebar.viewModel.selection = selectionKey
                list.forceActiveFocus()
            }
            onContextMenuRequested: (x, y) => {
                const menu = isTrashed ? trashMenu : libraryMenu
                menu.noteId = noteId
                menu.popup(this, x, y)
            }
        }
    }

    Menu {
        id: libraryMenu
        objectName: "libraryNoteMenu"
        property string noteId
        background: MenuBackground {}
        NoteMenuItem {
            objectName: "menuMoveToTrash"
            text: qsTr("Move to Trash")
            systemImage: "trash"
            destructive: true
            onTriggered: sidebar.model.requestTrash(libraryMenu.noteId)
        }
    }
    Menu {
        id: trashMenu
        objectName: "trashNoteMenu"
        property string noteId
        background: MenuBackground {}
        NoteMenuItem {
            objectName: "menuRestore"
            text: qsTr("Restore")
            systemImage: "arrow.uturn.backward"
            onTriggered: sidebar.viewModel.restoreNote(trashMenu.noteId)
        }
        NoteMenuItem {
            objectName: "menuDeletePermanently"
            text: qsTr("Delete permanently")
            systemImage: "trash"
            destructive: true
            onTriggered: sidebar.model.requestDeletePermanently(trashMenu.noteId)
        }
    }

    component MenuBackground: Rectangle {
        implicitWidth: 200
        radius: 10
        color: StyleGuide.surfaceElevated
        border.width: 1
        border.color: StyleGuide.border
    }
    component NoteMenuItem: MenuItem {
        id: menuItem
        property string systemImage
        property bool destructive: false
        readonly property color ink: destructive ? StyleGuide.danger : StyleGuide.textPrimary
        Accessible.name: text
        contentItem: Row {
            spacing: 8
            leftPadding: 4
            SymbolIcon { name: menuItem.systemImage; tint: menuItem.ink; size: 14; anchors.verticalCenter: parent.verticalCenter }
            Text { text: menuItem.text; font: StyleGuide.callout; color: menuItem.ink; anchors.verticalCenter: parent.verticalCenter }
        }
        background: Rectangle { radius: 6; color: menuItem.highlighted ? StyleGuide.selection : "transparent" }
    }

    AlertDialog {
        id: trashConfirmation
        objectName: "trashConfirmation"
        title: qsTr("Move this note to Trash?")
        message: qsTr("You can restore it later from Trash.")
        confirmTitle: qsTr("Move to Trash")
        destructive: true
        visible: sidebar.model.pendingTrashId.length > 0
        onConfirmed: sidebar.model.confirmTrash()
        onCancelled: sidebar.model.cancelPending()
        onClosed: list.forceActiveFocus()
    }
    AlertDialog {
        id: permanentConfirmation
        objectName: "permanentConfirmation"
        title: qsTr("Delete this note permanently?")
        message: qsTr("This can't be undone.")
        confirmTitle: qsTr("Delete permanently")
        destructive: true
        visible: sidebar.model.pendingPermanentId.length > 0
        onConfirmed: sidebar.model.confirmDeletePermanently()
        onCancelled: sidebar.model.cancelPending()
        onClosed: list.forceActiveFocus()
    }
}
