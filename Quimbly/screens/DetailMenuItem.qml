import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A menu entry of the note detail's menus: an icon and a title, in the danger colour when destructive.
MenuItem {
    id: item
    property string systemImage
    // A submenu's entry takes the icon its menu names.
    readonly property string shownImage: systemImage.length > 0 ? systemImage
                                         : subMenu && subMenu.systemImage ? subMenu.systemImage : ""
    property bool destructive: false
    readonly property color ink: destructive ? StyleGuide.danger : StyleGuide.textPrimary
    Accessible.name: text
    implicitHeight: 30
    contentItem: Row {
        spacing: 8
        leftPadding: 4
        SymbolIcon { name: item.shownImage; tint: item.ink; size: 14; anchors.verticalCenter: parent.verticalCenter }
        Text { text: item.text; font: StyleGuide.callout; color: item.ink; anchors.verticalCenter: parent.verticalCenter }
    }
    arrow: SymbolIcon {
        x: item.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        visible: item.subMenu !== null
        name: "chevron.right"
        tint: StyleGuide.textTertiary
        size: 11
    }
    background: Rectangle {
        radius: 6
        color: item.highlighted ? StyleGuide.selection : "transparent"
    }
}
