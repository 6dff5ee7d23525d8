import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// About: the version of this build, updates, support and what Quimbly is built with.
SettingsPage {
    id: page
    title: qsTr("About")

    AboutSettingsModel { id: about }

    SettingsRow {
        title: qsTr("Version")
        Text {
            objectName: "versionText"
            text: about.versionText
            font: StyleGuide.body
            color: StyleGuide.textSecondary
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("Updates")
        subtitle: qsTr("Checked automatically once a day.")
        Column {
            spacing: 4
            AbstractButton {
                id: checkButton
                objectName: "checkForUpdates"
                anchors.right: parent.right
                enabled: about.canCheckForUpdates
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Check for Updates…")
                onClicked: about.checkForUpdates()
                contentItem: Text {
                    text: qsTr("Check for Updates…")
                    font: StyleGuide.callout
                    color: StyleGuide.accent
                    opacity: checkButton.enabled ? (checkButton.hovered ? 0.8 : 1) : 0.5
                }
            }
            Text {
                objectName: "updateStatus"
                anchors.right: parent.right
                visible: text.length > 0
                width: Math.min(implicitWidth, 260)
                horizontalAlignment: Text.AlignRight
                text: about.updateStatus
                font: StyleGuide.caption
                color: StyleGuide.textSecondary
                wrapMode: Text.Wrap
            }
            AbstractButton {
                id: downloadLink
                anchors.right: parent.right
                visible: about.downloadUrl.toString().length > 0
                hoverEnabled: true
                Accessible.role: Accessible.Link
                Accessible.name: qsTr("Download")
                onClicked: Qt.openUrlExternally(about.downloadUrl)
                contentItem: Text {
                    text: qsTr("Download")
                    font: StyleGuide.caption
                    color: StyleGuide.accent
                    opacity: downloadLink.hovered ? 0.8 : 1
                }
            }
        }
    }
    SettingsSeparator { visible: about.supportAddress.length > 0 }
    SettingsRow {
        visible: about.supportAddress.length > 0
        title: qsTr("Support")
        AbstractButton {
            hoverEnabled: true
            Accessible.role: Accessible.Link
            Accessible.name: about.supportAddress
            onClicked: Qt.openUrlExternally(about.supportUrl)
            contentItem: Text {
                text: about.supportAddress
                font: StyleGuide.callout
                opacity: parent.hovered ? 0.8 : 1
                color: StyleGuide.accent
            }
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("Built with")
        subtitle: qsTr("On-device transcription and speaker diarization.")
        Text {
            text: about.builtWith
            font: StyleGuide.callout
            color: StyleGuide.textSecondary
        }
    }
}
