pragma ComponentBehavior: Bound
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
    // An open challenge that has ended since the list came looks finished: it offers no join, nor what joining takes.
    readonly property bool isOpen: isReady && !card.ended
    readonly property bool looksFinished: view.isComplete || view.isReady && card.ended
    readonly property bool isJoined: card.mode === NewChallengeGroup.InProgress
    readonly property bool isComplete: card.mode === NewChallengeGroup.Complete
    readonly property bool isDetail: card.mode === NewChallengeGroup.Detail
    readonly property int rewardWidth: 160
    readonly property int rewardHeight: 190

    objectName: "NewChallengeGroup_" + card.kind
    implicitWidth: Theme.contentWidth
    implicitHeight: column.height + 2 * Theme.gap

    // Positioners rather than layouts: each text is given its width as it is made and is laid out once.
    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: view.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        // The learner's grade, with the way to the rewards; made only in the details popup.
        Optional {
            shown: view.isDetail

            Item {
                width: column.width
                height: Math.max(goalDetailTitle.implicitHeight, goalDetail.implicitHeight)

                Label {
                    id: goalDetailTitle
                    objectName: "t_GoalDetailTitle"
                    anchors { left: parent.left; right: goalDetail.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                    wrapMode: Text.Wrap
                    text: view.card.goalDetailTitle
                    strong: true
                }
                SecondaryButton {
                    id: goalDetail
                    objectName: "bt_GoalDetail"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    glyph: "redeem"
                    text: Strings.get(330)
                    onClicked: view.card.OnClickGoalDetail()
                }
            }
        }
        Item {
            id: head
            width: column.width
            height: Math.max(icon.height, heading.height, view.isOpen ? view.rewardHeight : 0)

            Rectangle {
                id: icon
                objectName: view.isReady ? "sp_ChallengeIcon" : view.isComplete ? "sp_CompleteIcon" : "sp_OngoingIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 136
                height: 136
                radius: Theme.radius
                color: view.looksFinished ? Theme.blank : Theme.goldSoft

                Emoji {
                    anchors.centerIn: parent
                    size: 88
                    text: ({ ComboCount: "🔥", ObtainCardCount: "🃏", FriendTurnCount: "🤝" })[view.card.kind] ?? "🏆"
                }
            }
            Column {
                id: heading
                anchors { left: icon.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: parent.width - icon.width - Theme.gap - (view.isOpen ? view.rewardWidth + Theme.gap : 0)
                spacing: 4

                Label {
                    objectName: "t_Title"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: view.card.title
                    size: Theme.textTitle
                    strong: true
                }
                FitLabel {
                    objectName: "t_OngoingStatus"
                    visible: view.isJoined && !view.card.ended
                    width: parent.width
                    text: Strings.get("ui_text_in_progress")
                    size: Theme.textSmall
                    strong: true
                    color: Theme.correct
                }
                FitLabel {
                    objectName: "t_Date"
                    visible: !view.isComplete
                    width: parent.width
                    text: view.card.date
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
            // What gold earns, made only on an open challenge.
            Optional {
                shown: view.isOpen

                ItemControlView {
                    objectName: "tt_RewardIcon"
                    anchors { right: head.right; verticalCenter: head.verticalCenter }
                    showsCount: false
                    width: view.rewardWidth
                    height: view.rewardHeight
                    control: view.card.rewardIcon
                }
            }
        }
        Label {
            objectName: "t_Goal"
            visible: !view.looksFinished
            width: column.width
            wrapMode: Text.Wrap
            text: view.card.goal
        }
        // Who takes part; the emoji are pictures, which are painted off the main thread, not glyphs of the text. As in
        // a row of a layout, each text has its own width and half of what is left.
        Item {
            id: counts
            readonly property real space: Theme.textSmall / 4 // a space's width, between an emoji and its text
            readonly property real spare: (width - Theme.gap - users.width - usersText.implicitWidth - friends.width
                                           - friendsText.implicitWidth - 2 * space) / 2

            visible: view.card.countsShown && !view.looksFinished
            width: column.width
            height: Math.max(users.height, usersText.height)

            Emoji {
                id: users
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.textSmall
                text: "👥"
            }
            FitLabel {
                id: usersText
                objectName: "t_CurrentUser"
                anchors { left: users.right; leftMargin: counts.space; verticalCenter: parent.verticalCenter }
                width: counts.spare >= 0 ? implicitWidth + counts.spare
                                         : (counts.width - Theme.gap) / 2 - users.width - counts.space
                text: view.card.currentUser
                size: Theme.textSmall
                color: Theme.muted
                Accessible.name: "👥 " + text
            }
            Emoji {
                id: friends
                anchors { left: usersText.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                size: Theme.textSmall
                text: "🤝"
            }
            FitLabel {
                id: friendsText
                objectName: "t_CurrentFriends"
                anchors { left: friends.right; leftMargin: counts.space; right: parent.right; verticalCenter: parent.verticalCenter }
                text: view.card.currentFriends
                size: Theme.textSmall
                color: Theme.muted
                Accessible.name: "🤝 " + text
            }
        }
        Optional {
            shown: view.card.progressShown

            ChallengeProgressView {
                width: column.width
                control: view.card.progress
            }
        }
        // The finished challenge's result, made only on a finished one.
        Optional {
            shown: view.isComplete

            ColumnLayout {
                width: column.width
                spacing: Theme.gapSmall

                RowLayout {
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
                    visible: view.card.rewards.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: Strings.get("ui_text_challenge_reward_sent")
                    size: Theme.textSmall
                    color: Theme.muted
                }
                Flow {
                    objectName: "go_Rewards"
                    visible: view.card.rewards.length > 0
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
            }
        }
        // Joining, the details and studying belong each to one mode: one button takes the one that applies.
        PrimaryButton {
            objectName: view.isReady ? "bt_Join" : view.isJoined ? "bt_Detail" : view.isDetail ? "bt_ChallengeStudy" : ""
            visible: view.isOpen || view.isJoined || view.isDetail
            width: column.width
            face: view.isJoined ? Theme.surface : Theme.primary
            text: view.isReady ? Strings.get("ui_text_join_challenge")
                               : view.isJoined ? Strings.get("ui_btn_detail") : view.card.studyText
            onClicked: {
                if (view.isReady)
                    view.card.OnClickJoin()
                else if (view.isJoined)
                    view.card.OnClickDetail()
                else
                    view.card.OnClickChallengeStudy()
            }
        }
    }
}
