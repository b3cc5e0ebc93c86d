pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_FriendsRanking popup

    title: Strings.get("friends_ranking")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        FitLabel {
            objectName: "t_RemainTime"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
            text: view.popup.remainTime
            size: Theme.textSmall
            color: Theme.muted
        }
        ScrollList {
            id: list
            objectName: "sc_Ranking"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.list
            emptyText: Strings.get("ranking_empty")
            emptyEmoji: "🏆"
            delegate: UserListItemView { width: list.rowWidth }
        }
    }
}
