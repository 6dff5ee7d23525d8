import QtQuick
import Quimbly

// Appearance: the theme and the interface language, both applied at once.
SettingsPage {
    id: page
    property var windowModel
    title: qsTr("Appearance")
    description: qsTr("Pick a theme. \"System\" follows your desktop's appearance and updates automatically when it changes.")

    AppearanceSettingsModel {
        id: appearance
        onLanguageIdChanged: if (page.windowModel) page.windowModel.reloadLanguage()
    }

    SettingsRow {
        title: qsTr("Theme")
        IconLabelSegmentedControl {
            objectName: "themePicker"
            options: [
                { value: "system", title: qsTr("System"), systemImage: "circle.lefthalf.filled" },
                { value: "light", title: qsTr("Light"), systemImage: "sun.max" },
                { value: "dark", title: qsTr("Dark"), systemImage: "moon" }
            ]
            selection: StyleGuide.appearanceMode
            onSelected: (value) => StyleGuide.appearanceMode = value
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("Language")
        subtitle: qsTr("Language used across the app's interface.")
        SettingsPicker {
            objectName: "languagePicker"
            accessibleName: qsTr("Language")
            model: appearance.languages
            value: appearance.languageId
            onChosen: (value) => appearance.languageId = value
        }
    }
}
