import QtQuick
import Quimbly

// A check mark and a short text in the success colour: something is granted or in place.
Row {
    id: badge
    property string text
    spacing: 5
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "checkmark"
        tint: StyleGuide.success
        size: 12
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: badge.text
        font: StyleGuide.captionEmphasized
        color: StyleGuide.success
    }
}
