import QtQuick
import Quimbly

// A card: content padded inside a rounded surface with a hairline border and a shadow (the card shadow when
// elevated, else the soft one).
Item {
    id: card
    property real cornerRadius: 14
    property real padding: 16
    property bool elevated: false
    default property alias content: inner.data
    readonly property alias contentItem: inner

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    SoftShadow {
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.elevated ? StyleGuide.cardShadowColor : StyleGuide.softShadowColor
        blur: card.elevated ? StyleGuide.cardShadowBlur : StyleGuide.softShadowBlur
        offsetY: card.elevated ? StyleGuide.cardShadowOffset : StyleGuide.softShadowOffset
    }
    Rectangle {
        objectName: "cardFill"
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.elevated ? StyleGuide.surfaceElevated : StyleGuide.surface
        border.width: 1
        border.color: StyleGuide.border
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
