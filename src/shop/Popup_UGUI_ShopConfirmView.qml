import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Shop

DialogFrame {
    id: view
    required property Popup_UGUI_ShopConfirm popup

    title: Strings.get("241")
    titleName: "t_Title"

    Panel {
        objectName: "TextureGroup"
        Layout.alignment: Qt.AlignHCenter
        visible: view.popup.iconPath !== ""
        implicitWidth: 300
        implicitHeight: 300
        color: Theme.goldSoft

        DownloadedImage {
            objectName: "tt_Item"
            anchors { fill: parent; margins: Theme.gap }
            resource: view.popup.iconPath
        }
    }
    Label {
        objectName: "t_Name"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        visible: view.popup.name !== ""
        text: view.popup.name
        strong: true
    }
    Label {
        objectName: "t_Message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("3053")
        color: Theme.muted
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Cancel"
            text: Strings.get("button_cancel")
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_BuyWithRuby"
            visible: view.popup.byRuby
            enabled: !view.popup.rubyButton.busy
            emoji: Theme.rubyEmoji
            text: view.popup.rubyButton.mainPrice
            onClicked: view.popup.rubyButton.OnClickPurchaseByRuby()
        },
        PrimaryButton {
            objectName: "bt_BuyWithGoldkey"
            visible: view.popup.byGoldKey
            enabled: !view.popup.goldKeyButton.busy
            emoji: Theme.goldKeyEmoji
            text: view.popup.goldKeyButton.mainPrice
            onClicked: view.popup.goldKeyButton.OnClickPurchaseByRuby()
        }
    ]
}
