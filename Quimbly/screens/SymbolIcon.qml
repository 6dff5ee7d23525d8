import QtQuick
import Quimbly

// A symbol of the icon table drawn in one colour.
Image {
    id: icon
    property string name
    property color tint: StyleGuide.textPrimary
    property int size: 16

    width: size
    height: size
    sourceSize: Qt.size(size * 2, size * 2)
    source: name.length > 0 ? StyleGuide.symbol(name, tint) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
