pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

SheetFrame {
    id: view
    required property Popup_LogInList popup

    backgroundColor: "transparent"
    title: Strings.get("login_list_title")

    Repeater {
        model: view.popup.providers

        ProviderButton {
            required property int index
            required property var modelData

            objectName: modelData.id === "Email" ? "bt_Mail" : "bt_" + modelData.id
            provider: modelData.id
            text: modelData.caption
            face: modelData.used ? Theme.goldSoft : Theme.surface
            outline: modelData.used ? view.popup.usedColor : Theme.edge
            glyph: modelData.used ? "history" : ""
            Accessible.description: modelData.used ? Strings.get("popup_login_ui_info") : ""
            onClicked: view.popup.OnClickProvider(index)
        }
    }
    TextButton {
        objectName: "tmp_Forgotten"
        Layout.fillWidth: true
        text: Strings.get("forget_account_password")
        size: Theme.textSmall
        onClicked: view.popup.OnClickForgotten()
    }
}
