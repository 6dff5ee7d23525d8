import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A sidebar row that leads to a screen (Tasks, Insights): icon, title and an optional count badge.
AbstractButton {
    id: row
    property string systemImage
    property string title
    property int badge: 0
    property bool isSelected: false

    height: 34
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.ListItem
    Accessible.name: badge > 0 ? title + ", " + badge : title
    Accessible.selected: isSelected

    background: SidebarRowBackground { isSelected: row.isSelected; hovered: row.hovered }
    contentItem: Item {
        SymbolIcon {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: row.systemImage
            tint: row.isSelected ? StyleGuide.accent : StyleGuide.textSecondary
            size: 15
        }
        Text {
            anchors.left: icon.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            font: StyleGuide.bodyEmphasized
            color: StyleGuide.textPrimary
        }
        Rectangle {
            objectName: "badge"
            visible: row.badge > 0
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 18
            width: Math.max(18, badgeText.implicitWidth + 12)
            radius: 9
            color: row.isSelected ? StyleGuide.accent : StyleGuide.alpha(StyleGuide.textPrimary, 0.08)
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: row.badge
                font: StyleGuide.captionEmphasized
                color: row.isSelected ? "white" : StyleGuide.textSecondary
            }
        }
    }
}
