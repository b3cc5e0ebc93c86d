pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Events

// The real-reward challenge: its banner, its quests, the prize and the button that claims it.
DialogFrame {
    id: view
    required property Popup_ChallengeEventProgress popup

    base: popup
    title: Strings.get("challenge_event_title")
    titleName: "t_Title"

    DownloadedImage {
        objectName: "wt_Banner"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 400 / 960
        radius: Theme.radius
        image: view.popup.banner
    }
    Label {
        objectName: "t_Notice"
        Layout.fillWidth: true
        text: view.popup.notice
        wrapMode: Text.Wrap
        strong: true
    }
    Repeater {
        model: view.popup.shownItems

        QuestItemView {
            required property int index
            Layout.fillWidth: true
            cell: view.popup.item(index)
            sideWidth: buttonWidth.widest
        }
    }
    QuestButtonWidth {
        id: buttonWidth
        reveals: false // a challenge's quests are never hidden
    }
    Panel {
        objectName: "go_Prize"
        Layout.fillWidth: true
        Layout.preferredHeight: 280
        color: view.popup.isPrizeGrey ? Theme.line : Theme.goldSoft

        DownloadedImage {
            id: prize
            objectName: "wt_Reward"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap }
            width: 240
            height: 240
            image: view.popup.prize
        }
        Label {
            anchors { left: prize.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            text: Strings.get("challenge_event_prize")
            wrapMode: Text.Wrap
            color: view.popup.isPrizeGrey ? Theme.muted : Theme.ink
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Reward"
        enabled: view.popup.canReward
        text: view.popup.rewardLabel
        onClicked: view.popup.OnClickReward()
    }
}
