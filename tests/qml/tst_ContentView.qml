import QtQuick
import QtTest
import Quimbly
import QuimblyTest

Item {
    id: top
    width: 1100
    height: 720

    Component {
        id: contentComponent
        ContentView { anchors.fill: parent }
    }

    TestCase {
        name: "ContentView"
        when: windowShown

        function openWindow(library) {
            TestLibrary.load(library)
            const view = createTemporaryObject(contentComponent, top)
            verify(view)
            view.forceActiveFocus()
            waitForRendering(view)
            return view
        }

        function test_ctrlKFocusesSearch() {
            const view = openWindow("library")
            const field = findChild(view, "searchField")
            verify(!field.activeFocus)
            keyClick(Qt.Key_K, Qt.ControlModifier)
            tryVerify(() => field.activeFocus)
        }

        function test_escapeClearsThenUnfocuses() {
            const view = openWindow("library")
            const field = findChild(view, "searchField")
            keyClick(Qt.Key_K, Qt.ControlModifier)
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_Z)
            keyClick(Qt.Key_E)
            compare(view.viewModel.searchText, "ze")
            compare(findChild(view, "emptyTitle").text, "No matches")
            tryVerify(() => findChild(view, "emptyRow").visible && findChild(view, "emptyRow").height > 0)
            verify(findChild(view, "clearSearch").visible)
            verify(!findChild(view, "searchShortcutHint").visible)
            keyClick(Qt.Key_Escape)
            compare(view.viewModel.searchText, "")
            compare(field.text, "")
            verify(field.activeFocus)
            keyClick(Qt.Key_Escape)
            verify(!field.activeFocus)
            compare(view.viewModel.searchText, "")
        }

        function test_arrowsMoveTheHighlight() {
            const view = openWindow("library")
            const list = findChild(view, "notesList")
            tryVerify(() => list.activeFocus)
            compare(view.viewModel.selection, "")
            keyClick(Qt.Key_Down)
            compare(view.viewModel.selection, "tasks")
            verify(findChild(view, "tasksRow").isSelected)
            keyClick(Qt.Key_Down)
            compare(view.viewModel.selection, "insights")
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 0)
            verify(list.itemAtIndex(0).isSelected)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            verify(list.itemAtIndex(1).isSelected)
            verify(!list.itemAtIndex(0).isSelected)
            compare(findChild(view, "noteTitle").text, list.itemAtIndex(1).title)
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 0)
            // No wrap at the end.
            for (let i = 0; i < 10; ++i)
                keyClick(Qt.Key_Down)
            compare(list.currentIndex, list.count - 1)
        }

        function test_ctrlDeleteAsksToTrash() {
            const view = openWindow("library")
            const list = findChild(view, "notesList")
            tryVerify(() => list.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            const selected = view.viewModel.selection
            verify(selected.startsWith("note:"))
            const confirmation = findChild(view, "trashConfirmation")
            verify(!confirmation.visible)
            keyClick(Qt.Key_Delete, Qt.ControlModifier)
            tryVerify(() => confirmation.opened)
            compare(confirmation.title, "Move this note to Trash?")
            compare(confirmation.message, "You can restore it later from Trash.")
            // Cancel keeps the note and the selection.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !confirmation.visible)
            compare(view.viewModel.selection, selected)
            compare(view.viewModel.sidebar.pendingTrashId, "")
            keyClick(Qt.Key_Delete, Qt.ControlModifier)
            tryVerify(() => confirmation.opened)
            mouseClick(findChild(confirmation.contentItem, "alertConfirm"))
            tryVerify(() => !confirmation.visible)
            compare(view.viewModel.selection, "")
            compare(list.count, 4)
        }

        function test_ctrlDeleteOnTasksRowDoesNothing() {
            const view = openWindow("library")
            tryVerify(() => findChild(view, "notesList").activeFocus)
            keyClick(Qt.Key_Down)
            compare(view.viewModel.selection, "tasks")
            keyClick(Qt.Key_Delete, Qt.ControlModifier)
            wait(50)
            verify(!findChild(view, "trashConfirmation").visible)
        }

        function test_placeholder_data() {
            return [
                { tag: "empty library: first run", library: "empty", panel: "firstRunPanel", title: "Start growing your brain", recent: false },
                { tag: "only trashed notes: select a note", library: "trashedOnly", panel: "selectNotePanel", title: "Select a note", recent: false },
                { tag: "library: select a note with recent", library: "library", panel: "selectNotePanel", title: "Select a note", recent: true }
            ]
        }
        function test_placeholder(data) {
            const view = openWindow(data.library)
            const panel = findChild(view, data.panel)
            verify(panel)
            verify(panel.visible)
            compare(panel.title, data.title)
            compare(findChild(view, "recentList").visible, data.recent)
        }

        function test_settingsOverlayCloses_data() {
            return [ { tag: "close button" }, { tag: "escape" }, { tag: "scrim" } ]
        }
        function test_settingsOverlayCloses(data) {
            const view = openWindow("library")
            mouseClick(findChild(view, "settingsButton"))
            const overlay = findChild(view, "settingsOverlay")
            tryVerify(() => overlay.opacity === 1)
            compare(overlay.selection, "appearance")
            compare(findChild(view, "settingsPageTitle").text, "Appearance")
            mouseClick(findChild(view, "settingsSection_data"))
            compare(findChild(view, "settingsPageTitle").text, "Data")
            if (data.tag === "close button")
                mouseClick(findChild(view, "closeSettings"))
            else if (data.tag === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(view, "settingsScrim"), 10, 10)
            verify(!view.viewModel.showSettings)
            tryVerify(() => !overlay.visible)
            // Opened again, it starts on Appearance.
            view.viewModel.showSettings = true
            tryVerify(() => overlay.visible)
            compare(overlay.selection, "appearance")
        }

        function test_sidebarToggleAndFilter() {
            const view = openWindow("library")
            const sidebar = findChild(view, "notesSidebar")
            mouseClick(findChild(view, "segment_trash"))
            compare(view.viewModel.sidebarFilter, "trash")
            compare(findChild(view, "notesList").count, 1)
            verify(!findChild(view, "tasksRow").visible)
            verify(!findChild(view, "insightsRow").visible)
            mouseClick(findChild(view, "toggleSidebar"))
            verify(!view.viewModel.showSidebar)
            tryVerify(() => !sidebar.visible)
        }
    }
}
