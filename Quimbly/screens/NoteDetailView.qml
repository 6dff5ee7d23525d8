import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Quimbly

// The selected note, where the user works on it. One list scrolls the whole column: the sections above the body
// are its header, the transcript paragraphs or dialogue lines its rows (so a long recording is laid out a
// screenful at a time) and the note chat its footer.
Item {
    id: view
    property alias note: detail.note
    readonly property alias viewModel: detail
    readonly property real columnWidth: Math.max(0, Math.min(width - 64, 760))
    signal trashRequested(var note)
    signal restoreRequested(var note)
    signal deletePermanentlyRequested(var note)

    NoteDetailViewModel {
        id: detail
        onNoteChanged: {
            list.atTop = true
            list.positionViewAtBeginning()
        }
        onTrashRequested: n => view.trashRequested(n)
        onRestoreRequested: n => view.restoreRequested(n)
        onDeletePermanentlyRequested: n => view.deletePermanentlyRequested(n)
    }

    ListView {
        id: list
        objectName: "noteBodyList"
        anchors.fill: parent
        clip: true
        model: detail.body
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 600
        ScrollBar.vertical: ScrollBar {}
        // The header grows as its sections appear; a view resting at the top stays at the top.
        property bool atTop: true
        onContentYChanged: atTop = contentY <= originY + 1
        onOriginYChanged: if (atTop) positionViewAtBeginning()
        header: headerComponent
        delegate: detail.body.isDialogue ? dialogueDelegate : pieceDelegate
        footer: footerComponent
    }

    Component {
        id: headerComponent
        Item {
            width: list.width
            height: sections.height + 32 + (detail.showConversation || detail.showTranscript ? 12 : 0)
            Column {
                id: sections
                x: (parent.width - width) / 2
                y: 32
                width: view.columnWidth
                spacing: 24

                Rectangle {
                    objectName: "trashBanner"
                    visible: detail.isTrashed
                    width: parent.width
                    height: 48
                    radius: 12
                    color: StyleGuide.dangerSoft
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        SymbolIcon { name: "trash"; tint: StyleGuide.danger; size: 15; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("This note is in Trash")
                            font: StyleGuide.bodyEmphasized
                            color: StyleGuide.textPrimary
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        IconButton {
                            id: trashOptions
                            objectName: "trashOptions"
                            anchors.verticalCenter: parent.verticalCenter
                            systemImage: "ellipsis"
                            accessibilityLabel: qsTr("Trash options")
                            onClicked: trashMenu.popup(trashOptions, 0, trashOptions.height)
                            Menu {
                                id: trashMenu
                                background: MenuBackground {}
                                DetailMenuItem {
                                    objectName: "deletePermanently"
                                    text: qsTr("Delete permanently")
                                    systemImage: "trash"
                                    destructive: true
                                    onTriggered: detail.requestDeletePermanently()
                                }
                            }
                        }
                        PillButton {
                            objectName: "restoreButton"
                            anchors.verticalCenter: parent.verticalCenter
                            title: qsTr("Restore")
                            systemImage: "arrow.uturn.backward"
                            style: "secondary"
                            onClicked: detail.restore()
                        }
                    }
                }
                Column {
                    width: parent.width
                    spacing: 10
                    Item {
                        width: parent.width
                        height: Math.max(titleField.height, actions.height)
                        TextArea {
                            id: titleField
                            objectName: "noteTitle"
                            anchors.left: parent.left
                            anchors.right: actions.left
                            anchors.rightMargin: 12
                            padding: 0
                            wrapMode: TextEdit.Wrap
                            text: detail.note ? detail.note.title : ""
                            placeholderText: detail.titlePlaceholder
                            placeholderTextColor: StyleGuide.textTertiary
                            font: StyleGuide.displayLarge
                            color: StyleGuide.textPrimary
                            selectionColor: StyleGuide.selection
                            selectedTextColor: StyleGuide.textPrimary
                            background: null
                            Accessible.name: qsTr("Title")
                            onTextChanged: if (detail.note && text !== detail.note.title) detail.setTitle(text)
                            Keys.onReturnPressed: detail.persistTitle()
                            Keys.onEnterPressed: detail.persistTitle()
                            onActiveFocusChanged: if (!activeFocus) detail.persistTitle()
                        }
                        Row {
                            id: actions
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.topMargin: 4
                            spacing: 2
                            visible: !detail.isTrashed
                            width: visible ? implicitWidth : 0
                            IconButton {
                                id: aiButton
                                objectName: "aiActions"
                                systemImage: "sparkles"
                                tint: StyleGuide.accent
                                accessibilityLabel: qsTr("AI actions")
                                ToolTip.text: qsTr("Summarize or generate tasks with AI")
                                enabled: !detail.aiBusy
                                opacity: enabled ? 1 : 0.4
                                onClicked: aiMenu.popup(aiButton, 0, aiButton.height)
                                Menu {
                                    id: aiMenu
                                    objectName: "aiMenu"
                                    background: MenuBackground {}
                                    DetailMenuItem { objectName: "summarize"; text: qsTr("Summarize"); systemImage: "sparkles"; onTriggered: detail.summarize() }
                                    DetailMenuItem { objectName: "generateTasks"; text: qsTr("Generate tasks"); systemImage: "checklist"; onTriggered: detail.generateTasks() }
                                    DetailMenuItem { objectName: "findCalendarEvents"; text: qsTr("Find calendar events"); systemImage: "calendar"; onTriggered: detail.findCalendarEvents() }
                                }
                            }
                            CopyTranscriptButton { vm: detail }
                            IconButton {
                                id: optionsButton
                                objectName: "noteOptions"
                                systemImage: "ellipsis"
                                accessibilityLabel: qsTr("Note options")
                                onClicked: optionsMenu.popup(optionsButton, 0, optionsButton.height)
                                Menu {
                                    id: optionsMenu
                                    objectName: "noteOptionsMenu"
                                    background: MenuBackground {}
                                    delegate: DetailMenuItem {}
                                    Menu {
                                        readonly property string systemImage: "square.and.arrow.down"
                                        title: qsTr("Download")
                                        background: MenuBackground {}
                                        DetailMenuItem { text: qsTr("Markdown (.md)"); systemImage: "doc.plaintext"; onTriggered: exportDialog.ask("md") }
                                        DetailMenuItem { text: qsTr("PDF (.pdf)"); systemImage: "doc.richtext"; onTriggered: exportDialog.ask("pdf") }
                                    }
                                    Menu {
                                        readonly property string systemImage: "arrow.up.forward.app"
                                        title: qsTr("Share")
                                        background: MenuBackground {}
                                        DetailMenuItem { text: qsTr("Draft email"); systemImage: "text.bubble"; onTriggered: detail.draftEmail() }
                                        DetailMenuItem { text: qsTr("Copy for Slack"); systemImage: "doc.on.doc"; onTriggered: detail.copyForSlack() }
                                        DetailMenuItem { text: qsTr("Copy for Notion"); systemImage: "doc.on.doc"; onTriggered: detail.copyForNotion() }
                                    }
                                    DetailMenuItem {
                                        objectName: "moveToTrash"
                                        text: qsTr("Move to Trash")
                                        systemImage: "trash"
                                        destructive: true
                                        onTriggered: detail.requestTrash()
                                    }
                                }
                            }
                        }
                    }
                    Flow {
                        objectName: "infoChips"
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: detail.chips
                            InfoChip {
                                required property var modelData
                                systemImage: modelData.systemImage
                                text: modelData.text
                            }
                        }
                    }
                }
                Column {
                    objectName: "summarySection"
                    // Busy flags, messages and results come and go with the quick animation.
                    opacity: detail.showSummary ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
                    width: parent.width
                    spacing: 8
                    SectionTitle { title: qsTr("Summary") }
                    Row {
                        visible: detail.aiBusy
                        spacing: 8
                        BusyIndicator { width: 16; height: 16; running: detail.aiBusy; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: qsTr("Thinking…"); font: StyleGuide.callout; color: StyleGuide.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Row {
                        visible: !detail.aiBusy && detail.hasAiError
                        width: parent.width
                        spacing: 8
                        SymbolIcon { name: "info.circle"; tint: StyleGuide.danger; size: 14; y: 2 }
                        Text {
                            objectName: "aiError"
                            width: parent.width - 22
                            text: detail.aiError
                            font: StyleGuide.callout
                            color: StyleGuide.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                    TextEdit {
                        objectName: "summaryText"
                        visible: !detail.aiBusy && !detail.hasAiError && text.length > 0
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        text: detail.note && detail.note.summary ? detail.note.summary : ""
                        font: StyleGuide.body
                        color: StyleGuide.textPrimary
                        selectionColor: StyleGuide.selection
                        selectedTextColor: StyleGuide.textPrimary
                        wrapMode: TextEdit.Wrap
                    }
                    Flickable {
                        visible: !detail.aiBusy && !detail.hasAiError && topics.count > 0
                        width: parent.width
                        height: 22
                        contentWidth: topicRow.width
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: topicRow
                            spacing: 6
                            Repeater {
                                id: topics
                                model: detail.note ? detail.note.topics : []
                                InfoChip { required property string modelData; systemImage: "list.bullet"; text: modelData; tint: StyleGuide.accent }
                            }
                        }
                    }
                }
                Column {
                    objectName: "suggestionsSection"
                    // Busy flags, messages and results come and go with the quick animation.
                    opacity: detail.showSuggestions ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
                    width: parent.width
                    spacing: 8
                    SectionTitle { title: qsTr("Suggestions") }
                    Row {
                        visible: detail.suggestionsBusy
                        spacing: 8
                        BusyIndicator { width: 16; height: 16; running: detail.suggestionsBusy; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: qsTr("Looking for dates…"); font: StyleGuide.callout; color: StyleGuide.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    }
                    CardSurface {
                        visible: !detail.suggestionsBusy
                        width: parent.width
                        implicitHeight: suggestionColumn.implicitHeight + 2 * padding
                        padding: 12
                        Column {
                            id: suggestionColumn
                            width: parent.width
                            spacing: 6
                            Text {
                                objectName: "integrationMessage"
                                visible: detail.hasIntegrationMessage
                                width: parent.width
                                text: detail.integrationMessage
                                font: StyleGuide.caption
                                color: StyleGuide.textSecondary
                                wrapMode: Text.Wrap
                            }
                            Repeater {
                                model: detail.suggestions
                                Column {
                                    required property var modelData
                                    required property int index
                                    width: suggestionColumn.width
                                    spacing: 6
                                    Separator { visible: index > 0 || detail.hasIntegrationMessage }
                                    Item {
                                        width: parent.width
                                        height: Math.max(texts.height, 32)
                                        Column {
                                            id: texts
                                            anchors.left: parent.left
                                            anchors.right: buttons.left
                                            anchors.verticalCenter: parent.verticalCenter
                                            Text { width: parent.width; text: modelData.title; font: StyleGuide.bodyEmphasized; color: StyleGuide.textPrimary; wrapMode: Text.Wrap }
                                            Text { width: parent.width; text: modelData.dateLabel; font: StyleGuide.caption; color: StyleGuide.textSecondary; wrapMode: Text.Wrap }
                                        }
                                        Row {
                                            id: buttons
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            IconButton { systemImage: "calendar"; accessibilityLabel: qsTr("Add to Calendar"); onClicked: detail.addToCalendar(modelData.id) }
                                            IconButton { systemImage: "checkmark.circle"; accessibilityLabel: qsTr("Add reminder"); onClicked: detail.addReminder(modelData.id) }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                Column {
                    objectName: "actionsSection"
                    visible: detail.showActions
                    width: parent.width
                    spacing: 8
                    SectionTitle { title: qsTr("Actions"); caption: detail.actionsProgress }
                    CardSurface {
                        width: parent.width
                        implicitHeight: actionColumn.implicitHeight + 2 * padding
                        padding: 8
                        Column {
                            id: actionColumn
                            x: 8
                            width: parent.width - 16
                            Repeater {
                                model: detail.actions
                                Column {
                                    required property var modelData
                                    required property int index
                                    width: actionColumn.width
                                    Separator { visible: index > 0 }
                                    ActionRow {
                                        objectName: "actionRow"
                                        width: parent.width
                                        action: modelData
                                        onToggleRequested: detail.toggle(modelData)
                                        onRemoveRequested: detail.requestRemoveTask(modelData)
                                    }
                                }
                            }
                        }
                    }
                }
                Column {
                    objectName: "highlightsSection"
                    visible: detail.showHighlights
                    width: parent.width
                    spacing: 8
                    SectionTitle { title: qsTr("Highlights"); caption: qsTr("Tap + to turn into a task") }
                    CardSurface {
                        width: parent.width
                        implicitHeight: bulletColumn.implicitHeight + 2 * padding
                        padding: 8
                        Column {
                            id: bulletColumn
                            x: 8
                            width: parent.width - 16
                            Repeater {
                                model: detail.highlights
                                Column {
                                    required property var modelData
                                    required property int index
                                    width: bulletColumn.width
                                    Separator { visible: index > 0 }
                                    BulletRow {
                                        objectName: "bulletRow"
                                        width: parent.width
                                        text: modelData.text
                                        converted: modelData.converted
                                        onConvertRequested: detail.convert(modelData.text)
                                    }
                                }
                            }
                        }
                    }
                }
                Column {
                    objectName: "promptSection"
                    visible: detail.showPrompt
                    width: parent.width
                    spacing: 8
                    Row {
                        spacing: 2
                        SectionTitle { title: qsTr("Prompt") }
                        Item { width: 6; height: 1 }
                        Repeater {
                            model: detail.installedAIApps
                            OpenInAppButton {
                                required property var modelData
                                anchors.verticalCenter: parent.verticalCenter
                                appName: modelData.name
                                iconSource: modelData.icon
                            }
                        }
                        IconButton {
                            objectName: "copyPrompt"
                            anchors.verticalCenter: parent.verticalCenter
                            padding: 7
                            systemImage: detail.copiedPrompt ? "checkmark" : "doc.on.doc"
                            tint: detail.copiedPrompt ? StyleGuide.success : StyleGuide.textSecondary
                            accessibilityLabel: qsTr("Copy prompt")
                            onClicked: detail.copyPrompt()
                        }
                    }
                    CardSurface {
                        width: parent.width
                        implicitHeight: promptText.implicitHeight + 2 * padding
                        padding: 14
                        TextEdit {
                            id: promptText
                            objectName: "promptText"
                            width: parent.width
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            text: detail.promptPreview
                            font: StyleGuide.callout
                            color: StyleGuide.textSecondary
                            selectionColor: StyleGuide.selection
                            selectedTextColor: StyleGuide.textPrimary
                            wrapMode: TextEdit.Wrap
                        }
                    }
                }
                Column {
                    visible: detail.showConversation || detail.showTranscript
                    width: parent.width
                    spacing: 8
                    Row {
                        spacing: 2
                        SectionTitle { title: detail.showConversation ? qsTr("Conversation") : qsTr("Transcript") }
                        Item { width: 6; height: 1 }
                        CopyTranscriptButton { vm: detail; anchors.verticalCenter: parent.verticalCenter; padding: 7 }
                    }
                    Flickable {
                        objectName: "speakerLegend"
                        visible: detail.showSpeakerLegend
                        width: parent.width
                        height: 28
                        contentWidth: legendRow.width
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: legendRow
                            spacing: 14
                            Repeater {
                                model: detail.speakers
                                Row {
                                    required property var modelData
                                    spacing: 6
                                    height: 28
                                    Rectangle {
                                        width: 8
                                        height: 8
                                        radius: 4
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: view.speakerColor(modelData.colorIndex)
                                    }
                                    TextField {
                                        id: legendField
                                        objectName: "legendName"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.max(90, Math.min(220, contentWidth + leftPadding + rightPadding + 4))
                                        height: 26
                                        leftPadding: 6
                                        rightPadding: 6
                                        topPadding: 0
                                        bottomPadding: 0
                                        text: detail.note ? (detail.note.speakerNames[modelData.id] || "") : ""
                                        placeholderText: modelData.placeholder
                                        placeholderTextColor: StyleGuide.textTertiary
                                        font: StyleGuide.callout
                                        color: StyleGuide.textPrimary
                                        selectionColor: StyleGuide.selection
                                        selectedTextColor: StyleGuide.textPrimary
                                        Accessible.name: modelData.placeholder
                                        onTextEdited: detail.setSpeakerName(modelData.id, text)
                                        onAccepted: detail.persistSpeakerNames()
                                        background: Rectangle {
                                            radius: 6
                                            color: StyleGuide.surface
                                            border.width: 1
                                            border.color: legendField.activeFocus ? StyleGuide.accent : StyleGuide.border
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: footerComponent
        Item {
            width: list.width
            height: (chatView.visible ? chatView.height + 24 : 0) + 48
            NoteChatView {
                id: chatView
                objectName: "noteChat"
                x: (parent.width - width) / 2
                y: 24
                width: view.columnWidth
                visible: detail.showChat
                note: detail.note
            }
        }
    }

    Component {
        id: pieceDelegate
        // One paragraph of the transcript card; the card's rounded ends are drawn by the first and last piece.
        Item {
            required property string text
            required property bool isFirst
            required property bool isLast
            width: list.width
            height: piece.implicitHeight + (isFirst ? 16 : 6) + (isLast ? 16 : 6)
            Item {
                x: (parent.width - width) / 2
                width: view.columnWidth
                height: parent.height
                clip: true
                Rectangle {
                    y: isFirst ? 0 : -20
                    width: parent.width
                    height: parent.height + (isFirst ? 0 : 20) + (isLast ? 0 : 20)
                    radius: 14
                    color: StyleGuide.surface
                    border.width: 1
                    border.color: StyleGuide.border
                }
                TextEdit {
                    id: piece
                    objectName: "transcriptPiece"
                    x: 16
                    y: isFirst ? 16 : 6
                    width: parent.width - 32
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    text: parent.parent.text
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

    Component {
        id: dialogueDelegate
        Item {
            id: line
            required property string text
            required property string speakerId
            required property string timestamp
            width: list.width
            height: dialogueRow.implicitHeight
            DialogueRow {
                id: dialogueRow
                objectName: "dialogueRow"
                x: (parent.width - width) / 2
                width: view.columnWidth
                speakerId: line.speakerId
                text: line.text
                timestamp: line.timestamp
                name: detail.note ? (detail.note.speakerNames[line.speakerId] || "") : ""
                placeholder: detail.speakers.length >= 0 ? detail.defaultSpeakerName(line.speakerId) : ""
                speakerColor: view.speakerColor(detail.speakers.length >= 0 ? detail.speakerColorIndex(line.speakerId) : -1)
                onNameEdited: name => detail.setSpeakerName(line.speakerId, name)
                onCommitRequested: detail.persistSpeakerNames()
            }
        }
    }

    function speakerColor(index) {
        // Read isDark so that the colour follows the appearance.
        return StyleGuide.isDark, index < 0 ? StyleGuide.textSecondary : StyleGuide.speakerColor(index)
    }

    // ---- Sections ----

    component SectionTitle: Row {
        property string title
        property string caption
        spacing: 8
        height: 30
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.title.toUpperCase()
            font.family: StyleGuide.captionEmphasized.family
            font.pixelSize: StyleGuide.captionEmphasized.pixelSize
            font.weight: StyleGuide.captionEmphasized.weight
            font.letterSpacing: 0.8
            color: StyleGuide.textTertiary
            Accessible.role: Accessible.Heading
            Accessible.name: parent.title
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: parent.caption.length > 0
            text: parent.caption
            font: StyleGuide.caption
            color: StyleGuide.textTertiary
        }
    }

    component Separator: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: StyleGuide.separator
    }

    component MenuBackground: Rectangle {
        implicitWidth: 210
        radius: 10
        color: StyleGuide.surfaceElevated
        border.width: 1
        border.color: StyleGuide.border
    }

    component CopyTranscriptButton: IconButton {
        property NoteDetailViewModel vm
        objectName: "copyTranscript"
        readonly property bool copied: vm ? vm.copiedTranscript : false
        systemImage: copied ? "checkmark" : "doc.on.doc"
        tint: copied ? StyleGuide.success : StyleGuide.textSecondary
        accessibilityLabel: qsTr("Copy transcript")
        enabled: vm ? vm.canCopyTranscript : false
        opacity: enabled ? 1 : 0.4
        onClicked: vm.copyTranscript()
    }









    AlertDialog {
        objectName: "trashConfirmation"
        title: qsTr("Move this note to Trash?")
        message: qsTr("You can restore it later from Trash.")
        confirmTitle: qsTr("Move to Trash")
        destructive: true
        visible: detail.showTrashConfirm
        onConfirmed: detail.confirmTrash()
        onCancelled: detail.cancelTrash()
    }
    AlertDialog {
        objectName: "permanentConfirmation"
        title: qsTr("Delete this note permanently?")
        message: qsTr("This can't be undone.")
        confirmTitle: qsTr("Delete permanently")
        destructive: true
        visible: detail.showPermanentConfirm
        onConfirmed: detail.confirmDeletePermanently()
        onCancelled: detail.cancelDeletePermanently()
    }
    AlertDialog {
        objectName: "removeTaskConfirmation"
        title: qsTr("Remove this task?")
        message: qsTr("This task will be removed from the note.")
        confirmTitle: qsTr("Remove")
        destructive: true
        visible: detail.showRemoveTaskConfirm
        onConfirmed: detail.confirmRemoveTask()
        onCancelled: detail.cancelRemoveTask()
    }

    // The save panel in front of Download: it proposes Documents/<the note's file name> and writes what was chosen.
    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        property string extension: "md"
        function ask(kind) {
            extension = kind
            selectedFile = detail.exportSuggestion(kind)
            open()
        }
        title: extension === "pdf" ? qsTr("Export as PDF") : qsTr("Export as Markdown")
        fileMode: FileDialog.SaveFile
        nameFilters: extension === "pdf" ? [qsTr("PDF (*.pdf)")] : [qsTr("Markdown (*.md)")]
        onAccepted: detail.saveExport(selectedFile, extension)
    }
}
