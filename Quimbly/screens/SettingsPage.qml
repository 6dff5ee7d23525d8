import QtQuick
import Quimbly

// A settings page: a large title, an optional description in the secondary colour and the page's rows below.
Column {
    id: page
    property string title
    property string description
    default property alias content: body.data
    spacing: 18

    Column {
        width: page.width
        spacing: 6
        Text {
            objectName: "settingsPageTitle"
            width: parent.width
            text: page.title
            font: StyleGuide.displayLarge
            color: StyleGuide.textPrimary
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            visible: page.description.length > 0
            width: parent.width
            text: page.description
            font: StyleGuide.body
            color: StyleGuide.textSecondary
            wrapMode: Text.Wrap
        }
    }
    Column {
        id: body
        width: page.width
        spacing: 0
    }
}
