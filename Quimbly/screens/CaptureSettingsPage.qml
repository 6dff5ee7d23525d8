import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Quimbly

// Capture: the microphone and call audio as the platform reports them, the transcription language and the
// on-device speech model.
SettingsPage {
    id: page
    property var windowModel
    title: qsTr("Capture")
    description: qsTr("Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.")

    CaptureSettingsModel {
        id: capture
        objectName: "captureSettingsModel"
        transcriber: page.windowModel ? page.windowModel.transcriber : null
    }
    Component.onCompleted: capture.reload()
    onVisibleChanged: if (visible) capture.reload()

    SettingsRow {
        title: qsTr("Microphone")
        subtitle: qsTr("Needed to transcribe what you say into notes.")
        GrantedBadge {
            visible: capture.micStatus === "granted"
            text: qsTr("Granted")
        }
        SettingsActionButton {
            visible: capture.micStatus === "notDetermined"
            title: qsTr("Enable")
            systemImage: "mic"
            onClicked: capture.enableMicrophone()
        }
        SettingsActionButton {
            visible: capture.micStatus === "denied"
            title: qsTr("Open Settings")
            onClicked: capture.openSystemSettings()
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("System audio")
        subtitle: qsTr("Needed to record the audio of calls.")
        GrantedBadge {
            visible: capture.screenGranted
            text: qsTr("Granted")
        }
        SettingsActionButton {
            visible: !capture.screenGranted
            title: qsTr("Enable")
            onClicked: capture.enableCallAudio()
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("Transcription language")
        subtitle: qsTr("\"Automatic\" detects the language; pick one for better accuracy.")
        SettingsPicker {
            objectName: "transcriptionLanguagePicker"
            accessibleName: qsTr("Transcription language")
            model: capture.languages
            value: capture.languageId
            onChosen: (value) => capture.languageId = value
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("Transcription model")
        subtitle: qsTr("Runs entirely on-device.")
        Column {
            spacing: 4
            Text {
                objectName: "modelNameText"
                anchors.right: parent.right
                text: capture.modelSizeText.length > 0 ? qsTr("%1 (%2)").arg(capture.modelName).arg(capture.modelSizeText)
                                                        : capture.modelName
                font: StyleGuide.callout
                color: StyleGuide.textPrimary
            }
            Text {
                anchors.right: parent.right
                width: Math.min(implicitWidth, 240)
                horizontalAlignment: Text.AlignRight
                text: capture.modelStateText
                font: StyleGuide.caption
                color: StyleGuide.textSecondary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "modelChoiceText"
                anchors.right: parent.right
                visible: text.length > 0
                width: Math.min(implicitWidth, 240)
                horizontalAlignment: Text.AlignRight
                text: capture.choiceMessage
                font: StyleGuide.caption
                color: capture.choiceFailed ? StyleGuide.danger : StyleGuide.textSecondary
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                SettingsActionButton {
                    objectName: "useDefaultModelButton"
                    visible: capture.usesCustomModel
                    enabled: capture.canChooseModel
                    title: qsTr("Use Default Model")
                    systemImage: "arrow.uturn.backward"
                    onClicked: capture.useDefaultModel()
                }
                SettingsActionButton {
                    objectName: "chooseModelButton"
                    enabled: capture.canChooseModel
                    title: qsTr("Choose File…")
                    systemImage: "doc.text"
                    onClicked: modelFileDialog.open()
                }
            }
            SettingsActionButton {
                anchors.right: parent.right
                visible: capture.canLoadAgain
                title: qsTr("Download Again")
                onClicked: capture.loadAgain()
            }
            Row {
                anchors.right: parent.right
                visible: capture.isDownloading
                spacing: 8
                ProgressBar {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 140
                    from: 0
                    to: 1
                    value: capture.downloadProgress
                    Accessible.name: qsTr("Download progress")
                }
                SettingsActionButton {
                    title: qsTr("Cancel")
                    onClicked: capture.cancelDownload()
                }
            }
        }
    }

    // The desktop's file chooser; the chosen file is checked before it replaces the model in use.
    FileDialog {
        id: modelFileDialog
        objectName: "modelFileDialog"
        title: qsTr("Choose a Speech Model")
        fileMode: FileDialog.OpenFile
        currentFolder: capture.chooserFolder
        nameFilters: [qsTr("Speech models (*.bin)"), qsTr("All files (*)")]
        onAccepted: capture.chooseModelFile(selectedFile)
    }
}
