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

        InputField {
            id: write
            objectName: "tmp_Input_Write"
            Layout.fillWidth: true
            maximumLength: view.page.maxLength
            placeholderText: Strings.get("study_question_placeholder")
            onAccepted: submit.clicked()
        }
        PrimaryButton {
            id: submit
            objectName: "bt_Write"
            implicitWidth: 2 * Theme.touch
            enabled: write.text.trim() !== ""
            text: Strings.get("study_ask")
            onClicked: {
                view.page.OnSubmitWrite(write.text)
                write.text = ""
            }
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

        delegate: Panel {
            id: cell
            required property int index
            required property string message
            required property string author
            required property string age
            required property bool mine

            objectName: "BoardListItem" + index
            width: list.rowWidth
            implicitHeight: body.implicitHeight + 2 * Theme.gap
            color: mine ? Theme.primarySoft : Theme.surface

            ColumnLayout {
                id: body
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                RowLayout {
                    Layout.fillWidth: true

                    FitLabel {
                        objectName: "tmp_Nickname"
                        Layout.fillWidth: true
                        text: cell.author
                        strong: true
                    }
                    Label {
                        objectName: "tmp_Time"
                        text: cell.age
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                }
                Label {
                    objectName: "tmp_Message"
                    Layout.fillWidth: true
                    text: cell.message
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
