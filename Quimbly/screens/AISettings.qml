import QtQuick
import Quimbly

// The AI page: a key per provider and, once two providers have keys, which one the AI actions use.
SettingsPage {
    id: page
    property alias viewModel: ai
    title: qsTr("AI Usage")
    description: qsTr("Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop's keyring and only leave your device to the provider you pick.")

    AISettingsModel { id: ai; objectName: "aiSettingsModel" }
    Component.onCompleted: ai.reload()
    onVisibleChanged: if (visible) ai.reload()

    Text {
        visible: ai.storeFailure.length > 0
        width: parent.width
        bottomPadding: 8
        text: ai.storeFailure
        font: StyleGuide.caption
        color: StyleGuide.danger
        wrapMode: Text.Wrap
    }
    SettingsRow {
        objectName: "primaryProviderRow"
        visible: ai.showsPrimaryPicker
        title: qsTr("Primary provider")
        subtitle: qsTr("Used by the AI actions on your notes.")
        SettingsPicker {
            objectName: "primaryProviderPicker"
            accessibleName: qsTr("Primary provider")
            model: ai.primaryOptions
            value: ai.activeId
            onChosen: (value) => ai.choosePrimary(value)
        }
    }
    SettingsSeparator { visible: ai.showsPrimaryPicker }
    Repeater {
        model: ai.rows
        Column {
            required property var modelData
            required property int index
            width: parent.width
            ProviderKeyRow { model: modelData }
            SettingsSeparator { visible: index < ai.rows.length - 1 }
        }
    }
}
