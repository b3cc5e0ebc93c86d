import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// One of a group's texts under its title: the leader edits and saves it, a member reads it. Its items are named after
// `name`: t_<name> and bt_Save<name> to edit, t_<name>Text to read.
ColumnLayout {
    id: section
    required property string name
    required property string title
    required property string text
    required property string placeholder
    /// What a member reads while the text is empty.
    required property string emptyText
    required property bool editable

    signal saved(string text)

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Label { objectName: "t_Title_" + section.name; text: section.title; strong: true }
    RowLayout {
        Layout.fillWidth: true
        visible: section.editable
        spacing: Theme.gapSmall

        InputArea {
            id: input
            objectName: "t_" + section.name
            Layout.fillWidth: true
            maximumLength: 400
            maximumLineCount: 6
            text: section.text
            placeholderText: section.placeholder
        }
        IconButton {
            objectName: "bt_Save" + section.name
            glyph: "check"
            text: Strings.get("studygroup_save")
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: section.saved(input.text)
        }
    }
    Label {
        objectName: "t_" + section.name + "Text"
        Layout.fillWidth: true
        visible: !section.editable
        text: section.text !== "" ? section.text : section.emptyText
        color: section.text !== "" ? Theme.ink : Theme.muted
    }
}
