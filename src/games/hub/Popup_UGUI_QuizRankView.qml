pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Games

PageFrame {
    id: view
    required property Popup_UGUI_QuizRank popup

    title: Strings.get("1009")
    titleName: "t_Title"

    ScrollColumn {
        objectName: "scroller"
        anchors.fill: parent
        spacing: Theme.gapSmall

        Panel {
            Layout.fillWidth: true
            implicitHeight: 140
            color: Theme.goldSoft

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Label { anchors.verticalCenter: parent.verticalCenter; text: Strings.get("cardrange"); color: Theme.muted }
                Label { objectName: "t_Range"; anchors.verticalCenter: parent.verticalCenter; text: view.popup.range; size: Theme.textTitle; strong: true }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            visible: view.popup.rows.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.get("quiz_rank_empty")
            color: Theme.muted
        }
        Repeater {
            model: view.popup.rows

            Panel {
                id: row
                required property QuizRankingRow modelData
                required property int index

                objectName: "Rank" + (index + 1)
                Layout.fillWidth: true
                implicitHeight: 150
                color: modelData.isMe ? Theme.primarySoft : Theme.surface

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    spacing: Theme.gap

                    Label {
                        Layout.preferredWidth: 90
                        horizontalAlignment: Text.AlignHCenter
                        text: row.modelData.rank
                        size: Theme.textTitle
                        strong: true
                        color: row.modelData.rank <= 3 ? Theme.gold : Theme.muted
                    }
                    PortraitView { Layout.preferredWidth: 110; control: row.modelData.portrait }
                    FitLabel { Layout.fillWidth: true; text: row.modelData.nickname; strong: row.modelData.isMe }
                    Label { objectName: "t_Score"; text: row.modelData.score; strong: true; color: Theme.primary }
                }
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
