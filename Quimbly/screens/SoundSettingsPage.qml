import QtQuick
import QtQuick.Controls.Basic
import Quimbly

// Sound: whether a saved note plays a sound, which one and how loud; the choices wait while sounds are off.
SettingsPage {
    id: page
    title: qsTr("Sound")
    description: qsTr("Play a short sound the moment a note lands in your library.")
    onVisibleChanged: if (visible) soundModel.reload()

    SoundSettingsModel { id: soundModel; objectName: "soundSettingsModel" }

    SettingsRow {
        title: qsTr("Play a sound when saving")
        Switch {
            objectName: "soundSwitch"
            checked: soundModel.enabled
            onToggled: soundModel.enabled = checked
            Accessible.name: qsTr("Play a sound when saving")
            padding: 0
            spacing: 0
            indicator: Rectangle {
                implicitWidth: 38
                implicitHeight: 22
                radius: 11
                color: parent.checked ? StyleGuide.accent : StyleGuide.separator
                Rectangle {
                    x: parent.parent.checked ? parent.width - width - 2 : 2
                    y: 2
                    width: 18
                    height: 18
                    radius: 9
                    color: "white"
                    Behavior on x { NumberAnimation { duration: StyleGuide.quickDuration } }
                }
            }
        }
    }
    SettingsSeparator {}
    Column {
        objectName: "soundList"
        width: parent.width
        enabled: soundModel.enabled
        topPadding: 6
        bottomPadding: 6
        Repeater {
            model: soundModel.sounds
            Column {
                required property var modelData
                required property int index
                width: parent.width
                SoundOptionRow {
                    objectName: "soundOption_" + modelData.value
                    sound: modelData
                    isSelected: soundModel.selectedId === modelData.value
                    onSelect: soundModel.select(modelData.value)
                    onPreview: soundModel.preview(modelData.value)
                }
                SettingsSeparator { visible: index < soundModel.sounds.length - 1 }
            }
        }
    }
    SettingsSeparator {}
    SettingsRow {
        title: qsTr("Volume")
        enabled: soundModel.enabled
        Slider {
            id: volumeSlider
            objectName: "volumeSlider"
            width: 180
            from: 0
            to: 1
            value: soundModel.volume
            onMoved: soundModel.volume = value
            Accessible.name: qsTr("Volume")
            background: Rectangle {
                x: volumeSlider.leftPadding
                y: volumeSlider.topPadding + volumeSlider.availableHeight / 2 - height / 2
                width: volumeSlider.availableWidth
                height: 4
                radius: 2
                color: StyleGuide.separator
                Rectangle {
                    width: volumeSlider.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: StyleGuide.accent
                }
            }
            handle: Rectangle {
                x: volumeSlider.leftPadding + volumeSlider.visualPosition * (volumeSlider.availableWidth - width)
                y: volumeSlider.topPadding + volumeSlider.availableHeight / 2 - height / 2
                width: 16
                height: 16
                radius: 8
                color: "white"
                border.width: 1
                border.color: StyleGuide.border
            }
        }
    }
}
