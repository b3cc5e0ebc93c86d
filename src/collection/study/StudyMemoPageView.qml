pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

// The learner's memos on the card, with a field for a new one.
ColumnLayout {
    id: view
    required property StudyMemoPage page

    spacing: Theme.gapSmall

    CardDescriptionControlView {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        control: view.page.description
        horizontalAlignment: Text.AlignLeft
        size: Theme.textBody
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        InputField {
            id: write
            objectName: "tmp_Input_Write"
            Layout.fillWidth: true
            maximumLength: view.page.maxLength
            placeholderText: Strings.get("study_memo_placeholder")
            onAccepted: if (submit.enabled) submit.clicked()
        }
        PrimaryButton {
            id: submit
            objectName: "bt_Write"
            implicitWidth: 2 * Theme.touch
            enabled: !view.page.posting && write.shownText.trim() !== ""
            text: Strings.get("study_post")
            onClicked: view.page.OnSubmitWrite(write.text)
        }
        // Kept until it is sent: a refused text stays for the learner to mend.
        Connections {
            target: view.page
            function onWritten() { write.text = "" }
        }
    }
    ScrollList {
        id: list
        objectName: "sc_Memos"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: view.page
        loading: !view.page.isInit || view.page.loading
        emptyText: Strings.get("3310")
        emptyEmoji: "📝"
        onAtYEndChanged: if (atYEnd && count > 0) view.page.OnScrolledToEnd()

        delegate: Panel {
            id: cell
            required property int index
            required property string memo
            required property string age
            readonly property bool editing: view.page.editingRow === index

            objectName: "MemoListItem" + index
            width: list.rowWidth
            implicitHeight: body.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: body
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                Label {
                    objectName: "tmp_Memo"
                    Layout.fillWidth: true
                    visible: !cell.editing
                    text: cell.memo
                    textFormat: Text.PlainText
                }
                InputField {
                    id: edit
                    objectName: "tmp_Input_Edit"
                    Layout.fillWidth: true
                    visible: cell.editing
                    maximumLength: view.page.maxLength
                    onVisibleChanged: if (visible) { text = cell.memo; forceActiveFocus(); cursorPosition = length }
                    onAccepted: view.page.OnSubmitEdit(cell.index, text)
                }
                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        objectName: "tmp_Time"
                        Layout.fillWidth: true
                        text: cell.age
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                    IconButton {
                        objectName: cell.editing ? "bt_Save" : "bt_Edit"
                        glyph: cell.editing ? "check" : "edit"
                        text: Strings.get(cell.editing ? "study_save" : "study_edit")
                        onClicked: cell.editing ? view.page.OnSubmitEdit(cell.index, edit.text) : view.page.OnClickEdit(cell.index)
                    }
                    IconButton {
                        objectName: cell.editing ? "bt_Cancel" : "bt_Delete"
                        glyph: cell.editing ? "close" : "delete"
                        text: Strings.get(cell.editing ? "study_cancel" : "study_delete")
                        onClicked: cell.editing ? view.page.OnCancelEdit() : view.page.OnClickDelete(cell.index)
                    }
                }
            }
        }
    }
}
