import QtQuick
import QtTest
import Quimbly
import QuimblyTest

Item {
    id: top
    width: 1100
    height: 1400

    Component {
        id: contentComponent
        ContentView { anchors.fill: parent }
    }

    TestCase {
        name: "NoteDetail"
        when: windowShown

        function openNote(title) {
            TestLibrary.load("detail")
            const view = createTemporaryObject(contentComponent, top)
            verify(view)
            view.viewModel.selection = TestLibrary.selectionOf(title)
            compare(view.viewModel.detailKind, "note")
            waitForRendering(view)
            return view
        }

        function dialogueRows(list) {
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                verify(item, "row " + i + " is laid out")
                rows.push(findChild(item, "dialogueRow"))
            }
            return rows
        }

        function test_renamingASpeakerUpdatesEveryRowAtEachKeystroke() {
            const view = openNote("Release sync")
            const list = findChild(view, "noteBodyList")
            tryVerify(() => list.count === 5)
            list.positionViewAtEnd()
            const rows = dialogueRows(list)
            const secondSpeaker = rows.filter(row => row.speakerId === "2")
            compare(secondSpeaker.length, 2)
            compare(secondSpeaker[0].placeholder, "Speaker 2")
            compare(findChild(secondSpeaker[1], "avatarLetter").text, "S")
            compare(findChild(rows[2], "avatarLetter").text, "M") // a saved name

            list.positionViewAtBeginning()
            const field = findChild(list.itemAtIndex(1), "speakerName")
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            let expected = ""
            for (const key of ["B", "e", "n"]) {
                keyClick(key)
                expected += key
                compare(view.viewModel.selectedNote.speakerNames["2"], expected)
                for (const row of dialogueRows(list).filter(row => row.speakerId === "2")) {
                    compare(row.name, expected)
                    compare(findChild(row, "speakerName").text, expected)
                    compare(findChild(row, "avatarLetter").text, "B")
                }
            }
            // Clearing the name brings the default name back everywhere.
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Backspace)
            verify(view.viewModel.selectedNote.speakerNames["2"] === undefined)
            for (const row of dialogueRows(list).filter(row => row.speakerId === "2"))
                compare(findChild(row, "avatarLetter").text, "S")
        }

        function test_shortNoteShowsItsTranscriptInPieces() {
            const view = openNote("Short thought")
            const list = findChild(view, "noteBodyList")
            compare(list.count, 1)
            compare(findChild(view, "noteTitle").text, "Short thought")
            verify(findChild(view, "promptSection").visible)
            verify(!findChild(view, "actionsSection").visible)
            verify(findChild(view, "noteChat").visible)
        }

        function test_tickingATaskUpdatesTheProgress() {
            const view = openNote("Budget review")
            const section = findChild(view, "actionsSection")
            verify(section.visible)
            const check = findChild(section, "taskCheck")
            verify(check)
            mouseClick(check)
            tryVerify(() => findChild(section, "taskCheck").systemImage === "checkmark.circle.fill")
        }
    }
}
