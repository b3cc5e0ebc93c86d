import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Services

DialogFrame {
    id: view
    required property Popup_UGUI_HotDeal popup

    title: popup.title || Strings.get("hot_deal_title")

    Emoji { Layout.alignment: Qt.AlignHCenter; text: "🔥"; size: 200 }
    Label { Layout.alignment: Qt.AlignHCenter; text: Strings.get("hot_deal_ends_in"); color: Theme.muted }
    Label {
        objectName: "t_RemainTime"
        Layout.alignment: Qt.AlignHCenter
        text: view.popup.remainTime
        size: Theme.textHero
        strong: true
        color: Theme.wrong
    }

    buttons: PrimaryButton {
        objectName: "bt_Buy"
        text: Strings.get("hot_deal_buy")
        onClicked: view.popup.OnClickBuy()
    }
}
