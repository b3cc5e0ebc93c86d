import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_GDPR popup

    base: popup
    title: Strings.get("ui_text_gdpr_title")
    titleName: "tmp_Title"

    Emoji { Layout.fillWidth: true; text: "🔒"; size: 150 }
    Label { Layout.fillWidth: true; text: Strings.get("ui_text_gdpr_desc") }
    Label {
        Layout.fillWidth: true
        text: Strings.get("ui_text_gdpr_subdesc_01") + "\n" + Strings.get("ui_text_gdpr_subdesc_02")
        size: Theme.textSmall
        color: Theme.muted
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Disagree"
            text: Strings.get("ui_text_gdpr_btn_no")
            onClicked: view.popup.OnClickDisagree()
        },
        PrimaryButton {
            objectName: "bt_Agree"
            text: Strings.get("ui_text_gdpr_btn_yes")
            onClicked: view.popup.OnClickAgree()
        }
    ]
}
