import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The top bar's search: a magnifying glass, a plain field bound to the window's search text, the shortcut hint
// while empty and a clear button otherwise. Escape clears the text, then gives up focus.
Rectangle {
    id: search
    property string text
    property string shortcutHint: "Ctrl+K"
    readonly property alias field: field
    signal edited(string text)

    function focusField() { field.forceActiveFocus(Qt.ShortcutFocusReason) }

    width: 150 + 56
    height: 30
    radius: 8
    color: field.activeFocus ? StyleGuide.surface : StyleGuide.alpha(StyleGuide.textPrimary, StyleGuide.isDark ? 0.06 : 0.05)
    border.width: 1
    border.color: field.activeFocus ? StyleGuide.alpha(StyleGuide.accent, 0.7) : StyleGuide.border

    SymbolIcon {
        id: glass
        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        tint: StyleGuide.textTertiary
        size: 13
    }
    TextField {
        id: field
        objectName: "searchField"
        anchors.left: glass.right
        anchors.leftMargin: 4
        anchors.right: trailing.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        text: search.text
        onTextEdited: search.edited(text)
        placeholderText: qsTr("Search")
        placeholderTextColor: StyleGuide.textTertiary
        color: StyleGuide.textPrimary
        selectionColor: StyleGuide.selection
        selectedTextColor: StyleGuide.textPrimary
        font: StyleGuide.callout
        leftPadding: 2
        rightPadding: 2
        verticalAlignment: TextInput.AlignVCenter
        background: null
        Accessible.name: qsTr("Search")
        Keys.onEscapePressed: (event) => {
            if (text.length > 0)
                search.edited("")
            else
                field.focus = false
            event.accepted = true
        }
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(hint.implicitWidth, 18)
        height: 18
        Text {
            id: hint
            objectName: "searchShortcutHint"
            anchors.centerIn: parent
            visible: search.text.length === 0
            text: search.shortcutHint
            font: StyleGuide.caption
            color: StyleGuide.textTertiary
        }
        AbstractButton {
            objectName: "clearSearch"
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: search.text.length > 0
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Clear search")
            onClicked: search.edited("")
            contentItem: SymbolIcon { name: "xmark.circle.fill"; tint: StyleGuide.textTertiary; size: 14 }
            background: null
        }
    }
}
