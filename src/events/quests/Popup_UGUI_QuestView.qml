import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// One guide quest in full, with its reward; once the reward is due the button completes it.
DialogFrame {
    id: view
    required property Popup_UGUI_Quest popup

    title: Strings.get(3072)
    titleName: "tmp_Title"

    Label {
        objectName: "tmp_Quest_Title"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.questTitle
        size: Theme.textTitle
        strong: true
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "tmp_Quest_Description"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        visible: text !== "" && text !== view.popup.questTitle
        text: view.popup.description
        wrapMode: Text.Wrap
        color: Theme.muted
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Gauge {
            objectName: "sl_Progress"
            Layout.fillWidth: true
            value: view.popup.progress
            fill: view.popup.progress >= 1 ? Theme.gold : Theme.primary
        }
        Label { objectName: "tmp_Progress"; text: view.popup.progressText; strong: true; size: Theme.textSmall }
    }
    RowLayout {
        objectName: "go_RewardInfo"
        Layout.alignment: Qt.AlignHCenter
        visible: view.popup.showsReward
        spacing: Theme.gapSmall

        Label { objectName: "tmp_Reward_Title"; text: Strings.get(3267); color: Theme.muted }
        Emoji { text: Theme.rewardEmoji[view.popup.rewardType] ?? "" }
        RichLabel { objectName: "RewardGroup"; markup: view.popup.amount; strong: true }
    }
    Label {
        objectName: "tmp_Notice"
        Layout.alignment: Qt.AlignHCenter
        visible: view.popup.notice !== ""
        text: view.popup.notice
        color: Theme.correct
        strong: true
    }
    Rectangle {
        objectName: "sp_Complete"
        Layout.alignment: Qt.AlignHCenter
        visible: view.popup.stamped
        implicitWidth: stampText.implicitWidth + 2 * Theme.gap
        implicitHeight: 96
        radius: Theme.radiusSmall
        rotation: -8
        color: "transparent"
        border { width: Theme.strokeStrong; color: Theme.correct }

        Label { id: stampText; anchors.centerIn: parent; text: Strings.get("complete"); strong: true; color: Theme.correct }
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        face: view.popup.isComplete ? Theme.correct : Theme.primary
        text: view.popup.isComplete ? Strings.get("complete") : Strings.get(710)
        onClicked: view.popup.OnClickButton()
    }
}
