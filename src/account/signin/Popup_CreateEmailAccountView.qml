import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

PageFrame {
    id: view
    required property Popup_CreateEmailAccount popup
    readonly property bool forgotten: popup.type === Popup_CreateEmailAccount.ForgetPassword
    readonly property bool addressKnown: popup.type === Popup_CreateEmailAccount.Confirm || popup.type === Popup_CreateEmailAccount.Reset

    component Caption: Label {
        Layout.topMargin: Theme.gapSmall
        Layout.leftMargin: Theme.gapSmall
        size: Theme.textSmall
        strong: true
    }
    component Secret: InputField {
        Layout.fillWidth: true
        echoMode: TextInput.Password
        maximumLength: 21
    }

    // Moves to the next input that can be edited, from the last round to the first.
    function nextInput(current: Item) {
        if (current === address && password.visible)
            password.forceActiveFocus()
        else if (current === password && confirmation.visible)
            confirmation.forceActiveFocus()
        else if (address.enabled)
            address.forceActiveFocus()
        else
            password.forceActiveFocus()
    }

    title: popup.title

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 220
            implicitHeight: 220
            radius: 110
            color: Theme.goldSoft

            Emoji { anchors.centerIn: parent; text: view.addressKnown ? "🔐" : "💌"; size: 120 }
        }
        Label {
            objectName: "t_TopNotice"
            Layout.fillWidth: true
            Layout.margins: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            text: view.popup.topNotice
        }
        Caption { id: addressCaption; text: Strings.get("1077") }
        InputField {
            id: address
            objectName: "id"
            Layout.fillWidth: true
            enabled: !view.addressKnown
            text: view.popup.address
            placeholderText: view.forgotten || view.addressKnown ? Strings.get("3956") : "name@example.com"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: addressCaption.text
            onTextEdited: view.popup.OnChangeAddress(text)
            onAccepted: view.nextInput(address)
        }
        Caption { id: passwordCaption; visible: password.visible; text: Strings.get("1076") }
        Secret {
            id: password
            objectName: "password"
            visible: !view.forgotten
            text: view.popup.password
            Accessible.name: passwordCaption.text
            onTextEdited: view.popup.OnChangePassword(text)
            onAccepted: if (view.popup.OnSubmitPassword()) view.nextInput(password)
        }
        Caption { id: confirmationCaption; visible: confirmation.visible; text: Strings.get("confirm_password") }
        Secret {
            id: confirmation
            objectName: "confirm"
            visible: view.popup.choosesPassword
            text: view.popup.confirmation
            invalid: !view.popup.password.startsWith(view.popup.confirmation)
            Accessible.name: confirmationCaption.text
            onTextEdited: view.popup.OnChangeConfirm(text)
            onAccepted: view.nextInput(confirmation)
        }
        Label {
            objectName: "t_BottomInfo"
            Layout.fillWidth: true
            Layout.margins: Theme.gapSmall
            visible: text !== ""
            text: view.popup.bottomInfo
            size: Theme.textTiny
            color: Theme.muted
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_OK"
        enabled: view.popup.completed
        text: view.forgotten ? Strings.get("forget_password_send") : view.popup.title
        onClicked: view.popup.OnClickOK()
    }
}
