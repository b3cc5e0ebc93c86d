import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_UGUI_ChangeName popup

    title: popup.title
    titleName: "t_Title"

    InputField {
        objectName: "i_Name"
        Layout.fillWidth: true
        placeholderText: view.popup.placeholder
        maximumLength: view.popup.longest
        invalid: view.popup.isInvalid
        onShownTextEdited: view.popup.OnChangeInput(shownText)
    }
    Label {
        objectName: "t_Error"
        Layout.fillWidth: true
        visible: text !== ""
        text: view.popup.error
        size: Theme.textSmall
        color: view.popup.isInvalid ? Theme.wrong : Theme.correct
        strong: true
    }
    Label {
        objectName: "t_Notice"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.notice
        size: Theme.textSmall
        color: Theme.muted
    }

    buttons: [
        SecondaryButton {
            objectName: "t_Cancel"
            text: Strings.get(3024)
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_Item"
            visible: view.popup.hasItem
            enabled: view.popup.canConfirm
            text: Strings.get("change")
            onClicked: view.popup.OnClickCoupon()
        }
    ]
}
