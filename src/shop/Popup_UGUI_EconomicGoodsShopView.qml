pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Shop

DialogFrame {
    id: view
    required property Popup_UGUI_EconomicGoodsShop popup

    title: Strings.get("economicshop_title")
    titleName: "tmp_Title"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Purse {
            emoji: Theme.goldKeyEmoji
            amountName: "tmp_Goldkey"
            amount: view.popup.goldKey.replace(/\D/g, "")
        }
        Purse {
            emoji: Theme.rubyEmoji
            amountName: "tmp_Ruby"
            amount: view.popup.ruby.replace(/\D/g, "")
        }
    }
    Label {
        objectName: "tmp_Notice"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("economicshop_notice")
        size: Theme.textSmall
        color: Theme.muted
    }
    Column {
        objectName: "sr_Goods"
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.goods

            Panel {
                id: goods
                required property GoodsItem modelData
                required property int index
                readonly property bool isPack: modelData.type === GoodsItem.Ruby

                objectName: "Goods_" + index
                width: parent.width
                implicitHeight: Theme.touch + 2 * Theme.gapSmall

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
                    spacing: Theme.gap

                    Emoji {
                        text: goods.isPack ? Theme.goldKeyEmoji : Theme.rubyEmoji
                        size: Theme.textLarge
                    }
                    Label {
                        objectName: "tmp_Amount"
                        Layout.fillWidth: true
                        text: goods.isPack ? Strings.format("x {0}", goods.modelData.amount) : Strings.get("economicshop_rubies")
                        size: goods.isPack ? Theme.textTitle : Theme.textBody
                        strong: true
                    }
                    PrimaryButton {
                        objectName: "bt_Goods_" + goods.index
                        implicitHeight: Theme.touch
                        emoji: goods.isPack ? Theme.rubyEmoji : ""
                        glyph: goods.modelData.type === GoodsItem.QuestionMark ? "help" : ""
                        face: goods.isPack ? Theme.primary : Theme.surface
                        size: Theme.textSmall
                        text: goods.modelData.buttonText
                        Accessible.name: goods.modelData.buttonText || Strings.get("3568")
                        onClicked: goods.modelData.OnClickButton()
                    }
                }
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Close"
        text: Strings.get("710")
        onClicked: view.popup.OnClickClose()
    }
}
