import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One line of dialogue: an avatar with the speaker's letter in the speaker's colour, the speaker's editable name,
// the time the line starts and its text. Names are written through at each keystroke; Return commits them.
Item {
    id: row
    property string speakerId
    property string name
    property string placeholder
    property color speakerColor: StyleGuide.textSecondary
    property string timestamp
    property string text
    signal nameEdited(string name)
    signal commitRequested()

    readonly property string avatarLetter: {
        const source = row.name.trim().length > 0 ? row.name.trim() : row.placeholder.trim()
        return source.length > 0 ? source.charAt(0).toUpperCase() : "?"
    }

    implicitHeight: Math.max(avatar.height, header.height + 4 + body.implicitHeight) + 16
    Accessible.role: Accessible.ListItem
    Accessible.name: (row.name.trim().length > 0 ? row.name.trim() : row.placeholder) + ": " + row.text

    Rectangle {
        id: avatar
        objectName: "avatar"
        y: 8
        width: 30
        height: 30
        radius: 15
        color: StyleGuide.alpha(row.speakerColor, 0.18)
        Text {
            objectName: "avatarLetter"
            anchors.centerIn: parent
            text: row.avatarLetter
            font: StyleGuide.captionEmphasized
            color: row.speakerColor
        }
    }
    Item {
        id: header
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        y: 8
        height: 24
        TextField {
            id: nameField
            objectName: "speakerName"
            width: Math.min(Math.max(contentWidth, placeholderWidth.advanceWidth) + leftPadding + rightPadding + 2,
                            header.width - stamp.implicitWidth - 12)
            height: parent.height
            leftPadding: 4
            rightPadding: 4
            topPadding: 0
            bottomPadding: 0
            text: row.name
            placeholderText: row.placeholder
            placeholderTextColor: StyleGuide.alpha(row.speakerColor, 0.7)
            font: StyleGuide.captionEmphasized
            color: row.speakerColor
            selectionColor: StyleGuide.selection
            selectedTextColor: StyleGuide.textPrimary
            hoverEnabled: true
            ToolTip.visible: hovered && !activeFocus
            ToolTip.delay: 600
            ToolTip.text: qsTr("Rename this speaker")
            Accessible.name: qsTr("Rename this speaker")
            onTextEdited: row.nameEdited(text)
            onAccepted: row.commitRequested()
            background: Rectangle {
                radius: 6
                color: nameField.activeFocus || nameField.hovered ? StyleGuide.rowHover : "transparent"
            }
            TextMetrics {
                id: placeholderWidth
                font: nameField.font
                text: nameField.placeholderText
            }
        }
        Text {
            id: stamp
            objectName: "timestamp"
            anchors.left: nameField.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: row.timestamp.length > 0
            text: row.timestamp
            font: StyleGuide.caption
            color: StyleGuide.textTertiary
        }
    }
    TextEdit {
        id: body
        objectName: "lineText"
        anchors.left: header.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 4
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        text: row.text
        font: StyleGuide.body
        color: StyleGuide.textPrimary
        selectionColor: StyleGuide.selection
        selectedTextColor: StyleGuide.textPrimary
        wrapMode: TextEdit.Wrap
        Accessible.role: Accessible.EditableText
        Accessible.readOnly: true
    }
}
