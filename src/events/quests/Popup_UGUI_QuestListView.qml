pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The daily, main and achievement quests, a tab each, with the rewards due on each tab.
PageFrame {
    id: view
    required property Popup_UGUI_QuestList popup

    title: Strings.get(3072)
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: tabs.implicitWidth
            implicitHeight: tabs.implicitHeight

            Tabs {
                id: tabs
                objectName: "Tabs"
                titles: [Strings.get("tab_daily"), Strings.get("tab_main"), Strings.get("tab_achievements")]
                names: ["tg_Daily", "tg_Main", "tg_Achievements"]
                currentIndex: Math.max(0, view.popup.currentIndex)
                onChosen: index => view.popup.OnClickTab(index)
            }
            Repeater {
                model: 3

                Badge {
                    required property int index
                    objectName: "Badge_" + index
                    x: (index + 1) * tabs.tabWidth - width - Theme.gapSmall
                    y: -Theme.gapSmall
                    visible: (view.popup.badges[index] ?? 0) > 0
                    text: (view.popup.badges[index] ?? 0) > 999 ? "+999" : String(view.popup.badges[index] ?? 0)
                }
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scrollers"
            Layout.fillWidth: true
            Layout.fillHeight: true
            loading: view.popup.loading
            model: [view.popup.daily, view.popup.main, view.popup.achievements][Math.max(0, view.popup.currentIndex)]
            emptyText: Strings.get("quest_empty")
            emptyEmoji: "🏁"
            delegate: QuestItemView {
                width: list.rowWidth
                sideWidth: buttonWidth.widest
            }
        }
        QuestButtonWidth {
            id: buttonWidth
            // Only achievements are hidden until revealed.
            reveals: list.model === view.popup.achievements
        }
    }
}
