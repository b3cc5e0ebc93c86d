import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Events

// One challenge: open for joining, joined, finished, or in the details popup.
Panel {
    id: view
    required property NewChallengeGroup card
    readonly property bool isReady: card.mode === NewChallengeGroup.Ready
    readonly property bool isJoined: card.mode === NewChallengeGroup.InProgress
    readonly property bool isComplete: card.mode === NewChallengeGroup.Complete
    readonly property bool isDetail: card.mode === NewChallengeGroup.Detail

    objectName: "NewChallengeGroup_" + card.kind
    implicitWidth: Theme.contentWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        // The learner's grade, with the way to the rewards.
        RowLayout {
            visible: view.isDetail
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                objectName: "t_GoalDetailTitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: view.card.goalDetailTitle
                strong: true
            }
            SecondaryButton {
                objectName: "bt_GoalDetail"
                glyph: "redeem"
                text: Strings.get(330)
                onClicked: view.card.OnClickGoalDetail()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Rectangle {
                objectName: view.isReady ? "sp_ChallengeIcon" : view.isComplete ? "sp_CompleteIcon" : "sp_OngoingIcon"
                Layout.preferredWidth: 136
                Layout.preferredHeight: 136
                radius: Theme.radius
                color: view.isComplete ? Theme.blank : Theme.goldSoft

                Emoji {
                    anchors.centerIn: parent
                    size: 88
                    text: ({ ComboCount: "🔥", ObtainCardCount: "🃏", FriendTurnCount: "🤝" })[view.card.kind] ?? "🏆"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "t_Title"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: view.card.title
                    size: Theme.textTitle
                    strong: true
                }
                FitLabel {
                    objectName: "t_OngoingStatus"
                    visible: view.isJoined
                    Layout.fillWidth: true
                    text: Strings.get("ui_text_in_progress")
                    size: Theme.textSmall
                    strong: true
                    color: Theme.correct
                }
                FitLabel {
                    objectName: "t_Date"
                    visible: !view.isComplete
                    Layout.fillWidth: true
                    text: view.card.date
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
            // What gold earns, on an open challenge.
            ItemControlView {
                objectName: "tt_RewardIcon"
                showsCount: false
                visible: view.isReady
                Layout.preferredWidth: 160
                Layout.preferredHeight: 190
                control: view.card.rewardIcon
            }
        }
        Label {
            objectName: "t_Goal"
            visible: !view.isComplete
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: view.card.goal
        }
        RowLayout {
            visible: view.card.countsShown
            Layout.fillWidth: true
            spacing: Theme.gap

            FitLabel {
                objectName: "t_CurrentUser"
                Layout.fillWidth: true
                text: "👥 " + view.card.currentUser
                size: Theme.textSmall
                color: Theme.muted
            }
            FitLabel {
                objectName: "t_CurrentFriends"
                Layout.fillWidth: true
                text: "🤝 " + view.card.currentFriends
                size: Theme.textSmall
                color: Theme.muted
            }
        }
        ChallengeProgressView {
            visible: view.card.progressShown
            Layout.fillWidth: true
            control: view.card.progress
        }
        // The finished challenge's result.
        RowLayout {
            visible: view.isComplete
            Layout.fillWidth: true
            spacing: Theme.gap

            FitLabel {
                objectName: "t_Rank"
                Layout.fillWidth: true
                text: view.card.rank
                strong: true
            }
            FitLabel {
                objectName: "t_Grade"
                text: view.card.grade
                strong: true
            }
            ChallengeMedal { objectName: "sp_Grade"; grade: view.card.gradeIcon; size: 80 }
        }
        Label {
            visible: view.isComplete && view.card.rewards.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Strings.get("ui_text_challenge_reward_sent")
            size: Theme.textSmall
            color: Theme.muted
        }
        Flow {
            objectName: "go_Rewards"
            visible: view.isComplete && view.card.rewards.length > 0
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Repeater {
                model: view.card.rewards

                ItemControlView {
                    required property ItemControl modelData
                    width: 160
                    height: 190
                    control: modelData
                }
            }
        }
        PrimaryButton {
            objectName: "bt_Join"
            visible: view.isReady
            Layout.fillWidth: true
            text: Strings.get("ui_text_join_challenge")
            onClicked: view.card.OnClickJoin()
        }
        SecondaryButton {
            objectName: "bt_Detail"
            visible: view.isJoined
            Layout.fillWidth: true
            text: Strings.get("ui_btn_detail")
            onClicked: view.card.OnClickDetail()
        }
        PrimaryButton {
            objectName: "bt_ChallengeStudy"
            visible: view.isDetail
            Layout.fillWidth: true
            text: view.card.studyText
            onClicked: view.card.OnClickChallengeStudy()
        }
    }
}
