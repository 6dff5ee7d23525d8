import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// The main window's content: top bar, sidebar and detail area, with the call banner, the recording overlays and
// the settings floating above, and the window's alerts.
FocusScope {
    id: root
    property alias viewModel: vm
    readonly property alias topBar: topBar
    readonly property alias sidebar: sidebar
    readonly property alias callBannerSlot: callBannerSlot
    readonly property alias recordingOverlaySlot: recordingOverlaySlot

    ContentViewModel { id: vm }

    Component.onCompleted: {
        if (AppServices.startsWindowServices)
            vm.windowShown()
        sidebar.focusList()
    }

    // Ctrl+K anywhere in the window goes to the search field.
    Shortcut {
        objectName: "focusSearchShortcut"
        sequence: "Ctrl+K"
        context: Qt.WindowShortcut
        onActivated: topBar.searchField.focusField()
    }

    Rectangle {
        anchors.fill: parent
        color: StyleGuide.appBackground
    }

    TopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        viewModel: vm
        z: 1
    }

    Item {
        id: body
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        NotesSidebar {
            id: sidebar
            objectName: "notesSidebar"
            width: 300
            height: parent.height
            x: vm.showSidebar ? 0 : -width
            opacity: vm.showSidebar ? 1 : 0
            visible: opacity > 0
            viewModel: vm
            shortcutsEnabled: !topBar.searchField.field.activeFocus && !vm.showSettings
            Behavior on x { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        }
        Rectangle {
            id: divider
            x: sidebar.x + sidebar.width
            width: 1
            height: parent.height
            color: StyleGuide.separator
            visible: sidebar.visible
        }
        Item {
            id: detail
            objectName: "detailArea"
            anchors.left: divider.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            PlaceholderView {
                anchors.fill: parent
                visible: vm.detailKind === "none"
                viewModel: vm
            }
            NoteDetailView {
                objectName: "noteView"
                anchors.fill: parent
                visible: vm.detailKind === "note"
                note: visible ? vm.selectedNote : null
                onTrashRequested: n => vm.trashNote(n.recordId)
                onRestoreRequested: n => vm.restoreNote(n.recordId)
                onDeletePermanentlyRequested: n => vm.deleteNotePermanently(n.recordId)
            }
            EmptyStateView {
                objectName: "tasksView"
                anchors.centerIn: parent
                visible: vm.detailKind === "tasks"
                systemImage: "checklist"
                title: qsTr("Tasks")
                message: vm.taskCount === 1 ? qsTr("1 task across your notes.") : qsTr("%n tasks across your notes.", "", vm.taskCount)
            }
            InsightsView {
                objectName: "insightsView"
                anchors.fill: parent
                visible: vm.detailKind === "insights"
                agent: vm.insightsAgent
                onOpenNote: key => vm.selection = key
            }
        }
    }

    // Stacking level 2: the call banner, aligned to the top.
    Item {
        id: callBannerSlot
        objectName: "callBannerSlot"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: childrenRect.height
        z: 2

        CallPromptBanner {
            objectName: "callBanner"
            width: parent.width
            shown: vm.callBannerVisible
            onRecord: vm.recordCall()
            onDismiss: vm.dismissCallPrompt()
        }
    }
    // Stacking level 3: the recording and processing overlays.
    Item {
        id: recordingOverlaySlot
        objectName: "recordingOverlaySlot"
        anchors.fill: parent
        z: 3

        RecordingOverlay {
            objectName: "recordingOverlay"
            anchors.fill: parent
            recorder: vm.session
            isStarting: vm.isStarting
            shown: vm.showRecordingOverlay
            onStop: vm.stopRecording()
            onCancel: vm.cancelRecording()
        }
        ProcessingOverlay {
            objectName: "processingOverlay"
            anchors.fill: parent
            recorder: vm.session
            shown: vm.showProcessingOverlay
        }
    }
    // The recording control sits in the middle of the top bar.
    RecordingControl {
        objectName: "recordingControl"
        parent: topBar.recordingControlSlot
        recorder: vm.session
        isStarting: vm.isStarting
        onStart: vm.startRecording("microphone")
        onStop: vm.stopRecording()
    }
    // Stacking level 4: the settings.
    SettingsOverlay {
        id: settings
        objectName: "settingsOverlay"
        windowModel: vm
        anchors.fill: parent
        z: 4
        visible: opacity > 0
        opacity: vm.showSettings ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: StyleGuide.smoothDuration; easing.type: Easing.OutCubic } }
        onCloseRequested: {
            vm.showSettings = false
            sidebar.focusList()
        }
    }

    AlertDialog {
        objectName: "micDeniedAlert"
        title: qsTr("Microphone access blocked")
        message: vm.micDeniedMessage
        confirmTitle: qsTr("Open Settings")
        visible: vm.showMicDeniedAlert
        onConfirmed: vm.openMicrophoneSettings()
        onCancelled: vm.dismissMicDeniedAlert()
    }
    AlertDialog {
        objectName: "recordingErrorAlert"
        title: qsTr("Couldn't start recording")
        message: vm.recordingError
        cancelTitle: qsTr("OK")
        visible: vm.hasRecordingError
        onCancelled: vm.dismissRecordingError()
    }
    AlertDialog {
        objectName: "problemAlert"
        title: vm.problemTitle
        message: vm.problemMessage
        cancelTitle: qsTr("OK")
        visible: vm.hasProblem && !vm.hasRecordingError && !vm.showMicDeniedAlert
        onCancelled: vm.dismissProblem()
    }
}
