pragma ComponentBehavior: Bound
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
        height: 164 // leaves the name its line above the button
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
    // The badges are made only where they show.
    Repeater {
        model: view.cell.mark !== "" || view.cell.isPremium ? 1 : 0

        Badge {
            objectName: "sp_Mark"
            anchors { left: view.left; top: view.top; margins: Theme.gapSmall }
            color: view.cell.mark === "new" ? Theme.primary : view.cell.isPremium ? Theme.gold : Theme.wrong
            text: view.cell.mark !== "" ? Strings.get("shop_mark_" + view.cell.mark) : Strings.get("shop_mark_premium")
        }
    }
    Repeater {
        model: view.cell.showAmount ? 1 : 0

        Badge {
            objectName: "sp_Amount"
            anchors { right: view.right; top: view.top; margins: Theme.gapSmall }
            color: Theme.ink
            text: Strings.format("x {0}", view.cell.amount)
        }
    }
    Repeater {
        model: view.cell.remainingTime !== "" ? 1 : 0

        Badge {
            objectName: "sp_RemainingTime"
            anchors { horizontalCenter: view.horizontalCenter; bottom: icon.bottom }
            color: Theme.correct
            text: view.cell.remainingTime
        }
    }
    // One button for what the product offers now; where two would apply, the one that was drawn on top before.
    PrimaryButton {
        id: action
        readonly property int offer: view.cell.showInUse ? 4 : view.cell.showUse ? 3 : view.cell.showGoldKey ? 2
                                                                                  : view.cell.showRuby ? 1 : 0

        objectName: ["", "bt_BuyWithRuby", "bt_BuyWithGoldkey", "bt_Use", "bt_InUse"][offer]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: Theme.touch
        visible: offer > 0
        enabled: offer !== 4 || view.cell.canTakeOff
        face: offer === 4 ? Theme.correct : offer === 3 ? Theme.primary : offer === 2 ? Theme.goldSoft : Theme.surface
        emoji: offer === 2 ? Theme.goldKeyEmoji : offer === 1 ? Theme.rubyEmoji : ""
        size: Theme.textSmall
        text: offer === 4 ? Strings.get(view.cell.canTakeOff ? "btn_takeoff" : "in_use")
                          : offer === 3 ? Strings.get("3079") : String(view.cell.price)
        onClicked: {
            switch (offer) {
            case 1: view.cell.OnClickBuyWithRuby(); break
            case 2: view.cell.OnClickBuyWithGoldkey(); break
            case 3: view.cell.OnClickUse(); break
            case 4: view.cell.OnClickInUse(); break
            }
        }
    }
}
