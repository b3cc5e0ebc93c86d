import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// Consent to the event's notices, and the way to the contact details.
DialogFrame {
    id: view
    required property Popup_PaybackInputNotiInfo popup

    title: Strings.get("ui_text_privacy_policy_check_title")
    titleName: "t_Title"

    Label { objectName: "t_NickName"; Layout.fillWidth: true; text: view.popup.nickname; strong: true }
    Label {
        Layout.fillWidth: true
        text: Strings.get("ui_text_privacy_policy_desc_for_alarm")
    }
    Label {
        Layout.fillWidth: true
        text: Strings.get("ui_text_privacy_policy_info_for_alarm")
        size: Theme.textSmall
        color: Theme.muted
    }
    CheckToggle {
        objectName: "tg_Agree"
        Layout.fillWidth: true
        on: view.popup.agreed
        text: Strings.get("ui_text_privacy_policy_agree")
        onClicked: view.popup.OnTogglePrivacy(!view.popup.agreed)
    }
    SecondaryButton {
        objectName: "bt_InputPolicy"
        Layout.fillWidth: true
        enabled: view.popup.agreed
        glyph: "badge"
        text: Strings.get("ui_text_privacy_policy_input_btn_01")
        onClicked: view.popup.OnClickPrivacy()
    }

    buttons: PrimaryButton {
        objectName: "bt_Submit"
        enabled: view.popup.canSubmit
        text: Strings.get("feedback_btn")
        onClicked: view.popup.OnClickSubmit()
    }
}
