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
        CardTierControlView {
            objectName: "TierControl"
            Layout.fillWidth: false
            control: view.control.tier
            badgeSize: 84

            TapHandler { onLongPressed: view.control.OnClickCheat() }
        }
        DailyLearningGoalControlView {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.keyDepth
            control: view.control.dailyGoal
        }
        Purse {
            amountName: "t_GoldKey"
            amount: view.control.goldKeys
        }
        Purse {
            amountName: "t_Ruby"
            emoji: Theme.rubyEmoji
            amount: view.control.rubies
        }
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
