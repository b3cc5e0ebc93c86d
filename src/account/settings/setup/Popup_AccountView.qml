import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_Account popup

    base: popup
    title: popup.title
    titleName: "tmp_Title"

    Emoji { Layout.fillWidth: true; text: view.popup.nicknameShown ? "👋" : "📜"; size: 150 }

    ColumnLayout {
        visible: view.popup.nicknameShown
        spacing: Theme.gapSmall

        InputField {
            objectName: "i_NickName"
            Layout.fillWidth: true
            maximumLength: 10
            placeholderText: Strings.get("setup_nickname_hint")
            invalid: view.popup.nicknameCheck !== "" && !view.popup.nicknameApproved
            onShownTextChanged: view.popup.OnChangeInputNickName(shownText)
        }
        Label {
            objectName: "t_NickNameCheck"
            Layout.fillWidth: true
            visible: text !== ""
            text: view.popup.nicknameCheck
            size: Theme.textSmall
            strong: true
            color: view.popup.nicknameApproved ? Theme.correct : Theme.wrong
        }
        Label {
            Layout.fillWidth: true
            text: Strings.get("no_change_nickname")
            size: Theme.textTiny
            color: Theme.muted
        }
    }

    ListRow {
        objectName: "bt_Nationality"
        Layout.fillWidth: true
        visible: view.popup.nation !== ""
        text: view.popup.nation
        detail: Strings.get("select_national")
        onClicked: view.popup.OnClickNationality()

        Emoji { text: view.popup.flag; size: Theme.iconSize }
    }

    ColumnLayout {
        visible: view.popup.policyShown
        spacing: 0

        CheckToggle {
            objectName: "tg_PolicyAll"
            Layout.fillWidth: true
            text: Strings.get("policy_all_")
            on: view.popup.privacyAgreed && view.popup.termsAgreed
            onClicked: view.popup.OnTogglePolicyAll(!on)
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: Theme.stroke; color: Theme.edge }
        RowLayout {
            CheckToggle {
                objectName: "tg_Policy1"
                Layout.fillWidth: true
                text: Strings.get(646)
                on: view.popup.privacyAgreed
                onClicked: view.popup.OnTogglePolicy1(!on)
            }
            IconButton {
                objectName: "bt_Policy1"
                glyph: "open_in_new"
                size: Theme.textTitle
                text: Strings.get(326)
                onClicked: view.popup.OnClickPolicy_1()
            }
        }
        RowLayout {
            CheckToggle {
                objectName: "tg_Policy2"
                Layout.fillWidth: true
                text: Strings.get(327)
                on: view.popup.termsAgreed
                onClicked: view.popup.OnTogglePolicy2(!on)
            }
            IconButton {
                objectName: "bt_Policy2"
                glyph: "open_in_new"
                size: Theme.textTitle
                text: Strings.get("termsofuse")
                onClicked: view.popup.OnClickPolicy_2()
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        enabled: view.popup.completed
        text: Strings.get(710)
        onClicked: view.popup.OnClickOk()
    }
}
