pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_GroupRank popup

    title: Strings.get("group_ranking")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            Layout.alignment: Qt.AlignHCenter
            titles: [Strings.get("weekly"), Strings.get(3018)]
            names: ["tg_Weekly", "tg_Honor"]
            currentIndex: view.popup.tab === Popup_UGUI_GroupRank.Weekly ? 0 : 1
            onChosen: index => index === 0 ? view.popup.OnToggleWeekly(true) : view.popup.OnToggleHonor(true)
        }
        Label {
            objectName: view.popup.tab === Popup_UGUI_GroupRank.Weekly ? "tmp_WeeklyRemainTime" : "tmp_HonorInfo"
            Layout.leftMargin: Theme.margin
            Layout.preferredWidth: Theme.contentWidth
            text: view.popup.tab === Popup_UGUI_GroupRank.Weekly ? view.popup.weeklyRemainTime : Strings.get(1153)
            size: Theme.textSmall
            color: Theme.muted
        }
        ScrollList {
            id: list
            objectName: view.popup.tab === Popup_UGUI_GroupRank.Weekly ? "sc_Scroller_Weekly" : "sc_Scroller_Honor"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.tab === Popup_UGUI_GroupRank.Weekly ? view.popup.weekly : view.popup.honor
            emptyText: Strings.get("studygroup_ranking_empty")
            emptyEmoji: "🏆"
            delegate: GroupListItemView { width: list.rowWidth }
        }
    }
}
