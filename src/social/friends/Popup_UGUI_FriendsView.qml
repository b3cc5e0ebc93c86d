pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses
import Lumora.Social

PopupFrame {
    id: view
    required property Popup_UGUI_Friends popup

    modal: false
    opaque: true

    CataloguePage {
        title: Strings.get(1002)
        emoji: "👫"

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            // The round buttons stand side by side, as their glyphs leave room enough between them, so that the
            // title keeps its words beside a count of two figures.
            RowLayout {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: 0

                // The title gives way before the count does.
                FitLabel {
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    text: Strings.get(1087)
                    size: Theme.textSmall
                    color: Theme.muted
                }
                Label {
                    objectName: "t_MyFriendCount"
                    Layout.leftMargin: Theme.gapSmall
                    text: view.popup.friendCountText
                    strong: true
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "bt_Rank"
                    glyph: "leaderboard"
                    text: Strings.get("friends_ranking")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.popup.OnClickRank()
                }
                IconButton {
                    objectName: "bt_AddFriends"
                    glyph: "share"
                    text: Strings.get("button_invite_friends")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.popup.OnClickAddFriends()
                }
                IconButton {
                    objectName: "bt_SearchFriends"
                    glyph: "search"
                    text: Strings.get("button_search")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.popup.OnClickSearchFriends()
                }
                IconButton {
                    objectName: "bt_Block"
                    glyph: "block"
                    text: Strings.get("friends_blocked_list")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.popup.OnClickBlock()
                }
                IconButton {
                    objectName: "bt_Manage"
                    glyph: "manage_accounts"
                    text: Strings.get(3023)
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.popup.OnClickManage()
                }
            }
            PeopleList {
                id: list
                objectName: "sc_Scroller"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: view.popup.list
                emptyText: Strings.get("friends_empty")
                emptyEmoji: "👋"
                onMovedToEnd: view.popup.OnScrolledToEnd()
            }
        }
    }
}
