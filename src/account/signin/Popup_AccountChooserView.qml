pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_AccountChooser popup

    title: Strings.get("sign_in_with_logintype", popup.providerName)

    ProviderMark { Layout.alignment: Qt.AlignHCenter; provider: view.popup.provider }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("account_chooser_info")
        size: Theme.textSmall
        color: Theme.muted
    }
    Repeater {
        model: view.popup.people

        ListRow {
            required property string modelData

            objectName: "bt_" + modelData
            Layout.fillWidth: true
            glyph: "account_circle"
            text: modelData
            detail: modelData.toLowerCase() + "@example.com"
            onClicked: view.popup.OnClickPerson(modelData)
        }
    }
}
