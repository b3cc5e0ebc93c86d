pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses
import Lumora.Profile
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_MyInfo popup

    title: Strings.get(view.popup.isMe ? "myinfo" : "Quorletinfo")
    titleName: "t_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            id: tabs
            // Another learner's profile begins with their guestbook, and has no info or chat tab.
            readonly property var kinds: view.popup.isMe ? [Popup_UGUI_MyInfo.Info, Popup_UGUI_MyInfo.Guestbook, Popup_UGUI_MyInfo.Study, Popup_UGUI_MyInfo.Chat]
                                                         : [Popup_UGUI_MyInfo.Guestbook, Popup_UGUI_MyInfo.Study]
            Layout.alignment: Qt.AlignHCenter
            titles: view.popup.isMe ? [Strings.get("tab_info"), Strings.get("guestbook"), Strings.get("tab_learning"), Strings.get("tab_chat")]
                                    : [Strings.get("guestbook"), Strings.get("tab_learning")]
            names: view.popup.isMe ? ["tg_MyInfo", "tg_Guestbook", "tg_Study", "tg_Chat"] : ["tg_Guestbook", "tg_Study"]
            currentIndex: Math.max(0, kinds.indexOf(view.popup.tab))
            onChosen: index => view.popup.OnToggleTab(kinds[index])

            NotificationsBadgeControl1View {
                objectName: "go_ChatBadge"
                visible: view.popup.isMe && control.shown
                x: tabs.width - width - Theme.gapSmall
                y: -Theme.gapSmall
                control: view.popup.chatList.badge
            }
        }
        // The pages that a profile opens on, the learner's own info and another's guestbook, are made with a spare
        // profile and kept, so that opening one only fills it; the other pages are made as their tab is chosen.
        Optional {
            shown: view.popup.spare || view.popup.tab === Popup_UGUI_MyInfo.Info
            kept: true

            MyInfoPageView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: view.popup.tab === Popup_UGUI_MyInfo.Info
                page: view.popup.infoPage
            }
        }
        Optional {
            shown: view.popup.spare || view.popup.tab === Popup_UGUI_MyInfo.Guestbook
            kept: true

            MyInfoGuestbookView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: view.popup.tab === Popup_UGUI_MyInfo.Guestbook
                page: view.popup.guestbook
            }
        }
        Repeater {
            model: view.popup.tab === Popup_UGUI_MyInfo.Chat ? 1 : 0

            MyInfoChatListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                page: view.popup.chatList
            }
        }
        Repeater {
            model: view.popup.tab === Popup_UGUI_MyInfo.Study ? 1 : 0

            ScrollList {
                id: courses
                objectName: "MyInfoStudy"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Korea's rows stand apart, with room above the first.
                leftMargin: view.popup.study.rowCells ? 20 : Theme.margin
                rightMargin: view.popup.study.rowCells ? 20 : Theme.margin
                topMargin: view.popup.study.rowCells ? 40 : Theme.gapSmall
                bottomMargin: view.popup.study.rowCells ? 20 : Theme.gap
                spacing: view.popup.study.rowCells ? 10 : Theme.radiusSmall
                model: view.popup.study.rows
                loading: view.popup.study.loading
                emptyText: Strings.get("myinfo_no_courses")
                emptyEmoji: "📚"
                delegate: view.popup.study.rowCells ? rowCell : largeCell

                Component { id: rowCell; CourseListItem_InProgressView { width: courses.rowWidth } }
                Component { id: largeCell; CourseItemView { width: courses.rowWidth } }
            }
        }
    }
}
