import QtQuick
import Quimbly

// An indeterminate spinner: a three-quarter ring turning once a second.
Item {
    id: spinner
    property color tint: StyleGuide.textSecondary
    property int size: 20
    property real lineWidth: Math.max(2, size / 10)
    property bool running: visible

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Working")

    Canvas {
        id: ring
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = spinner.lineWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = spinner.tint
            const r = (Math.min(width, height) - spinner.lineWidth) / 2
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, Math.PI * 1.5)
            ctx.stroke()
        }
        Connections {
            target: spinner
            function onTintChanged() { ring.requestPaint() }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.running
        }
    }
}
