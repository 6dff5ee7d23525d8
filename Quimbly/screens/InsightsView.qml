import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The insights screen: a header with the count and Refresh, then the insights as cards, or the panel that says
// what to do when there is no key, no insight yet or a failed analysis. Showing it marks every insight read.
Item {
    id: view
    property alias agent: insights.agent
    readonly property alias viewModel: insights
    readonly property real columnWidth: Math.max(0, Math.min(width - 64, 760))
    signal openNote(string selectionKey)

    InsightsViewModel {
        id: insights
        active: view.visible
        onOpenNoteRequested: key => view.openNote(key)
    }

    Item {
        id: header
        objectName: "insightsHeader"
        x: (parent.width - width) / 2
        y: 32
        width: view.columnWidth
        height: Math.max(titles.height, refreshButton.height)

        Column {
            id: titles
            anchors.left: parent.left
            anchors.right: refreshButton.left
            anchors.rightMargin: 12
            spacing: 4
            Text {
                width: parent.width
                text: qsTr("Insights")
                font: StyleGuide.displayLarge
                color: StyleGuide.textPrimary
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "insightsSubtitle"
                width: parent.width
                text: insights.subtitle
                font: StyleGuide.callout
                color: StyleGuide.textSecondary
                elide: Text.ElideRight
            }
        }
        PillButton {
            id: refreshButton
            objectName: "refreshInsights"
            anchors.right: parent.right
            anchors.verticalCenter: titles.verticalCenter
            title: insights.refreshTitle
            systemImage: "clock.arrow.circlepath"
            style: "secondary"
            enabled: insights.canRefresh
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: insights.refresh()
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        EmptyStateView {
            objectName: "insightsPanel"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            visible: insights.content !== "list"
            systemImage: insights.panelSymbol
            title: insights.panelTitle
            message: insights.panelMessage
            actionTitle: insights.panelActionTitle
            actionSystemImage: insights.panelActionSymbol
            hasAction: insights.hasPanelAction
            onAction: insights.refresh()
        }

        ListView {
            id: list
            objectName: "insightsList"
            anchors.fill: parent
            visible: insights.content === "list"
            clip: true
            model: insights
            spacing: 12
            cacheBuffer: 400
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            footer: Item { width: 1; height: 32 }
            delegate: InsightCard {
                required property int index
                required kindSymbol
                required kindLabel
                required title
                required detail
                required relatedNotes
                x: (ListView.view.width - width) / 2
                width: view.columnWidth
                onOpenNote: key => insights.openNote(key)
                onChipFocused: ListView.view.positionViewAtIndex(index, ListView.Contain)
            }
        }
    }
}
