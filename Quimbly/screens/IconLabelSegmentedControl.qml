import QtQuick
import Quimbly

// A row of icon-and-title chips; options: a list of {value, title, systemImage}.
Row {
    id: control
    property var options: []
    property var selection
    signal selected(var value)
    spacing: 6
    Accessible.role: Accessible.Grouping

    Repeater {
        model: control.options
        SegmentChip {
            required property var modelData
            option: modelData
            isSelected: control.selection === modelData.value
            onClicked: control.selected(modelData.value)
        }
    }
}
