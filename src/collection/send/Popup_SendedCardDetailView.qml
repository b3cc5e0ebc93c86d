pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

DialogFrame {
    id: view
    required property Popup_SendedCardDetail popup

    title: Strings.get("friendroom_sentcardinfo")

    Label {
        objectName: "tmp_ContentsType"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.courseName
        color: Theme.muted
    }
    // The card is made once its record has come.
    Repeater {
        model: view.popup.cell ? 1 : 0

        MyCardListItemView {
            objectName: "SentCard"
            Layout.alignment: Qt.AlignHCenter
            cell: view.popup.cell
        }
    }
    CardDescriptionControlView {
        Layout.fillWidth: true
        control: view.popup.description
        size: Theme.textBody
    }
    Label {
        objectName: "tmp_Note"
        Layout.fillWidth: true
        visible: text !== ""
        text: view.popup.note
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: PrimaryButton { objectName: "bt_Ok"; text: Strings.get("710"); onClicked: view.popup.OnClickClose() }
}
