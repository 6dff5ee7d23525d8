import QtQuick
import Quimbly

// The level meter: capsule bars 4 wide and 4 apart, vertically centred, the newest on the right. Their levels
// come from WaveformMeter.
Item {
    id: view
    property var energy: []
    property int barCount: 28
    property color tint: StyleGuide.record

    implicitWidth: barCount * 8 - 4
    implicitHeight: 56
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Input level")

    WaveformMeter {
        id: meter
        energy: view.energy
        barCount: view.barCount
    }

    Row {
        anchors.centerIn: parent
        spacing: 4
        Repeater {
            model: meter.barCount
            Rectangle {
                required property int index
                readonly property real level: meter.bars[index] !== undefined ? meter.bars[index] : 0
                anchors.verticalCenter: parent.verticalCenter
                width: 4
                height: meter.barHeight(level, view.height)
                radius: 2
                color: view.tint
                opacity: meter.barOpacity(level)
                Behavior on height { NumberAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
            }
        }
    }
}
