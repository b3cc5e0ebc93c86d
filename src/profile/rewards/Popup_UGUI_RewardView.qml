pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Profile

PopupFrame {
    id: view
    required property Popup_UGUI_Reward popup

    component Rays: Image {
        anchors.centerIn: parent
        width: 160
        height: width
        source: "art/Rays.svg"
        sourceSize { width: 800; height: 800 }
        scale: 0
    }
    component Line: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        strong: true
        color: Theme.inverse
    }

    backgroundColor: Theme.backdrop
    onBackgroundTapped: if (popup.closesOnTap) popup.OnClickClose()

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }

    Item {
        id: centre
        x: parent.width / 2
        y: 0.4 * parent.height

        Rays { id: wideRays; opacity: 0.35 }
        Rays { id: nearRays; opacity: 0.5 }
        ParticleBurst {
            id: gathering
            glyph: "auto_awesome"
            count: 24
            reach: 520
            duration: 2000
            colors: [Theme.gold, Theme.sky, Theme.inverse]
        }
        ParticleBurst { id: origin; count: 20; reach: 320; duration: 2000 }
        Rectangle {
            id: reward
            objectName: "tr_reward"
            anchors.centerIn: parent
            width: 360
            height: width
            radius: width / 2
            color: Theme.goldSoft
            border { color: Theme.gold; width: Theme.gapSmall }
            scale: 0

            Emoji {
                anchors.centerIn: parent
                visible: view.popup.type !== Popup_UGUI_Reward.CardTier
                text: view.popup.type === Popup_UGUI_Reward.Daily ? Theme.goldKeyEmoji : "🎯"
                size: 180
            }
            CardTierControlView {
                objectName: "sp_CardTier"
                anchors { centerIn: parent; verticalCenterOffset: -Theme.keyDepth }
                visible: view.popup.type === Popup_UGUI_Reward.CardTier
                control: view.popup.tier
                badgeSize: 210
            }
        }
    }
    Column {
        id: description
        x: Theme.margin
        y: centre.y + 320
        width: Theme.contentWidth
        spacing: Theme.gap
        opacity: 0

        Line {
            objectName: "rewardDesc"
            visible: view.popup.type !== Popup_UGUI_Reward.Payback
            text: view.popup.type === Popup_UGUI_Reward.Daily ? Strings.format("+{0}", view.popup.goldKeys)
                : view.popup.tier.titleKey ? Strings.get(view.popup.tier.titleKey) : ""
            size: Theme.textHero
            color: Theme.gold
        }
        Line {
            objectName: "t_Text_1"
            visible: text !== ""
            text: view.popup.firstLineKey ? Strings.get(view.popup.firstLineKey) : ""
            size: Theme.textLarge
        }
        Line {
            objectName: "t_Text_2"
            visible: view.popup.missionLineShown
            text: Strings.get("ui_text_daily_mission_complete")
            size: Theme.textTitle
        }
    }
    Line {
        anchors { bottom: parent.bottom; bottomMargin: Theme.touch }
        visible: view.popup.closesOnTap
        text: Strings.get("reward_tap_to_close")
        strong: false
        color: Theme.edge
    }
    TitleBar {
        width: parent.width
        controller: view.popup.top
        color: Theme.inverse
    }

    SequentialAnimation {
        id: celebration

        PropertyAction { targets: [reward, wideRays, nearRays]; property: "scale"; value: 0 }
        PropertyAction { target: description; property: "opacity"; value: 0 }
        ScriptAction { script: gathering.play() }
        PauseAnimation { duration: 500 }
        ScriptAction { script: origin.play() }
        PauseAnimation { duration: 750 }
        ParallelAnimation {
            NumberAnimation { target: reward; property: "scale"; from: 0; to: 0.75; duration: 1250; easing.type: Easing.InExpo }
            NumberAnimation { target: description; property: "opacity"; from: 0; to: 1; duration: 1250; easing.type: Easing.InExpo }
        }
        ParallelAnimation {
            NumberAnimation { target: reward; property: "scale"; to: 1.25; duration: 500; easing.type: Easing.OutElastic }
            NumberAnimation { target: wideRays; property: "scale"; to: 10; duration: 2000; easing.type: Easing.OutQuad }
            NumberAnimation { target: nearRays; property: "scale"; to: 7; duration: 2000; easing.type: Easing.OutQuad }
            NumberAnimation { target: wideRays; property: "rotation"; from: 0; to: 3600; duration: 400000 }
            NumberAnimation { target: nearRays; property: "rotation"; from: 0; to: -3600; duration: 350000 }
        }
    }
    Connections {
        target: view.popup
        function onStarted() { celebration.restart() }
    }
}
