import QtQuick
import Quimbly

// A small capsule with an icon and a short text.
Rectangle {
    id: chip
    property string systemImage
    property string text
    property color tint: StyleGuide.textSecondary

    implicitWidth: row.implicitWidth + 14
    implicitHeight: 20
    radius: height / 2
    color: StyleGuide.alpha(tint, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon { name: chip.systemImage; tint: chip.tint; size: 11; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: chip.text
            font: StyleGuide.caption
            color: chip.tint
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
