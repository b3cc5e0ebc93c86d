pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses
import Lumora.Profile
import Lumora.Social

// The group tab of home: the learner's group in four tabs, or the way into a group.
PopupFrame {
    id: view
    required property Popup_UGUI_Group popup

    modal: false
    opaque: true

    CataloguePage {
        title: Strings.get("tab_studygroup")
        emoji: "🦉"

        Optional {
            shown: view.popup.joined

            ColumnLayout {
                objectName: "JoinedUI"
                anchors.fill: parent
                spacing: Theme.gapSmall

                Tabs {
                    objectName: "Tabs"
                    readonly property var kinds: [Popup_UGUI_Group.Main, Popup_UGUI_Group.Members, Popup_UGUI_Group.Board, Popup_UGUI_Group.News]
                    Layout.alignment: Qt.AlignHCenter
                    titles: [Strings.get("tab_main"), Strings.get("tab_member"), Strings.get("tab_board"), Strings.get("tab_news")]
                    names: ["tg_Main", "tg_Members", "tg_Board", "tg_News"]
                    currentIndex: kinds.indexOf(view.popup.tab)
                    onChosen: index => {
                        switch (index) {
                        case 0: view.popup.OnToggleMain(true); break
                        case 1: view.popup.OnToggleMembers(true); break
                        case 2: view.popup.OnToggleBoard(true); break
                        default: view.popup.OnToggleNews(true)
                        }
                    }
                }
                Optional {
                    shown: view.popup.tab === Popup_UGUI_Group.Main
                    MyStudyGroupMainView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        tab: view.popup.main
                    }
                }
                Optional {
                    shown: view.popup.tab === Popup_UGUI_Group.Members
                    ScrollList {
                        id: members
                        objectName: "sc_Members"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: view.popup.members.list
                        loading: view.popup.members.loading
                        delegate: UserListItemView { width: members.rowWidth }
                    }
                }
                Optional {
                    shown: view.popup.tab === Popup_UGUI_Group.Board
                    MyStudyGroupBoardView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        tab: view.popup.board
                    }
                }
                Optional {
                    shown: view.popup.tab === Popup_UGUI_Group.News
                    ScrollList {
                        id: news
                        objectName: "sc_News"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: view.popup.news.list
                        loading: view.popup.news.loading
                        emptyText: view.popup.news.showsNotice ? Strings.get(1004) : ""
                        emptyEmoji: view.popup.news.showsNotice ? "📰" : ""
                        delegate: UserListItemView { width: news.rowWidth }
                        onMovedToEnd: view.popup.news.OnScrolledToEnd()
                    }
                }
            }
        }
        Optional {
            shown: !view.popup.joined

            ColumnLayout {
                objectName: "BeforeJoinUI"
                anchors.fill: parent
                spacing: Theme.gapSmall

                Panel {
                    objectName: view.popup.showsPending ? "NoticeGroup_Pending" : "NoticeGroup"
                    Layout.leftMargin: Theme.margin
                    Layout.preferredWidth: Theme.contentWidth
                    Layout.preferredHeight: notice.implicitHeight + 2 * Theme.gap
                    color: view.popup.showsPending ? Theme.goldSoft : Theme.skySoft

                    ColumnLayout {
                        id: notice
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: Theme.gapSmall

                        Label {
                            objectName: "tmp_SubTitle"
                            Layout.fillWidth: true
                            visible: !view.popup.showsPending
                            text: Strings.get(1136)
                            strong: true
                            size: Theme.textTitle
                        }
                        Label {
                            objectName: "tmp_Desc_0"
                            Layout.fillWidth: true
                            visible: !view.popup.showsPending
                            text: Strings.get(1137)
                            size: Theme.textSmall
                        }
                        Label {
                            objectName: "tmp_Desc_1"
                            Layout.fillWidth: true
                            visible: !view.popup.showsPending
                            text: Strings.get(1138)
                            size: Theme.textSmall
                            color: Theme.muted
                        }
                        // What a request that waits shows, made only while one does.
                        Optional {
                            shown: view.popup.showsPending

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.gapSmall

                                Label {
                                    objectName: "tmp_PendingNotice_0"
                                    Layout.fillWidth: true
                                    text: Strings.get(1139)
                                    size: Theme.textSmall
                                    color: Theme.muted
                                }
                                RowLayout {
                                    spacing: Theme.gap

                                    PortraitView {
                                        objectName: "pendingGroupPortrait"
                                        Layout.preferredWidth: Theme.touch
                                        control: view.popup.pendingGroupPortrait
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 0

                                        FitLabel {
                                            objectName: "tmp_PendingGroupName"
                                            Layout.fillWidth: true
                                            text: view.popup.pendingGroupName
                                            strong: true
                                            size: Theme.textTitle
                                        }
                                        Label {
                                            objectName: "tmp_PendingNotice_1"
                                            Layout.fillWidth: true
                                            text: Strings.get(1140)
                                            size: Theme.textSmall
                                        }
                                    }
                                }
                                SecondaryButton {
                                    objectName: "bt_CancelJoin"
                                    Layout.fillWidth: true
                                    text: Strings.get(1116)
                                    onClicked: view.popup.OnClickCancel()
                                }
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.gapSmall

                    Label {
                        objectName: "tmp_Tab"
                        Layout.fillWidth: true
                        text: Strings.get("suggested_group")
                        strong: true
                    }
                    IconButton {
                        objectName: "bt_GroupRanking"
                        glyph: "leaderboard"
                        text: Strings.get("group_ranking")
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.popup.OnClickRanking()
                    }
                    IconButton {
                        objectName: "bt_Search"
                        glyph: "search"
                        text: Strings.get("search_group")
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.popup.OnClickSearch()
                    }
                }
                ScrollList {
                    id: list
                    objectName: "sc_Scroller"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: view.popup.recommended
                    emptyText: Strings.get("studygroup_suggest_empty")
                    emptyEmoji: "🦉"
                    delegate: GroupListItemView { width: list.rowWidth }
                }
                PrimaryButton {
                    objectName: "bt_Create"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Theme.contentWidth
                    Layout.bottomMargin: Theme.gap
                    glyph: "group_add"
                    text: Strings.get("create_group")
                    onClicked: view.popup.OnClickCreate()
                }
            }
        }
    }
}
