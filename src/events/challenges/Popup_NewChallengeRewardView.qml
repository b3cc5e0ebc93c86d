pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Events

// What each medal earns, gold first, and how far the learner is from the next one.
DialogFrame {
    id: view
    required property Popup_NewChallengeReward popup

    title: Strings.get("ui_text_challenge_reward")

    Label {
        objectName: "t_Notice"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: Strings.get("ui_text_newchallenge_reward_notice")
        size: Theme.textSmall
        color: Theme.muted
    }
    FitLabel {
        objectName: "t_ProgressGoal"
        Layout.fillWidth: true
        text: view.popup.progressGoal
        strong: true
    }
    ChallengeProgressView {
        Layout.fillWidth: true
        control: view.popup.progress
    }
    FitLabel {
        objectName: "t_Goal"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        text: Strings.get("ui_text_challenge_reward_title")
        strong: true
    }
    Repeater {
        model: view.popup.rewardGroups

        Panel {
            id: block
            required property NewChallengeRewardGroup modelData
            objectName: "RewardGroup_" + modelData.grade
            Layout.fillWidth: true
            implicitHeight: blockRow.implicitHeight + 2 * Theme.gapSmall

            RowLayout {
                id: blockRow
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapSmall }
                spacing: Theme.gapSmall

                ChallengeMedal { objectName: "sp_Grade"; grade: block.modelData.grade; size: 80 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    FitLabel {
                        objectName: "t_Reward"
                        Layout.fillWidth: true
                        text: block.modelData.reward
                        strong: true
                    }
                    Label {
                        objectName: "t_RewardDetail"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: block.modelData.rewardDetail
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                }
                Repeater {
                    model: block.modelData.rewards

                    ItemControlView {
                        required property ItemControl modelData
                        objectName: "sp_Rewards"
                        showsCount: false
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 180
                        control: modelData
                    }
                }
            }
        }
    }
}
