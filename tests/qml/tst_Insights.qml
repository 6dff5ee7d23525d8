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
        name: "Insights"
        when: windowShown

        function openInsights(withKey) {
            verify(InsightsFixture.useKey(withKey))
            TestLibrary.load("insights")
            const window = createTemporaryObject(contentComponent, top)
            verify(window)
            window.viewModel.selection = "insights"
            const screen = findChild(window, "insightsView")
            tryVerify(() => screen.visible)
            waitForRendering(screen)
            return window
        }

        // Tab from the sidebar's list moves on into the screen: Refresh, then the first card's chips.
        function tabFromSidebar(window, target) {
            findChild(window, "notesList").forceActiveFocus()
            for (let i = 0; i < 3 && !target.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(target.activeFocus, "reached by Tab")
        }

        function test_showingMarksEverythingRead() {
            const window = openInsights(true)
            tryCompare(window.viewModel, "unreadInsights", 0)
            compare(findChild(window, "insightsSubtitle").text, "4 insights from your notes")
        }

        function test_chipOpensItsNoteFromTheKeyboard() {
            const window = openInsights(true)
            const list = findChild(window, "insightsList")
            verify(list.visible)
            tryVerify(() => list.itemAtIndex(0) !== null)
            const chip = findChild(list.itemAtIndex(0), "relatedNoteChip")
            verify(chip)
            tabFromSidebar(window, chip)
            // The first card names the launch plan first.
            const launch = TestLibrary.selectionOf("Launch plan with the design team")
            keyClick(Qt.Key_Return)
            compare(window.viewModel.selection, launch)
            compare(window.viewModel.detailKind, "note")
        }

        function test_trashedNoteHasNoChip() {
            const window = openInsights(true)
            const list = findChild(window, "insightsList")
            // The follow-up names Northwind and the trashed "Old budget": one chip.
            tryVerify(() => list.itemAtIndex(1) !== null)
            const card = list.itemAtIndex(1)
            compare(card.title, "Send Northwind a date for single sign-on")
            compare(card.relatedNotes.length, 1)
            compare(card.relatedNotes[0].title, "Customer call: Northwind")
        }

        function test_refreshFromTheKeyboard() {
            const window = openInsights(true)
            const refresh = findChild(window, "refreshInsights")
            verify(refresh.enabled)
            compare(refresh.title, "Refresh")
            tabFromSidebar(window, refresh)
            const requestsBefore = InsightsFixture.requestCount()
            InsightsFixture.answerSlowly()
            keyClick(Qt.Key_Space)
            tryCompare(refresh, "title", "Analyzing…")
            verify(!refresh.enabled)
            compare(findChild(window, "insightsSubtitle").text, "Looking across your notes…")
            tryCompare(refresh, "title", "Refresh", 5000)
            compare(InsightsFixture.requestCount(), requestsBefore + 1)
            compare(findChild(window, "insightsSubtitle").text, "1 insights from your notes")
            const list = findChild(window, "insightsList")
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).title === "Fresh look")
        }

        function test_withoutKeyRefreshIsOffAndThePanelSaysWhy() {
            const window = openInsights(false)
            const refresh = findChild(window, "refreshInsights")
            verify(!refresh.enabled)
            compare(findChild(window, "insightsSubtitle").text, "Powered by your AI key")
            const panel = findChild(window, "insightsPanel")
            verify(panel.visible)
            compare(panel.title, "Turn on AI insights")
            verify(!findChild(panel, "emptyStateAction").visible)
            verify(!findChild(window, "insightsList").visible)
            const requestsBefore = InsightsFixture.requestCount()
            mouseClick(refresh)
            wait(50)
            compare(InsightsFixture.requestCount(), requestsBefore)
        }
    }
}
