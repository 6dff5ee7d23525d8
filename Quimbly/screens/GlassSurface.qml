import QtQuick
import Quimbly

// A translucent surface with a hairline border, the stand-in for a system glass material; tint colours it lightly.
Rectangle {
    property color tint: "transparent"
    property bool interactive: false
    property bool hovered: false
    color: tint.a > 0 ? StyleGuide.alpha(tint, 0.18)
                      : StyleGuide.alpha(StyleGuide.surfaceElevated, interactive && hovered ? 0.92 : 0.78)
    border.width: 1
    border.color: StyleGuide.border
}
