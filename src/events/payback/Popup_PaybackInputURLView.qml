import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// A posting mission's form: the time left, the address, its check in the browser, and the details still needed.
DialogFrame {
    id: view
    required property Popup_PaybackInputURL popup

    title: view.popup.mission
    titleName: "t_Mission"

    Label {
        objectName: "t_NickName"
        Layout.fillWidth: true
        text: view.popup.nickname
        strong: true
    }
    Label {
        objectName: "t_Description"
        Layout.fillWidth: true
        text: Strings.get("ui_text_mission_submit_info")
        size: Theme.textSmall
        color: Theme.muted
    }
    Panel {
        objectName: "rt_TimeGroup"
        Layout.fillWidth: true
        implicitHeight: time.implicitHeight + 2 * Theme.gapSmall
        color: Theme.primarySoft

        RowLayout {
            id: time
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            spacing: Theme.gapSmall

            Label { Layout.fillWidth: true; text: Strings.get(1014); strong: true }
            Label { objectName: "t_Days"; text: view.popup.days; size: Theme.textTitle; strong: true; color: Theme.primary }
            Label { text: Strings.format(Strings.get(714), ""); color: Theme.primary }
            Label { objectName: "t_Hours"; text: view.popup.hours; size: Theme.textTitle; strong: true; color: Theme.primary }
            Label { text: Strings.get("ui_text_hour_unit"); color: Theme.primary }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        InputField {
            objectName: "input_URL"
            Layout.fillWidth: true
            text: view.popup.url
            placeholderText: Strings.get("ui_text_input_url_default")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: view.popup.OnChangeURL(text)
        }
        SecondaryButton {
            objectName: "bt_CheckURL"
            implicitHeight: Theme.touch + Theme.keyDepth
            text: Strings.get("ui_text_input_url_check")
            onClicked: view.popup.OnClickCheckURL()
        }
    }
    ColumnLayout {
        objectName: "go_Privacy"
        Layout.fillWidth: true
        visible: view.popup.privacyShown
        spacing: Theme.gapSmall

        Label { Layout.fillWidth: true; text: Strings.get("ui_text_privacy_policy_check_title"); strong: true }
        Label {
            Layout.fillWidth: true
            text: Strings.get("ui_text_privacy_policy_desc_01")
            size: Theme.textSmall
        }
        Label {
            Layout.fillWidth: true
            text: Strings.get("ui_text_privacy_policy_info")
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
            objectName: "bt_InputPrivacy"
            Layout.fillWidth: true
            enabled: view.popup.agreed
            glyph: "badge"
            text: Strings.get("ui_text_privacy_policy_input_btn_01")
            onClicked: view.popup.OnClickPrivacy()
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Submit"
        enabled: view.popup.canSubmit
        text: Strings.get("feedback_btn")
        onClicked: view.popup.OnClickSubmit()
    }
}
