import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Services
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_UGUI_InAppNotice popup
    readonly property bool isPicture: popup.imageUrl !== ""
    readonly property bool hasLink: popup.detailText !== ""

    base: popup
    title: popup.title
    titleName: "tmp_Title"

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: view.isPicture ? width : 260
        radius: Theme.radius
        color: Theme.goldSoft

        Emoji { anchors.centerIn: parent; visible: !view.isPicture; text: "📣"; size: 150 }
        DownloadedImage {
            id: picture
            objectName: "tt_Texture"
            anchors.fill: parent
            visible: view.isPicture
            url: view.popup.imageUrl
            radius: Theme.radius
            Accessible.name: view.popup.title
        }
        PictureFailedLabel {
            objectName: "tmp_PictureFailed"
            over: picture
            visible: view.isPicture && picture.failed
        }
    }
    RichLabel {
        objectName: "tmp_Notice"
        Layout.fillWidth: true
        visible: !view.isPicture
        markup: view.popup.message
        onLinkActivated: link => links.open(link)

        OpenHyperlinks { id: links }
    }
    CheckToggle {
        objectName: "tg_NotToday"
        Layout.fillWidth: true
        text: Strings.get(1007)
        on: view.popup.notToday
        onClicked: view.popup.notToday = !on
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Detail"
            visible: view.hasLink
            text: view.popup.detailText
            onClicked: view.popup.OnClickDetail()
        },
        PrimaryButton {
            objectName: "bt_Confirm"
            text: Strings.get(710)
            onClicked: view.popup.OnClickConfirm()
        }
    ]
}
