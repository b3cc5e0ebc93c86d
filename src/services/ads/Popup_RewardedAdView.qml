import QtQuick
import Lumora.Ui
import Lumora.Services

PageFrame {
    id: view
    required property Popup_RewardedAd popup

    title: Strings.get("ad_title")

    Column {
        anchors.centerIn: parent
        width: Theme.contentWidth
        spacing: 2 * Theme.gap

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            height: width
            radius: width / 2
            color: Theme.goldSoft
            border { color: Theme.gold; width: Theme.keyDepth }

            Emoji { anchors.centerIn: parent; text: "🎁"; size: 260 }
        }
        Label {
            objectName: "t_SecondsLeft"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.popup.secondsLeft
            size: Theme.textHero
            strong: true
            color: Theme.primary
        }
        Gauge {
            width: parent.width
            value: 1 - (view.popup.secondsLeft - 1) / view.popup.duration
            fill: Theme.gold
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.get("ad_stay")
            color: Theme.muted
        }
    }
}
