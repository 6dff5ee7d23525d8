import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A plain read-only view of the selected note (title, time and transcript) until the full note detail lands.
Item {
    id: view
    property var note
    property string time

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: Math.max(32, (flick.width - width) / 2)
            y: 32
            width: Math.min(flick.width - 64, 720)
            spacing: 12
            Text {
                objectName: "noteTitle"
                width: parent.width
                text: view.note ? view.note.displayTitle : ""
                font: StyleGuide.displayLarge
                color: StyleGuide.textPrimary
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                text: view.time
                font: StyleGuide.caption
                color: StyleGuide.textTertiary
            }
            Rectangle { width: parent.width; height: 1; color: StyleGuide.separator }
            TextEdit {
                objectName: "noteTranscript"
                width: parent.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                text: view.note ? view.note.formattedTranscript : ""
                font: StyleGuide.body
                color: StyleGuide.textPrimary
                selectionColor: StyleGuide.selection
                selectedTextColor: StyleGuide.textPrimary
                wrapMode: TextEdit.Wrap
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Transcript")
                Accessible.readOnly: true
            }
        }
    }
}
