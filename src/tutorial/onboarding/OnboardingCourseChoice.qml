import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// A course or a kind of course to pick, with its picture; it shows when it is the one picked.
TapArea {
    id: choice

    property string title
    property string name
    property string line
    property string picture
    property string emoji
    property bool on

    implicitHeight: 240
    text: name
    Accessible.role: Accessible.RadioButton
    Accessible.checked: on

    background: Panel {
        color: choice.on ? Theme.primarySoft : Theme.surface
        border.color: choice.on ? Theme.primary : Theme.edge
        border.width: choice.on ? Theme.strokeStrong : Theme.stroke
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        CoursePicture {
            Layout.leftMargin: Theme.gap
            Layout.preferredWidth: 170
            Layout.preferredHeight: 170
            visible: choice.emoji === ""
            url: choice.picture
        }
        Emoji {
            Layout.leftMargin: Theme.gap
            Layout.preferredWidth: 170
            Layout.preferredHeight: 170
            visible: choice.emoji !== ""
            text: choice.emoji
            size: 110
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: choice.title
                size: Theme.textSmall
                color: Theme.muted
            }
            Label {
                Layout.fillWidth: true
                text: choice.name
                size: Theme.textTitle
                strong: true
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: choice.line
                size: Theme.textSmall
                color: Theme.muted
            }
        }
        Icon {
            Layout.rightMargin: Theme.gap
            text: choice.on ? "radio_button_checked" : "radio_button_unchecked"
            color: choice.on ? Theme.primary : Theme.muted
        }
    }
}
