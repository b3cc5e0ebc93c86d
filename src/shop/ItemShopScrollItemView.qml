import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Shop

// One product of the item shop.
Panel {
    id: view
    required property ItemShopScrollItem cell

    objectName: "ShopItem_" + (cell.nameKey || "")
    implicitWidth: 292
    implicitHeight: 372
    color: cell.selected ? Theme.primarySoft : Theme.surface
    border.color: cell.selected ? Theme.primary : Theme.edge
    border.width: cell.selected ? Theme.strokeStrong : Theme.stroke

    TapArea {
        objectName: "tg_Item"
        anchors.fill: parent
        Accessible.name: Strings.get(view.cell.nameKey)
        Accessible.checked: view.cell.selected
        onClicked: view.cell.OnToggleSelect(true)
    }
    DownloadedImage {
        id: icon
        objectName: "tt_Item"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gapSmall }
        width: 200
        height: 180
        resource: view.cell.iconPath
    }
    Label {
        id: name
        objectName: "tmp_Name"
        anchors { top: icon.bottom; left: parent.left; right: parent.right; margins: Theme.gapSmall; topMargin: 0 }
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get(view.cell.nameKey)
        size: Theme.textTiny
        elide: Text.ElideRight
        color: Theme.muted
    }
    Badge {
        objectName: "sp_Mark"
        anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall }
        visible: view.cell.mark !== "" || view.cell.isPremium
        color: view.cell.mark === "new" ? Theme.primary : view.cell.isPremium ? Theme.gold : Theme.wrong
        text: view.cell.mark !== "" ? Strings.get("shop_mark_" + view.cell.mark) : Strings.get("shop_mark_premium")
    }
    Badge {
        objectName: "sp_Amount"
        anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        visible: view.cell.showAmount
        color: Theme.ink
        text: Strings.format("x {0}", view.cell.amount)
    }
    Badge {
        objectName: "sp_RemainingTime"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: icon.bottom }
        visible: view.cell.remainingTime !== ""
        color: Theme.correct
        text: view.cell.remainingTime
    }
    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: Theme.touch

        PrimaryButton {
            objectName: "bt_BuyWithRuby"
            anchors.fill: parent
            visible: view.cell.showRuby
            face: Theme.surface
            emoji: Theme.rubyEmoji
            size: Theme.textSmall
            text: view.cell.price
            onClicked: view.cell.OnClickBuyWithRuby()
        }
        PrimaryButton {
            objectName: "bt_BuyWithGoldkey"
            anchors.fill: parent
            visible: view.cell.showGoldKey
            face: Theme.goldSoft
            emoji: Theme.goldKeyEmoji
            size: Theme.textSmall
            text: view.cell.price
            onClicked: view.cell.OnClickBuyWithGoldkey()
        }
        PrimaryButton {
            objectName: "bt_Use"
            anchors.fill: parent
            visible: view.cell.showUse
            size: Theme.textSmall
            text: Strings.get("3079")
            onClicked: view.cell.OnClickUse()
        }
        PrimaryButton {
            objectName: "bt_InUse"
            anchors.fill: parent
            visible: view.cell.showInUse
            enabled: view.cell.canTakeOff
            face: Theme.correct
            size: Theme.textSmall
            text: Strings.get(view.cell.canTakeOff ? "btn_takeoff" : "in_use")
            onClicked: view.cell.OnClickInUse()
        }
    }
}
