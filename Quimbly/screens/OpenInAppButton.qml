import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// One installed AI application: its own icon, 18 by 18; pressing it hands the note's prompt to that application.
Button {
    id: button
    property string appName
    property url iconSource

    width: 30
    height: 30
    padding: 6
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: qsTr("Open prompt in %1").arg(appName)
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Copy prompt and open in %1").arg(appName)
    contentItem: Image {
        source: button.iconSource
        sourceSize: Qt.size(36, 36)
        width: 18
        height: 18
        fillMode: Image.PreserveAspectFit
    }
    background: Rectangle {
        radius: 8
        color: button.hovered ? StyleGuide.alpha(StyleGuide.accentSoft, 0.7) : "transparent"
        Behavior on color { ColorAnimation { duration: StyleGuide.quickDuration; easing.type: Easing.OutCubic } }
    }
}
