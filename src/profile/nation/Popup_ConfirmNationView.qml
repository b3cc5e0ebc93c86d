import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_ConfirmNation popup

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
        spacing: Theme.margin

        Emoji { objectName: "sp_Flag_1"; text: view.popup.currentFlag; size: 150 }
        Icon { text: "arrow_forward" }
        Emoji { objectName: "sp_Flag_2"; text: view.popup.chosenFlag; size: 150 }
    }
    Label {
        objectName: "tmp_Message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("confirm_nationalty")
        strong: true
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_No"
            text: Strings.get("button_cancel")
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_Yes"
            text: Strings.get("change")
            onClicked: view.popup.OnClickChange()
        }
    ]
}
