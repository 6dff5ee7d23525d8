import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// About: the version of this build, updates, support and what Quimbly is built with.
SettingsPage {
    id: page
    title: qsTr("About")
    readonly property var updates: AppServices.updateController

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
        AbstractButton {
            objectName: "checkForUpdates"
            enabled: page.updates !== null && page.updates.canCheckForUpdates
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Check for Updates…")
            onClicked: page.updates.checkForUpdates()
            contentItem: Text {
                text: qsTr("Check for Updates…")
                font: StyleGuide.callout
                color: StyleGuide.accent
                opacity: parent.enabled ? (parent.hovered ? 0.8 : 1) : 0.5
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
