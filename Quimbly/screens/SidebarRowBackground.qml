import QtQuick
import Quimbly

// A sidebar row's background: the selection colour when selected (also while hovered), else the hover colour.
Rectangle {
    property bool isSelected: false
    property bool hovered: false
    property real cornerRadius: 8
    radius: cornerRadius
    color: isSelected ? StyleGuide.selection : hovered ? StyleGuide.rowHover : "transparent"
    Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
}
