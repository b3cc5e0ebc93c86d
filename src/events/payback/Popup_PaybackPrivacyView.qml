pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The contact details, the refund account or both. Its save button, like the back key, runs the popup's close.
DialogFrame {
    id: view
    required property Popup_PaybackPrivacy popup
    // The server keeps no longer a detail.
    readonly property int longestDetail: 100

    component Caption: Label {
        Layout.fillWidth: true
        size: Theme.textSmall
        strong: true
        color: Theme.muted
    }

    title: Strings.get("ui_text_privacy")
    titleName: "t_Title"

    Connections {
        target: view.popup
        function onFocusInput(name: string) {
            const input = name === "input_BankAccountNumber" ? accountNumber : accountName
            input.forceActiveFocus()
        }
    }

    Caption { visible: view.popup.needPrivacy; text: Strings.get(3264) }
    InputField {
        objectName: "input_Email"
        maximumLength: view.longestDetail
        Layout.fillWidth: true
        visible: view.popup.needPrivacy
        text: view.popup.email
        placeholderText: Strings.get("ui_text_input_email_default")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onTextEdited: view.popup.email = text
    }
    Caption { visible: view.popup.needPrivacy; text: Strings.get("ui_text_phone_number") }
    InputField {
        objectName: "input_PhoneNumber"
        maximumLength: view.longestDetail
        Layout.fillWidth: true
        visible: view.popup.needPrivacy
        text: view.popup.phone
        placeholderText: Strings.get("ui_text_input_phonenumber_default")
        inputMethodHints: Qt.ImhDialableCharactersOnly
        onTextEdited: view.popup.phone = text
    }
    Caption { visible: view.popup.needBank; text: Strings.get("ui_text_bank") }
    TapArea {
        objectName: "bt_SelectBank"
        Layout.fillWidth: true
        visible: view.popup.needBank
        implicitHeight: Theme.touch + Theme.keyDepth
        text: view.popup.bank
        onClicked: view.popup.OnClickBankList()

        background: Panel { border.color: Theme.edge }
        contentItem: RowLayout {
            FitLabel {
                objectName: "t_Bank"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.radius
                text: view.popup.bank
                color: view.popup.selectedBank ? Theme.ink : Theme.muted
            }
            Icon { Layout.rightMargin: Theme.gapSmall; text: "expand_more"; color: Theme.muted }
        }
    }
    Caption { visible: view.popup.needBank; text: Strings.get("ui_text_bank_list") }
    Grid {
        objectName: "go_BankList"
        Layout.fillWidth: true
        visible: view.popup.needBank && view.popup.bankListShown
        columns: 2
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.bankRows

            // A row of the list, two banks side by side.
            Repeater {
                id: row
                required property var modelData
                required property int index
                model: 2

                Chip {
                    required property int index
                    objectName: "bt_Bank_" + index
                    width: (Theme.contentWidth - 2 * Theme.margin - Theme.gapSmall) / 2
                    visible: (row.modelData[index] ?? "") !== ""
                    text: row.modelData[index] ?? ""
                    onClicked: view.popup.OnClickSelectBank(text)
                }
            }
        }
    }
    Caption { visible: view.popup.needBank; text: Strings.get("ui_text_bank_account_number") }
    InputField {
        id: accountNumber
        objectName: "input_BankAccountNumber"
        maximumLength: view.longestDetail
        Layout.fillWidth: true
        visible: view.popup.needBank
        text: view.popup.bankAccountNumber
        placeholderText: Strings.get("ui_text_input_bankaccount_default")
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: view.popup.bankAccountNumber = text
    }
    Caption { visible: view.popup.needBank; text: Strings.get("ui_text_bank_account_holder") }
    InputField {
        id: accountName
        objectName: "input_BankAccountName"
        maximumLength: view.longestDetail
        Layout.fillWidth: true
        visible: view.popup.needBank
        text: view.popup.bankAccountName
        placeholderText: Strings.get("ui_text_input_bankaccountname_default")
        onTextEdited: view.popup.bankAccountName = text
    }

    buttons: PrimaryButton {
        objectName: "bt_Save"
        text: Strings.get(339)
        onClicked: view.popup.OnClickClose()
    }
}
