import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One insight: its kind, title, detail and a chip for each note it refers to.
CardSurface {
    id: card
    property string kindSymbol
    property string kindLabel
    property string title
    property string detail
    // [{ selectionKey, title }], in the insight's order; trashed and missing notes are already left out.
    property var relatedNotes: []
    signal openNote(string selectionKey)
    // A chip took keyboard focus: the list keeps the card in view.
    signal chipFocused()

    implicitHeight: body.implicitHeight + 2 * padding
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Column {
        id: body
        width: card.width - 2 * card.padding
        spacing: 8

        Row {
            spacing: 6
            SymbolIcon {
                name: card.kindSymbol
                tint: StyleGuide.accent
                size: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "insightKind"
                anchors.verticalCenter: parent.verticalCenter
                text: card.kindLabel.toUpperCase()
                font.family: StyleGuide.captionEmphasized.family
                font.pixelSize: StyleGuide.captionEmphasized.pixelSize
                font.weight: StyleGuide.captionEmphasized.weight
                font.letterSpacing: 0.8
                color: StyleGuide.textTertiary
            }
        }
        Text {
            objectName: "insightTitle"
            width: parent.width
            text: card.title
            font: StyleGuide.titleMedium
            color: StyleGuide.textPrimary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "insightDetail"
            width: parent.width
            visible: card.detail.length > 0
            text: card.detail
            font: StyleGuide.body
            color: StyleGuide.textSecondary
            wrapMode: Text.Wrap
            lineHeight: 1.15
        }
        Flickable {
            id: chipRow
            objectName: "relatedNotes"
            width: parent.width
            height: visible ? chips.height + 4 : 0
            visible: card.relatedNotes.length > 0
            contentWidth: chips.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chips
                y: 4
                spacing: 6
                Repeater {
                    model: card.relatedNotes
                    AbstractButton {
                        id: chip
                        required property var modelData
                        objectName: "relatedNoteChip"
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        padding: 0
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Open note %1").arg(modelData.title)
                        onClicked: card.openNote(modelData.selectionKey)
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                return
                            // Keep the focused chip inside the row's visible part.
                            const flick = chipRow
                            if (x < flick.contentX)
                                flick.contentX = x
                            else if (x + width > flick.contentX + flick.width)
                                flick.contentX = Math.min(x + width - flick.width, flick.contentWidth - flick.width)
                            card.chipFocused()
                        }
                        scale: pressed ? 0.96 : 1
                        Behavior on scale { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
                        contentItem: InfoChip {
                            implicitHeight: 24
                            systemImage: "doc.text"
                            text: chip.modelData.title
                            tint: StyleGuide.accent
                            color: chip.hovered ? StyleGuide.selection : StyleGuide.accentSoft
                            border.width: chip.visualFocus ? 2 : 0
                            border.color: StyleGuide.accent
                        }
                        background: null
                    }
                }
            }
        }
    }
}
