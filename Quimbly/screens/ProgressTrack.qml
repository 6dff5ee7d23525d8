import QtQuick
import Quimbly

// A thin determinate progress bar: a track in the separator colour filled with the accent from the left.
Rectangle {
    id: track
    property real value: 0 // 0 to 1

    implicitHeight: 6
    radius: height / 2
    color: StyleGuide.separator
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.floor(Math.max(0, Math.min(1, value)) * 100) + "%"

    Rectangle {
        height: parent.height
        radius: parent.radius
        width: Math.max(height, parent.width * Math.max(0, Math.min(1, track.value)))
        visible: track.value > 0
        color: StyleGuide.accent
        Behavior on width { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
    }
}
