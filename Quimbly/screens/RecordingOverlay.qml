import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// Covers the window while a recording is prepared or runs: a scrim and one card with either the preparing content
// (the model loading or downloading) or the recording itself (orb, status, elapsed time, level meter, live caption,
// Cancel and Stop & Save). Its buttons call back into the window.
Item {
    id: overlay
    property QtObject recorder
    property bool isStarting: false
    property bool shown: false
    signal stop()
    signal cancel()

    readonly property RecordingOverlayModel presentation: RecordingOverlayModel {
        recorder: overlay.recorder
        isStarting: overlay.isStarting
    }
    readonly property ModelDownloadModel download: presentation.modelDownload

    // Cancel reaches the window first, so that it knows the start is being given up, then stops a model download
    // that the start is waiting for.
    function requestCancel() {
        overlay.cancel()
        overlay.download.cancel()
    }

    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

    // Other parts of the window bind the same keys (the recording control's Ctrl+L, Escape in the search field);
    // a shortcut that is not in force gives its keys up entirely, since a merely disabled one still blocks another
    // with the same keys.
    Shortcut {
        sequences: overlay.shown ? [StandardKey.Cancel] : []
        context: Qt.WindowShortcut
        onActivated: overlay.requestCancel()
    }
    Shortcut {
        sequence: overlay.shown && overlay.presentation.isRecording ? "Ctrl+L" : ""
        context: Qt.WindowShortcut
        onActivated: overlay.stop()
    }

    Rectangle {
        anchors.fill: parent
        color: StyleGuide.scrim
    }
    // Nothing under the scrim takes clicks, scrolling or hovering while the overlay is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: card
        objectName: "recordingCard"
        anchors.centerIn: parent
        width: Math.min(460, overlay.width - 32)
        height: content.implicitHeight + 48
        radius: 22
        color: StyleGuide.surface
        border.width: 1
        border.color: StyleGuide.border
        scale: overlay.shown ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

        SoftShadow {
            anchors.fill: parent
            z: -1
            radius: parent.radius
            color: StyleGuide.cardShadowColor
            blur: StyleGuide.cardShadowBlur
            offsetY: StyleGuide.cardShadowOffset
        }
        readonly property bool recordingContent: overlay.presentation.showsRecordingContent
        // The orb gives way first when the window is short, so the caption and the buttons always fit.
        readonly property real orbRoom: Math.max(96, Math.min(150, overlay.height - 32 - 48 - 4 * 24 - 60 - 56 - 132 - 46))

        Item {
            id: content
            anchors.fill: parent
            anchors.margins: 24
            implicitHeight: card.recordingContent ? recordingColumn.implicitHeight : preparingColumn.implicitHeight

            Column {
                id: preparingColumn
                objectName: "preparingContent"
                width: parent.width
                spacing: 16
                opacity: card.recordingContent ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

                ActivitySpinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 34
                    tint: StyleGuide.accent
                    visible: !overlay.download.isDownloading || overlay.download.isVerifying
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: overlay.download.isDownloading ? overlay.download.title : qsTr("Preparing model…")
                    font: StyleGuide.titleMedium
                    color: StyleGuide.textPrimary
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: overlay.download.isDownloading ? overlay.download.message
                          : qsTr("Getting the transcription engine ready. This only takes a moment the first time.")
                    font: StyleGuide.callout
                    color: StyleGuide.textSecondary
                    lineHeight: 1.15
                }
                Column {
                    objectName: "downloadProgress"
                    width: parent.width
                    spacing: 8
                    visible: overlay.download.isDownloading
                    ProgressTrack {
                        width: parent.width
                        value: overlay.download.fraction
                    }
                    Item {
                        width: parent.width
                        height: Math.max(bytesText.implicitHeight, percentText.implicitHeight)
                        Text {
                            id: bytesText
                            anchors.left: parent.left
                            text: overlay.download.progressText
                            font: StyleGuide.caption
                            color: StyleGuide.textSecondary
                        }
                        Text {
                            id: percentText
                            anchors.right: parent.right
                            text: overlay.download.percentText
                            font: StyleGuide.captionEmphasized
                            color: StyleGuide.textSecondary
                        }
                    }
                }
                RecordingActionButton {
                    objectName: "cancelPreparing"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150
                    title: qsTr("Cancel")
                    systemImage: "xmark"
                    kind: "neutral"
                    tint: StyleGuide.accent
                    accessibilityLabel: qsTr("Cancel recording")
                    onClicked: overlay.requestCancel()
                }
            }

            Column {
                id: recordingColumn
                objectName: "recordingContent"
                width: parent.width
                spacing: 24
                opacity: card.recordingContent ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }

                // The microphone orb: a soft pulsing glow around a solid circle.
                Item {
                    id: orb
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: card.orbRoom
                    readonly property real unit: card.orbRoom / 150
                    Rectangle {
                        id: glow
                        anchors.centerIn: parent
                        width: 220 * orb.unit
                        height: width
                        radius: width / 2
                        color: StyleGuide.record
                        opacity: 0.10
                        SequentialAnimation on scale {
                            running: recordingColumn.visible
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.86; to: 1.0; duration: StyleGuide.pulseDuration; easing.type: Easing.InOutQuad }
                            NumberAnimation { from: 1.0; to: 0.86; duration: StyleGuide.pulseDuration; easing.type: Easing.InOutQuad }
                        }
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 132 * orb.unit
                        height: width
                        radius: width / 2
                        color: StyleGuide.record
                        SoftShadow {
                            anchors.fill: parent
                            z: -1
                            radius: parent.radius
                            color: StyleGuide.recordGlowColor
                            blur: StyleGuide.recordGlowBlur
                            offsetY: 0
                        }
                        SymbolIcon { anchors.centerIn: parent; name: "mic.fill"; tint: "white"; size: Math.round(46 * orb.unit) }
                    }
                }

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    Text {
                        objectName: "statusWord"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: overlay.presentation.statusWord
                        font: Qt.font({ family: StyleGuide.captionEmphasized.family,
                                        pixelSize: StyleGuide.captionEmphasized.pixelSize,
                                        weight: StyleGuide.captionEmphasized.weight, letterSpacing: 1.4 })
                        color: StyleGuide.record
                    }
                    Text {
                        objectName: "elapsed"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: overlay.presentation.elapsedText
                        font: StyleGuide.displayLarge
                        color: StyleGuide.textPrimary
                        width: Math.max(implicitWidth, elapsedDigits.advanceWidth)
                        horizontalAlignment: Text.AlignHCenter
                        TextMetrics { id: elapsedDigits; font: StyleGuide.displayLarge; text: "00:00" }
                    }
                }

                WaveformView {
                    objectName: "levelMeter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    energy: overlay.presentation.energy
                    barCount: 28
                    height: 56
                    tint: StyleGuide.record
                }

                Rectangle {
                    objectName: "captionArea"
                    width: parent.width
                    height: 132
                    radius: 12
                    color: StyleGuide.appBackground
                    border.width: 1
                    border.color: StyleGuide.border
                    clip: true
                    Flickable {
                        id: captionScroll
                        anchors.fill: parent
                        anchors.margins: 14
                        contentWidth: width
                        contentHeight: Math.max(height, captionText.implicitHeight)
                        boundsBehavior: Flickable.StopAtBounds
                        // The newest words stay in view as the caption grows.
                        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        Text {
                            id: captionText
                            objectName: "caption"
                            width: captionScroll.width
                            height: Math.max(implicitHeight, captionScroll.height)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            text: overlay.presentation.caption
                            font: StyleGuide.body
                            lineHeight: 1.2
                            color: overlay.presentation.hasCaption ? StyleGuide.textPrimary : StyleGuide.textTertiary
                        }
                    }
                }

                Row {
                    // 150 each, or wider when a title needs it (some languages run long); Stop & Save may take the
                    // room Cancel leaves in the card.
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    RecordingActionButton {
                        id: cancelButton
                        objectName: "cancelRecording"
                        width: Math.min(Math.max(150, implicitWidth), (recordingColumn.width - parent.spacing) / 2)
                        title: qsTr("Cancel")
                        systemImage: "xmark"
                        kind: "neutral"
                        tint: StyleGuide.accent
                        accessibilityLabel: qsTr("Cancel recording")
                        onClicked: overlay.requestCancel()
                    }
                    RecordingActionButton {
                        id: stopButton
                        objectName: "stopAndSave"
                        width: Math.min(Math.max(150, implicitWidth), recordingColumn.width - parent.spacing - cancelButton.width)
                        title: qsTr("Stop & Save")
                        systemImage: "stop.fill"
                        kind: "prominent"
                        tint: StyleGuide.accent
                        accessibilityLabel: qsTr("Stop and save")
                        onClicked: overlay.stop()
                    }
                }
            }
        }

        // The source badge, in the card's top leading corner, with the recording content only.
        Item {
            objectName: "sourceBadge"
            x: 12
            y: 12
            width: 30
            height: 30
            visible: recordingColumn.visible
            opacity: recordingColumn.opacity
            Accessible.role: Accessible.Graphic
            Accessible.name: overlay.presentation.sourceHelp
            SymbolIcon {
                anchors.centerIn: parent
                name: overlay.presentation.sourceSymbol
                tint: StyleGuide.textSecondary
                size: 18
            }
            HoverHandler { id: badgeHover }
            ToolTip.visible: badgeHover.hovered
            ToolTip.delay: 500
            ToolTip.text: overlay.presentation.sourceHelp
        }
    }
}
