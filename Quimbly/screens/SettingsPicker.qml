import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A pop-up picker over {value, title} options; `value` is the chosen option's value, `chosen` reports a choice.
ComboBox {
    id: picker
    property string value
    property string accessibleName
    signal chosen(string value)

    textRole: "title"
    valueRole: "value"
    implicitWidth: 200
    implicitHeight: 28
    font: StyleGuide.callout
    Accessible.name: accessibleName
    currentIndex: {
        for (let i = 0; i < model.length; ++i)
            if (model[i].value === value)
                return i
        return -1
    }
    onActivated: (index) => chosen(model[index].value)

    contentItem: Text {
        leftPadding: 10
        rightPadding: picker.indicator.width + 6
        text: picker.displayText
        font: picker.font
        color: StyleGuide.textPrimary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Text {
        x: picker.width - width - 10
        y: (picker.height - height) / 2
        text: "⌄"
        font: StyleGuide.callout
        color: StyleGuide.textSecondary
    }
    background: Rectangle {
        radius: 7
        color: picker.hovered ? StyleGuide.rowHover : StyleGuide.surfaceElevated
        border.width: picker.visualFocus ? 2 : 1
        border.color: picker.visualFocus ? StyleGuide.accent : StyleGuide.border
    }
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: picker.width
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: modelData.title
            font: picker.font
            color: StyleGuide.textPrimary
            elide: Text.ElideRight
        }
        background: Rectangle { color: parent.highlighted ? StyleGuide.selection : "transparent"; radius: 5 }
    }
    popup: Popup {
        y: picker.height + 2
        width: picker.width
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 300)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
        }
        background: Rectangle {
            radius: 8
            color: StyleGuide.surfaceElevated
            border.width: 1
            border.color: StyleGuide.border
        }
    }
}
