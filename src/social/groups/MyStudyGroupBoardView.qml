pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

// The group's guestbook: a box to write in it, then the posts.
ColumnLayout {
    id: view
    required property MyStudyGroupBoard tab

    objectName: "MyStudyGroupBoard"
    spacing: Theme.gapSmall

    RowLayout {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gapSmall

        InputField {
            id: input
            objectName: "tmp_Input"
            Layout.fillWidth: true
            maximumLength: 400
            placeholderText: Strings.get("studygroup_write_hint")
            onAccepted: view.tab.OnSubmitWrite(text)
        }
        IconButton {
            objectName: "bt_Write"
            glyph: "send"
            text: Strings.get("studygroup_write")
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.tab.OnSubmitWrite(input.text)
        }
        Connections {
            target: view.tab
            // A syllable that the keyboard still holds would otherwise be committed into the next one.
            function onPosted() {
                DeviceInput.dropTyping()
                input.text = ""
            }
        }
    }
    ScrollList {
        id: list
        objectName: "sc_Scroller"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: view.tab.posts
        loading: view.tab.loading
        emptyText: Strings.get("studygroup_board_empty")
        emptyEmoji: "📝"
        delegate: BoardListItemView { width: list.rowWidth }
        onMovedToEnd: view.tab.OnScrolledToEnd()
    }
}
