import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Lesson

DialogFrame {
    id: view

    required property Popup_UGUI_ComboRevival popup

    component Fact: RowLayout {
        property alias name: label.text
        property alias value: amount.text

        Label { id: label; Layout.fillWidth: true; color: Theme.muted }
        Label { id: amount; strong: true }
    }

    title: Strings.get("comborevival_title")

    Emoji {
        Layout.alignment: Qt.AlignHCenter
        text: "🔥"
        size: 160
    }

    Label {
        objectName: "t_Message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("comborevival_notice_", view.popup.comboCount)
    }

    Rectangle {
        objectName: "t_Description"
        Layout.fillWidth: true
        implicitHeight: facts.implicitHeight + 2 * Theme.gap
        radius: Theme.radiusSmall
        color: Theme.goldSoft

        ColumnLayout {
            id: facts
            anchors { fill: parent; margins: Theme.gap }

            Fact { name: Strings.get("718"); value: Strings.format("{0:N0}", view.popup.goldKeys) }
            Fact { name: Strings.get("3105"); value: "+" + view.popup.bonusPoint + "%" }
            Fact { objectName: "t_ComboRank"; name: Strings.get("comborank"); value: view.popup.rank }
        }
    }

    Label {
        objectName: "go_Balloon"
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.balloon
        size: Theme.textSmall
        strong: true
        color: Theme.correct
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Cash"
            visible: view.popup.alternative === Popup_UGUI_ComboRevival.Cash
            text: view.popup.cashPrice
            onClicked: view.popup.OnClickPurchaseByCash()
        },
        PrimaryButton {
            objectName: "bt_Item"
            visible: view.popup.alternative === Popup_UGUI_ComboRevival.Item
            face: Theme.correct
            text: view.popup.cashPrice + " → " + view.popup.zeroPrice
            onClicked: view.popup.OnClickPurchaseByItem()
        },
        PrimaryButton {
            objectName: "bt_Item_NoneProduct"
            visible: view.popup.alternative === Popup_UGUI_ComboRevival.ItemWithoutProduct
            face: Theme.correct
            text: Strings.get("comborevivalitem")
            onClicked: view.popup.OnClickPurchaseByItem()
        },
        PrimaryButton {
            objectName: "bt_Premium"
            visible: view.popup.alternative === Popup_UGUI_ComboRevival.Premium
            face: Theme.correct
            text: Strings.get("comborevivalitem")
            onClicked: view.popup.OnClickPurchaseByPremium()
        },
        PrimaryButton {
            objectName: "bt_Goldkey"
            emoji: Theme.goldKeyEmoji
            text: view.popup.price
            onClicked: view.popup.OnClickPurchaseByGoldkey()
        }
    ]
}
