pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

// What learners have asked about the card, and a field to ask.
ColumnLayout {
    id: view
    required property StudyQnAPage page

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

        InputArea {
            id: write
            objectName: "tmp_Input_Write"
            Layout.fillWidth: true
            maximumLength: view.page.maxLength
            maximumLineCount: view.page.maxLines
            placeholderText: Strings.get("study_question_placeholder")
        }
        PrimaryButton {
            id: submit
            objectName: "bt_Write"
            implicitWidth: 2 * Theme.touch
            enabled: write.shownText.trim() !== ""
            text: Strings.get("study_ask")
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
        objectName: "sc_Questions"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: view.page
        loading: !view.page.isInit || view.page.loading
        emptyText: Strings.get("1005")
        emptyEmoji: "💬"
        onAtYEndChanged: if (atYEnd && count > 0) view.page.OnScrolledToEnd()

        // The cell and its view come from the screens of posts, which like, comment, edit, delete and report.
        delegate: Loader {
            id: cell
            required property int index
            required property QtObject cell

            objectName: "BoardListItem" + index
            width: list.rowWidth
            Component.onCompleted: setSource(view.page.cellView, { cell: cell.cell })
            // A row taken back from the spare rows for another question hands its view that question's cell.
            onCellChanged: if (item) item.cell = cell.cell
        }
    }
}
