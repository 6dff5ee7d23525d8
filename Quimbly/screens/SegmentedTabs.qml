import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A row of segments on a sidebar-coloured track. options: a list of {value, title, icon}.
Rectangle {
    id: tabs
    property var options: []
    property var selection
    property bool fillWidth: false
    property bool iconOnly: false
    signal selected(var value)

    implicitHeight: 30
    implicitWidth: segments.implicitWidth + 6
    radius: 8
    color: StyleGuide.sidebarBackground
    border.width: 1
    border.color: StyleGuide.border
    Accessible.role: Accessible.PageTabList

    Row {
        id: segments
        anchors.fill: parent
        anchors.margins: 3
        spacing: 2
        Repeater {
            model: tabs.options
            delegate: AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool isSelected: tabs.selection === modelData.value
                objectName: "segment_" + modelData.value
                width: tabs.fillWidth ? (segments.width - segments.spacing * (tabs.options.length - 1)) / tabs.options.length
                                      : implicitWidth
                height: segments.height
                implicitWidth: label.implicitWidth + 20
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.title
                Accessible.checked: isSelected
                onClicked: tabs.selected(modelData.value)

                background: Item {
                    SoftShadow {
                        anchors.fill: parent
                        visible: segment.isSelected
                        radius: 6
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: segment.isSelected ? StyleGuide.surface : "transparent"
                        border.width: segment.visualFocus ? 2 : 0
                        border.color: StyleGuide.accent
                    }
                }
                contentItem: Item {
                    Row {
                        id: label
                        anchors.centerIn: parent
                        spacing: 6
                        SymbolIcon {
                            visible: (segment.modelData.icon || "").length > 0
                            name: segment.modelData.icon || ""
                            tint: segment.isSelected ? StyleGuide.textPrimary : StyleGuide.textTertiary
                            size: 13
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            visible: !tabs.iconOnly
                            text: segment.modelData.title
                            font: StyleGuide.captionEmphasized
                            color: segment.isSelected ? StyleGuide.textPrimary : StyleGuide.textTertiary
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
