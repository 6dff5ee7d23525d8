import QtQuick
import Quimbly

// A thin line between settings rows.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: StyleGuide.separator
}
