pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_Comment popup

    title: Strings.get("title_post")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.head ? 1 : 0

            CommentListItemView {
                objectName: "HeadPost"
                Layout.leftMargin: Theme.margin
                Layout.preferredWidth: Theme.contentWidth
                cell: view.popup.head
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.list
            emptyText: view.popup.showsEmptyNotice ? Strings.get(1019) : ""
            emptyEmoji: "💬"
            delegate: CommentListItemView { width: list.rowWidth }
            onMovedToEnd: view.popup.OnScrolledToEnd()

            Connections {
                target: view.popup
                function onSentShown() { list.positionViewAtEnd() }
            }
        }
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gapSmall

            InputField {
                id: input
                objectName: "input_Comment"
                Layout.fillWidth: true
                maximumLength: view.popup.inputLimit
                placeholderText: Strings.get("comment_hint")
                onAccepted: view.popup.OnSubmitPost(text)
            }
            IconButton {
                objectName: "bt_Post"
                glyph: "send"
                text: Strings.get("comment_send")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.popup.OnSubmitPost(input.text)
            }
            Connections {
                target: view.popup
                // A syllable that the keyboard still holds would otherwise be committed into the next one.
                function onPosted() {
                    DeviceInput.dropTyping()
                    input.text = ""
                }
                function onPostChanged() { onPosted() }
            }
        }
    }
}
