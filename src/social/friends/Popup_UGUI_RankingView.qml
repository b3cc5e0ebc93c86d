pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_Ranking popup

    title: Strings.get(424)
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        ChipStrip {
            id: tabs
            objectName: "Tabs"
            Layout.fillWidth: true
            model: view.popup.tabTitles

            delegate: Chip {
                required property int index
                required property string modelData
                objectName: "tg_Tab" + index
                height: Theme.touch
                text: modelData
                selected: view.popup.tab === index
                onClicked: {
                    tabs.reveal(index)
                    view.popup.OnClickTab(index)
                }
            }
        }
        FitLabel {
            objectName: "t_RemainTime"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
            visible: view.popup.showsRemainTime
            text: view.popup.remainTime
            size: Theme.textSmall
            color: Theme.muted
        }
        PeopleList {
            id: list
            objectName: "sc_Ranking"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.list
            loading: view.popup.loading
            emptyText: Strings.get("ranking_empty")
            emptyEmoji: "🏆"
        }
        UserListItemView {
            objectName: "myRank"
            Layout.leftMargin: Theme.margin
            Layout.bottomMargin: Theme.gap
            Layout.preferredWidth: Theme.contentWidth
            visible: view.popup.showsMyRank
            cell: view.popup.myRank
        }
    }
}
