import QtQuick
import QtQuick.Layouts
import Lumora.Ui

DialogFrame {
    id: view
    required property Popup_UGUI_MessageBox popup

    title: popup.title
    titleName: "tmp_Title"

    RichLabel {
        objectName: "tmp_Message"
        Layout.fillWidth: true
        Layout.topMargin: view.title ? 0 : Theme.gap
        visible: view.popup.writtenMessage === ""
        horizontalAlignment: Text.AlignHCenter
        markup: view.popup.message
        strong: !view.title
    }
    Label {
        objectName: "tmp_WrittenMessage"
        Layout.fillWidth: true
        Layout.topMargin: view.title ? 0 : Theme.gap
        visible: view.popup.writtenMessage !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        text: view.popup.writtenMessage
        linkColor: Theme.primary
        strong: !view.title
        Accessible.name: view.popup.message
        onLinkActivated: link => view.popup.OnClickLink(link)
    }
    RichLabel {
        objectName: "tmp_Description"
        Layout.fillWidth: true
        visible: markup !== ""
        horizontalAlignment: Text.AlignHCenter
        markup: view.popup.description
        size: Theme.textSmall
        color: Theme.muted
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_No"
            visible: view.popup.type !== Popup_UGUI_MessageBox.Confirm
            text: view.popup.noText
            onClicked: view.popup.OnClickNo()
        },
        PrimaryButton {
            readonly property bool costsKeys: view.popup.type === Popup_UGUI_MessageBox.GoldKey
            objectName: view.popup.type === Popup_UGUI_MessageBox.Confirm ? "bt_Ok" : "bt_Yes"
            face: view.popup.type === Popup_UGUI_MessageBox.Choice_Red ? Theme.wrong : Theme.primary
            emoji: costsKeys ? Theme.goldKeyEmoji : ""
            text: costsKeys ? view.popup.goldKeyText : view.popup.yesText
            onClicked: view.popup.OnClickYes()
        }
    ]
}
