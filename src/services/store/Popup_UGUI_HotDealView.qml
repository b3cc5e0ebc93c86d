pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Services

// The sale: its banner, the time left, and the product on sale beside the basic one.
DialogFrame {
    id: view
    required property Popup_UGUI_HotDeal popup

    title: popup.title || Strings.get("hot_deal_title")

    DownloadedImage {
        objectName: "tt_Banner"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 7 / 20
        visible: view.popup.bannerUrl !== ""
        url: view.popup.bannerUrl
        radius: Theme.radiusSmall
        crop: true
    }
    Emoji {
        Layout.alignment: Qt.AlignHCenter
        visible: view.popup.bannerUrl === ""
        text: "🔥"
        size: 160
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Label { text: Strings.get("hot_deal_ends_in"); color: Theme.muted }
        Label {
            objectName: "t_RemainTime"
            text: view.popup.remainTime
            size: Theme.textLarge
            strong: true
            color: Theme.wrong
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: view.popup.sale.known

        component PlanCard: Panel {
            id: card
            property var plan
            property string tag
            property bool featured

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: lines.implicitHeight + 2 * Theme.gap
            color: featured ? Theme.wrongSoft : Theme.surface
            border { color: featured ? Theme.wrong : Theme.line; width: featured ? Theme.strokeStrong : Theme.stroke }
            visible: card.plan.known

            ColumnLayout {
                id: lines
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                spacing: Theme.gapSmall / 2

                Label {
                    Layout.fillWidth: true
                    text: card.tag
                    size: Theme.textTiny
                    strong: true
                    color: card.featured ? Theme.wrong : Theme.muted
                }
                Label {
                    objectName: "t_Name"
                    Layout.fillWidth: true
                    text: card.plan.name
                    strong: true
                }
                FitLabel {
                    objectName: "t_Price"
                    Layout.fillWidth: true
                    text: card.plan.price
                    size: Theme.textLarge
                    strong: true
                    color: card.featured ? Theme.wrong : Theme.ink
                }
                Label {
                    Layout.fillWidth: true
                    visible: card.plan.days > 0
                    text: Strings.format(Strings.get("hot_deal_days"), card.plan.days)
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
        }

        PlanCard {
            objectName: "BasicProduct"
            plan: view.popup.basic
            tag: Strings.get("hot_deal_usual")
        }
        PlanCard {
            objectName: "SaleProduct"
            plan: view.popup.sale
            tag: Strings.get("hot_deal_title")
            featured: true
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Buy"
        text: Strings.get("hot_deal_buy")
        onClicked: view.popup.OnClickBuy()
    }
}
