import QtQuick
import Lumora.Ui
import QtQuick.Layouts
import Lumora.Cards
import Lumora.Profile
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
    // The notices, the events and the loyalty level, one under another beside the building.
    Column {
        anchors { right: parent.right; top: parent.bottom; rightMargin: 30 }
        spacing: Theme.gapSmall

        IconButton {
            objectName: "bt_Notice"
            visible: view.control.notices.shown
            glyph: "campaign"
            color: Theme.primary
            ground: Theme.surface
            text: Strings.get("home_notices")
            onClicked: view.control.notices.OnClickNotice()
        }
        // The sale's countdown hangs under its icon, and takes its own room in the column.
        Item {
            visible: view.control.hotDeal.shown
            width: hotDeal.width
            height: hotDeal.height + remainTime.height - remainTime.overlap

            IconButton {
                id: hotDeal
                objectName: "HotDealControl"
                glyph: "whatshot"
                color: Theme.wrong
                ground: Theme.surface
                text: Strings.get("hot_deal_title")
                onClicked: view.control.hotDeal.OnClickHotDeal()
            }
            Badge {
                id: remainTime
                readonly property real overlap: 20

                objectName: "t_RemainTime"
                anchors { horizontalCenter: hotDeal.horizontalCenter; top: hotDeal.bottom; topMargin: -overlap }
                color: Theme.wrong
                border { color: Theme.surface; width: Theme.stroke }
                text: view.control.hotDeal.remainTime
            }
        }
        IconButton {
            objectName: "bt_AttendanceEvent"
            visible: view.control.attendanceEvent.shown
            glyph: "event_available"
            color: Theme.correct
            ground: Theme.surface
            text: Strings.get(3228)
            onClicked: view.control.attendanceEvent.OnClickAttendance()
        }
        IconButton {
            objectName: "bt_PaybackEvent"
            visible: view.control.payback.shown
            glyph: "savings"
            color: "#B8600B"
            ground: Theme.surface
            text: Strings.get("ui_text_payback_event")
            onClicked: view.control.payback.OnClickPayback()
        }
        IconButton {
            objectName: "NewChallengeControl"
            visible: view.control.newChallenge.shown
            glyph: "emoji_events"
            color: Theme.gold
            ground: Theme.surface
            text: Strings.get("ui_text_challenge")
            onClicked: view.control.newChallenge.OnClickNewChellenge()
        }
        IconButton {
            objectName: "bt_ChallengeEvent"
            visible: view.control.challengeEvent.shown
            glyph: "redeem"
            color: "#C2410C"
            ground: Theme.surface
            text: Strings.get("challenge_event_icon")
            onClicked: view.control.challengeEvent.OnClickChallengeEvent()
        }
        IconButton {
            objectName: "bt_Vip"
            visible: view.control.vip.shown
            glyph: "workspace_premium"
            color: Theme.gold
            ground: Theme.surface
            text: Strings.get("ui_text_vip_level")
            onClicked: view.control.vip.OnClickVip()

            Badge {
                objectName: "t_VipLevel"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -12; bottomMargin: -8 }
                color: Theme.gold
                border { color: Theme.surface; width: Theme.stroke }
                text: view.control.vip.level
            }
        }
    }
}
