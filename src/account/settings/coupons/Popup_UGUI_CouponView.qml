import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_UGUI_Coupon popup
    readonly property bool isCoupon: popup.type === Popup_UGUI_Coupon.Coupon

    title: isCoupon ? Strings.get("367") : Strings.get("recomended_code")
    titleName: "tmp_Title"

    InputField {
        id: input
        objectName: "tmp_Input"
        Layout.fillWidth: true
        placeholderText: Strings.get(view.isCoupon ? "input_coupon" : "input_recomended_code")
        inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
        maximumLength: view.popup.longestCode
        onTextEdited: {
            const at = cursorPosition
            view.popup.OnChangeInput(text)
            if (text !== view.popup.code) {
                text = view.popup.code
                cursorPosition = Math.min(at, length)
            }
        }
        Component.onCompleted: text = view.popup.code
        onAccepted: view.popup.OnClickConfirm()
    }
    Connections {
        target: view.popup
        function onChanged() {
            if (input.text !== view.popup.code)
                input.text = view.popup.code
        }
    }
    Label {
        objectName: "tmp_Guide"
        Layout.fillWidth: true
        text: Strings.get(view.isCoupon ? "coupon_input" : "input_recomended_code_desc")
        size: Theme.textSmall
        color: Theme.muted
    }

    buttons: PrimaryButton {
        objectName: "bt_Confirm"
        text: Strings.get("710")
        onClicked: view.popup.OnClickConfirm()
    }
}
