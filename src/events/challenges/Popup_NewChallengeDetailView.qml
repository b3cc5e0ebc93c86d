pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// A joined challenge: its card, the top twenty and the friends' ranking, and the way to invite friends.
PageFrame {
    id: view
    required property Popup_NewChallengeDetail popup
    readonly property NewChallengeRankPage page: popup.rankPage

    title: Strings.get("ui_text_challenge")
    titleName: "t_Title"
    buttons: PrimaryButton {
        objectName: "bt_InviteFriends"
        glyph: "person_add"
        text: Strings.get(260)
        onClicked: view.popup.OnClickInviteFriends()
    }

    ScrollColumn {
        id: scroller
        anchors.fill: parent
        spacing: Theme.gapSmall

        NewChallengeGroupView {
            objectName: "newChallengeGroup"
            Layout.fillWidth: true
            card: view.popup.card
        }
        Tabs {
            objectName: "newChallengeRankPage"
            Layout.fillWidth: true
            titles: [Strings.get("ui_text_challenge_tab_top20"), Strings.get("1002")]
            names: ["tg_All", "tg_Friends"]
            currentIndex: Math.max(0, view.page.tab)
            onChosen: index => view.page.OnToggleTab(index)
        }
        // The top twenty, with the learner's own place above them. The rows that can be in view once the page is laid
        // out are made at once, counted at the least height that a row has; those below the fold come one a frame
        // after.
        ColumnLayout {
            id: totalPage
            readonly property int rowsInView: y > 0 && mine.item && mine.item.y > 0
                                              ? Math.ceil((scroller.contentY + scroller.height - y - mine.item.y
                                                           - mine.item.height) / (Theme.buttonHeight + Theme.gap))
                                              : 0

            objectName: "go_TotalPage"
            visible: view.page.tab === 0
            Layout.fillWidth: true
            spacing: 0
            onRowsInViewChanged: view.page.BuildTotalRowsInView(rowsInView)

            FitLabel {
                objectName: "t_TotalMyRank"
                Layout.fillWidth: true
                text: Strings.get("ui_text_myranking")
                size: Theme.textSmall
                strong: true
                color: Theme.muted
            }
            Optional {
                id: mine
                shown: view.page.myTotalRank !== null

                NewChallengerListItemView {
                    objectName: "go_MyTotalRankGroup"
                    Layout.fillWidth: true
                    cell: view.page.myTotalRank
                }
            }
            Repeater {
                model: view.page.totalRows
                Optional {
                    id: slot
                    required property NewChallengerListItem modelData
                    required property int index
                    shown: index < view.page.builtTotalRows

                    NewChallengerListItemView {
                        Layout.fillWidth: true
                        cell: slot.modelData
                    }
                }
            }
        }
        // The friends: requests, people recommended and the friends' ranking; made once the tab is first chosen.
        Optional {
            shown: view.page.tab === 1
            kept: true

            ColumnLayout {
                objectName: "go_FriendsPage"
                visible: view.page.tab === 1
                Layout.fillWidth: true
                spacing: 0

                FitLabel {
                    objectName: "t_FriendsMyRank"
                    Layout.fillWidth: true
                    text: Strings.get("ui_text_myranking")
                    size: Theme.textSmall
                    strong: true
                    color: Theme.muted
                }
                Optional {
                    shown: view.page.myFriendsRank !== null

                    NewChallengerListItemView {
                        objectName: "go_MyFriendsRankGroup"
                        Layout.fillWidth: true
                        cell: view.page.myFriendsRank
                    }
                }
                Panel {
                    objectName: "go_InviteFriendsNotice"
                    visible: view.page.inviteNoticeShown
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.gapSmall
                    implicitHeight: Math.max(Theme.touch, notice.implicitHeight + 2 * Theme.gapSmall)
                    color: Theme.goldSoft

                    TapArea {
                        objectName: "bt_InviteFriendsNotice"
                        anchors.fill: parent
                        text: notice.text
                        onClicked: view.page.OnClickInviteFriendsNotice()
                    }
                    Label {
                        id: notice
                        objectName: "t_InviteFriendsNotice"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                        wrapMode: Text.Wrap
                        text: Strings.get("ui_text_eventchallenge_friendrank_notice")
                        size: Theme.textSmall
                    }
                }
                FitLabel {
                    objectName: "t_Request"
                    visible: view.page.requestShown
                    Layout.fillWidth: true
                    topPadding: Theme.gapSmall
                    text: Strings.get("ui_text_challenge_tab_friends_invite")
                    size: Theme.textSmall
                    strong: true
                    color: Theme.muted
                }
                Repeater {
                    model: view.page.requestRows
                    NewChallengerListItemView {
                        required property NewChallengerListItem modelData
                        Layout.fillWidth: true
                        cell: modelData
                    }
                }
                FitLabel {
                    objectName: "t_Recommend"
                    visible: view.page.recommendShown
                    Layout.fillWidth: true
                    topPadding: Theme.gapSmall
                    text: Strings.get("ui_text_challenge_tab_friends_recommend")
                    size: Theme.textSmall
                    strong: true
                    color: Theme.muted
                }
                Repeater {
                    model: view.page.recommendRows
                    NewChallengerListItemView {
                        required property NewChallengerListItem modelData
                        Layout.fillWidth: true
                        cell: modelData
                    }
                }
                FitLabel {
                    objectName: "t_FriendsRanking"
                    Layout.fillWidth: true
                    topPadding: Theme.gapSmall
                    text: Strings.get("1002")
                    size: Theme.textSmall
                    strong: true
                    color: Theme.muted
                }
                Label {
                    objectName: "t_Empty"
                    visible: view.page.emptyShown
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: Strings.get("ui_text_eventchallenge_friendrank_none")
                    color: Theme.muted
                }
                Repeater {
                    model: view.page.friendRows
                    NewChallengerListItemView {
                        required property NewChallengerListItem modelData
                        Layout.fillWidth: true
                        cell: modelData
                    }
                }
            }
        }
    }
}
