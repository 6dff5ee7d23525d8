import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The "Ask AI" panel of a note: the conversation, streamed answers and the input bar, or a notice when no AI
// provider has a key. The key check is repeated while the panel is shown, so a key added in the settings shows
// the chat without reopening the note.
Column {
    id: panel
    property alias note: chat.note
    readonly property alias viewModel: chat

    spacing: 12

    NoteChatViewModel { id: chat }

    // Cheap: the preferences keep in memory which providers have a key.
    Timer {
        interval: 1000
        repeat: true
        running: panel.visible
        triggeredOnStart: true
        onTriggered: chat.refreshKeyState()
    }

    Item {
        width: parent.width
        height: 30
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Ask AI").toUpperCase()
            font.family: StyleGuide.captionEmphasized.family
            font.pixelSize: StyleGuide.captionEmphasized.pixelSize
            font.weight: StyleGuide.captionEmphasized.weight
            font.letterSpacing: 0.8
            color: StyleGuide.textTertiary
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("Ask AI")
        }
        IconButton {
            objectName: "clearChat"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            padding: 7
            visible: chat.count > 0
            systemImage: "xmark.circle.fill"
            tint: StyleGuide.textTertiary
            accessibilityLabel: qsTr("Clear chat")
            onClicked: chat.clear()
        }
    }

    Row {
        objectName: "chatNoKeyNotice"
        visible: !chat.hasKey
        spacing: 8
        width: parent.width
        SymbolIcon { name: "sparkles"; tint: StyleGuide.accent; size: 14; anchors.verticalCenter: parent.verticalCenter }
        Text {
            width: parent.width - 22
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add an AI key in Settings › AI to chat about this note.")
            font: StyleGuide.callout
            color: StyleGuide.textSecondary
            wrapMode: Text.Wrap
        }
    }

    Column {
        objectName: "chatConversation"
        width: parent.width
        spacing: 8
        visible: chat.hasKey && (chat.count > 0 || chat.hasError)
        Repeater {
            model: chat
            Item {
                id: message
                required property string text
                required property bool isUser
                width: parent.width
                height: bubble.height
                Rectangle {
                    id: bubble
                    objectName: message.isUser ? "userBubble" : "assistantBubble"
                    x: message.isUser ? parent.width - width : 0
                    width: Math.min(bubbleText.implicitWidth + 24, parent.width * 0.82)
                    height: bubbleText.implicitHeight + 16
                    radius: 14
                    color: message.isUser ? StyleGuide.accent : StyleGuide.surfaceElevated
                    border.width: message.isUser ? 0 : 1
                    border.color: StyleGuide.border
                    TextEdit {
                        id: bubbleText
                        x: 12
                        y: 8
                        width: Math.min(implicitWidth, panel.width * 0.82 - 24)
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        text: message.text.length > 0 ? message.text : "…"
                        font: StyleGuide.body
                        color: message.isUser ? "white" : StyleGuide.textPrimary
                        selectionColor: StyleGuide.selection
                        selectedTextColor: StyleGuide.textPrimary
                        Accessible.role: Accessible.EditableText
                        Accessible.readOnly: true
                    }
                }
            }
        }
        Text {
            objectName: "chatError"
            width: parent.width
            visible: chat.hasError
            text: chat.errorText
            font: StyleGuide.caption
            color: StyleGuide.danger
            wrapMode: Text.Wrap
        }
    }

    Row {
        visible: chat.hasKey
        width: parent.width
        spacing: 8
        Rectangle {
            width: parent.width - sendButton.width - 8
            height: Math.min(Math.max(input.contentHeight, input.font.pixelSize * 1.3), input.font.pixelSize * 1.3 * 4) + 20
            anchors.verticalCenter: parent.verticalCenter
            radius: 12
            color: StyleGuide.surface
            border.width: 1
            border.color: input.activeFocus ? StyleGuide.accent : StyleGuide.border
            Flickable {
                id: inputFlick
                anchors.fill: parent
                anchors.margins: 10
                contentWidth: width
                contentHeight: input.contentHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                TextEdit {
                    id: input
                    objectName: "chatInput"
                    width: inputFlick.width
                    enabled: !chat.streaming
                    text: chat.draft
                    font: StyleGuide.body
                    color: StyleGuide.textPrimary
                    selectionColor: StyleGuide.selection
                    selectedTextColor: StyleGuide.textPrimary
                    wrapMode: TextEdit.Wrap
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Ask anything about this note…")
                    onTextChanged: if (chat.draft !== text) chat.draft = text
                    onCursorRectangleChanged: {
                        if (cursorRectangle.y + cursorRectangle.height > inputFlick.contentY + inputFlick.height)
                            inputFlick.contentY = cursorRectangle.y + cursorRectangle.height - inputFlick.height
                        else if (cursorRectangle.y < inputFlick.contentY)
                            inputFlick.contentY = cursorRectangle.y
                    }
                    Keys.onReturnPressed: event => {
                        if (event.modifiers & Qt.ShiftModifier) {
                            event.accepted = false
                            return
                        }
                        chat.send()
                    }
                    Keys.onEnterPressed: event => chat.send()
                    Text {
                        visible: input.text.length === 0
                        text: qsTr("Ask anything about this note…")
                        font: input.font
                        color: StyleGuide.textTertiary
                    }
                }
            }
        }
        IconButton {
            id: sendButton
            objectName: "sendButton"
            anchors.verticalCenter: parent.verticalCenter
            enabled: chat.streaming || chat.canSend
            systemImage: chat.streaming ? "stop.fill" : "chevron.right"
            tint: enabled ? StyleGuide.accent : StyleGuide.textTertiary
            accessibilityLabel: chat.streaming ? qsTr("Stop") : qsTr("Send")
            onClicked: chat.sendOrStop()
        }
    }
}
