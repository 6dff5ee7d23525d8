import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// A centred column: icon (accent at 55 %), title, message and, when given, a capsule action button.
Column {
    id: view
    property string systemImage
    property string assetImage
    property string title
    property string message
    property string actionTitle
    property string actionSystemImage
    property bool hasAction: false
    signal action()

    spacing: 16
    width: Math.min(parent ? parent.width - 48 : 420, 420)

    SymbolIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: view.assetImage.length > 0 ? view.assetImage : view.systemImage
        tint: StyleGuide.alpha(StyleGuide.accent, 0.55)
        size: 44
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: view.title
        font: StyleGuide.titleMedium
        color: StyleGuide.textPrimary
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: view.message
        font: StyleGuide.body
        color: StyleGuide.textSecondary
        wrapMode: Text.WordWrap
        lineHeight: 1.15
    }
    PillButton {
        objectName: "emptyStateAction"
        visible: view.hasAction && view.actionTitle.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        title: view.actionTitle
        systemImage: view.actionSystemImage
        font: StyleGuide.headline
        onClicked: view.action()
    }
}
