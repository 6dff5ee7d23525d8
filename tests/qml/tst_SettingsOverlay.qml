import QtQuick
import QtQuick.Controls
import QtTest
import Quimbly
import QuimblyTest

Item {
    id: top
    width: 1100
    height: 720

    Component {
        id: contentComponent
        ContentView { anchors.fill: parent }
    }

    TestCase {
        name: "SettingsOverlay"
        when: windowShown

        function openSettings(section) {
            TestLibrary.load("library")
            const view = createTemporaryObject(contentComponent, top)
            verify(view)
            view.forceActiveFocus()
            mouseClick(findChild(view, "settingsButton"))
            const overlay = findChild(view, "settingsOverlay")
            tryVerify(() => overlay.opacity === 1)
            mouseClick(findChild(view, "settingsSection_" + section))
            waitForRendering(view)
            return view
        }

        function test_everySectionShowsItsPage_data() {
            return [
                { tag: "account", title: "Account" },
                { tag: "appearance", title: "Appearance" },
                { tag: "capture", title: "Capture" },
                { tag: "ai", title: "AI Usage" },
                { tag: "sound", title: "Sound" },
                { tag: "data", title: "Data" },
                { tag: "about", title: "About" }
            ]
        }
        function test_everySectionShowsItsPage(data) {
            const view = openSettings(data.tag)
            compare(findChild(view, "settingsPageTitle").text, data.title)
        }

        function test_soundChoicesDisabledWhileOff() {
            const view = openSettings("sound")
            const model = findChild(view, "soundSettingsModel")
            const soundSwitch = findChild(view, "soundSwitch")
            const list = findChild(view, "soundList")
            model.enabled = true
            verify(list.enabled)
            mouseClick(findChild(view, "soundOption_tink"))
            compare(model.selectedId, "tink")
            mouseClick(soundSwitch)
            verify(!model.enabled)
            verify(!list.enabled)
            verify(!findChild(view, "volumeSlider").enabled)
            mouseClick(findChild(view, "soundOption_purr"))
            compare(model.selectedId, "tink")
            model.enabled = true
            model.select("glass")
        }

        function test_chooseFileOpensTheFileChooser() {
            const view = openSettings("capture")
            const button = findChild(view, "chooseModelButton")
            verify(button.visible)
            verify(button.enabled)
            verify(!findChild(view, "useDefaultModelButton").visible)
            const dialog = findChild(view, "modelFileDialog")
            verify(dialog)
            mouseClick(button)
            tryVerify(() => dialog.visible)
            compare(dialog.nameFilters.length, 2)
            dialog.reject()
            tryVerify(() => !dialog.visible)
            compare(findChild(view, "captureSettingsModel").choiceMessage, "")
        }

        function test_emptyTrashAtOnce() {
            const view = openSettings("data")
            const model = findChild(view, "dataSettingsModel")
            const button = findChild(view, "emptyTrashButton")
            verify(model.trashedCount > 0)
            verify(button.visible)
            compare(button.title, "Empty Trash (" + model.trashedCount + ")")
            mouseClick(button)
            compare(model.trashedCount, 0)
            verify(!button.visible)
            compare(view.viewModel.showSettings, true)
        }

        function test_languageAppliesAtOnce() {
            const view = openSettings("appearance")
            const picker = findChild(view, "languagePicker")
            picker.chosen("german")
            compare(picker.value, "german")
            compare(view.viewModel.locale.name, "de_DE")
            picker.chosen("system")
            compare(picker.value, "system")
            verify(view.viewModel.locale.name !== "de_DE")
        }

        // The texts follow the language at once, without a restart: QML's own, and the ones C++ hands out (the
        // sidebar's empty-search title).
        function test_languageSwitchRetranslatesTheWindow() {
            const view = openSettings("appearance")
            view.viewModel.searchText = "zebra"
            const picker = findChild(view, "languagePicker")
            const title = findChild(view, "settingsPageTitle")
            const insights = findChild(view, "insightsRow")
            const emptyTitle = findChild(view, "emptyTitle")
            compare(title.text, "Appearance")
            compare(insights.title, "Insights")
            compare(emptyTitle.text, "No matches")

            picker.chosen("german")
            compare(title.text, "Darstellung")
            compare(insights.title, "Einblicke")
            compare(emptyTitle.text, "Keine Treffer")
            compare(findChild(view, "settingsSection_appearance").modelData.title, "Darstellung")
            compare(picker.displayText, "Deutsch")

            picker.chosen("english")
            compare(title.text, "Appearance")
            compare(insights.title, "Insights")
            compare(emptyTitle.text, "No matches")
            picker.chosen("system")
            view.viewModel.searchText = ""
        }

        function test_themeSegmentsSetTheAppearance() {
            const view = openSettings("appearance")
            const before = StyleGuide.appearanceMode
            findChild(view, "themePicker").selected("light")
            compare(StyleGuide.appearanceMode, "light")
            verify(!StyleGuide.isDark)
            StyleGuide.appearanceMode = before
        }

        function test_keyFieldsAreMasked() {
            const view = openSettings("ai")
            for (const id of ["anthropic", "openai", "google", "xai", "mistral"])
                compare(findChild(view, "keyField_" + id).echoMode, TextInput.Password)
        }
    }
}
