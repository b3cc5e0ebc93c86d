pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Profile
import Lumora.Games

PageFrame {
    id: view
    required property Popup_UGUI_QuizRank popup

    title: Strings.get("1009")
    titleName: "t_Title"

    // The cards that the ranking is of stand above the list.
    Panel {
        id: range
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        height: 140
        color: Theme.goldSoft

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { anchors.verticalCenter: parent.verticalCenter; text: Strings.get("cardrange"); color: Theme.muted }
            Label { objectName: "t_Range"; anchors.verticalCenter: parent.verticalCenter; text: view.popup.range; size: Theme.textTitle; strong: true }
        }
    }
    // A list, so that only the rows on the screen are made; each row stands on positioners.
    ScrollList {
        id: list
        objectName: "scroller"
        anchors { left: parent.left; right: parent.right; top: range.bottom; bottom: parent.bottom }
        spacing: Theme.gapSmall
        model: view.popup.rows
        emptyText: Strings.get("quiz_rank_empty")
        emptyEmoji: "🏁"

        delegate: Panel {
            id: row
            required property QuizRankingRow modelData
            required property int index

            objectName: "Rank" + (index + 1)
            width: list.rowWidth
            height: 150
            color: modelData.isMe ? Theme.primarySoft : Theme.surface

            Label {
                id: rank
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 90
                horizontalAlignment: Text.AlignHCenter
                text: row.modelData.rank
                size: Theme.textTitle
                strong: true
                color: row.modelData.rank <= 3 ? Theme.gold : Theme.muted
            }
            PortraitView {
                id: portrait
                anchors { left: rank.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 110
                control: row.modelData.portrait
            }
            FitLabel {
                anchors { left: portrait.right; leftMargin: Theme.gap; right: score.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                text: row.modelData.nickname
                strong: row.modelData.isMe
            }
            Label {
                id: score
                objectName: "t_Score"
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                text: row.modelData.score
                strong: true
                color: Theme.primary
            }
        }
    }
    buttons: PrimaryButton {
        objectName: "bt_Start"
        enabled: !view.popup.busy
        text: Strings.get("ui_text_result_btn_retry") + "   " + Theme.goldKeyEmoji + " " + view.popup.price
        onClicked: view.popup.OnClickStart()
    }
}
