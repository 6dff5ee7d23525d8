import QtQuick
import Quimbly

// A blurred drop shadow under a rounded shape, drawn as stacked translucent outlines so it renders the same with
// every scene graph backend (the software one has no shader effects).
Item {
    id: shadow
    property real radius: 12
    property color color: StyleGuide.softShadowColor
    property int blur: StyleGuide.softShadowBlur
    property int offsetY: StyleGuide.softShadowOffset
    readonly property int steps: 4

    Repeater {
        model: shadow.steps
        Rectangle {
            readonly property real spread: shadow.blur * (index + 1) / shadow.steps / 2
            x: -spread
            y: shadow.offsetY - spread
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: "transparent"
            border.width: Math.max(1, shadow.blur / shadow.steps / 2)
            border.color: shadow.color
            opacity: (shadow.steps - index) / shadow.steps
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: shadow.offsetY
        anchors.bottomMargin: -shadow.offsetY
        radius: shadow.radius
        color: shadow.color
    }
}
