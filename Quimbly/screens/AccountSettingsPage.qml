import QtQuick
import Quimbly

// Account: sign-in and sync arrive later; until then the page says so.
SettingsPage {
    title: qsTr("Account")
    description: qsTr("Sign-in is not available yet. Your notes stay on this computer.")
}
