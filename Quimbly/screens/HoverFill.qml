import QtQuick
import Quimbly

// A rounded background that shows the hover colour while the pointer is over its parent.
Rectangle {
    property bool hovered: false
    property real cornerRadius: 8
    radius: cornerRadius
    color: hovered ? StyleGuide.rowHover : "transparent"
    Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
}
