import QtQuick
import Lumora.Ui
import QtQuick.Layouts
import Lumora.Cards
import Lumora.Profile
import Lumora.Events
import Lumora.Home

Item {
    id: view

    required property BuildingTopUIController control
    // Lies behind the bar while the building passes under it.
    property color ground
    property real groundOpacity

    objectName: "TopUI"
    height: Theme.barHeight

    Rectangle {
        objectName: "Ground"
        anchors { fill: parent; topMargin: -radius }
        radius: Theme.radius
        color: view.ground
        opacity: view.groundOpacity
        visible: opacity > 0

        TouchShield {}
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 30; rightMargin: 30; bottomMargin: 8 }
        spacing: Theme.keyDepth

        PortraitView {
            Layout.preferredWidth: Theme.touch
            Layout.rightMargin: Theme.gapSmall
            control: view.control.portrait

            Badge {
                objectName: "t_Level"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -18; bottomMargin: -12 }
                color: ColorManager.GetLevelColor(view.control.level)
                border { color: Theme.surface; width: Theme.stroke }
                text: view.control.level
                Accessible.name: Strings.get("home_level", view.control.level)
            }
        }
        TapArea {
            objectName: "bt_Tier"
            Layout.fillWidth: false
            text: Strings.get("home_card_tier")
            onClicked: view.control.OnClickTier()
            onPressAndHold: view.control.OnClickCheat()

            contentItem: CardTierControlView {
                objectName: "TierControl"
                control: view.control.tier
                badgeSize: 84
            }
        }
        DailyLearningGoalControlView {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.keyDepth
            control: view.control.dailyGoal
        }
        Purse {
            amountName: "t_GoldKey"
            amount: view.control.goldKeys

            TapArea {
                objectName: "bt_GoldKey"
                anchors.centerIn: parent
                width: parent.width
                height: Theme.touch
                text: Strings.get("718")
                onClicked: view.control.OnClickGoldKeys()
            }
        }
        Purse {
            amountName: "t_Ruby"
            emoji: Theme.rubyEmoji
            amount: view.control.rubies

            TapArea {
                objectName: "bt_Ruby"
                anchors.centerIn: parent
                width: parent.width
                height: Theme.touch
                text: Strings.get("item_name_10300002")
                onClicked: view.control.OnClickRubies()
            }
        }
    }
    PrimaryButton {
        objectName: "bt_Vip"
        anchors { left: parent.left; top: parent.bottom; leftMargin: 30 }
        visible: view.control.vip.shown
        face: Theme.gold
        glyph: "workspace_premium"
        size: Theme.textSmall
        text: "VIP " + view.control.vip.level
        Accessible.name: Strings.get("ui_text_vip_level")
        onClicked: view.control.vip.OnClickVip()
    }
    IconButton {
        objectName: "bt_Notice"
        anchors { right: parent.right; top: parent.bottom; rightMargin: 30 }
        visible: view.control.notices.shown
        glyph: "campaign"
        color: Theme.primary
        ground: Theme.surface
        text: Strings.get("home_notices")
        onClicked: view.control.notices.OnClickNotice()
    }
}
