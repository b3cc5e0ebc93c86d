import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// What the reviewer wrote about a posting.
DialogFrame {
    id: view
    required property Popup_PaybackFeedback popup

    title: Strings.get("ui_text_mission_fail_alert")
    titleName: "t_Title"

    Label {
        objectName: "t_Message"
        Layout.fillWidth: true
        text: view.popup.message
    }

    buttons: PrimaryButton {
        objectName: "bt_Confirm"
        text: Strings.get(710)
        onClicked: view.popup.OnClickConfirm()
    }
}
