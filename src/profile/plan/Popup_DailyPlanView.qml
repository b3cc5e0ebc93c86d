pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Profile

// The seven days with their stars, the learner on the day chosen, that day's quests, the stars won with the reward
// that they win, and the time left.
DialogFrame {
    id: view
    required property Popup_DailyPlan popup

    title: Strings.get("ui_text_7plan_title")
    titleName: "t_Title"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: Theme.gapSmall

            Label { objectName: "t_EarnedStar"; text: Strings.get("ui_text_earned_star"); strong: true; size: Theme.textSmall }
            RowLayout {
                spacing: Theme.gapSmall
                Icon { text: "star"; color: Theme.gold }
                Gauge { objectName: "sd_Stars"; Layout.fillWidth: true; value: view.popup.starFraction; fill: Theme.gold }
                Label { objectName: "t_StarCount"; text: view.popup.starCount; strong: true; size: Theme.textSmall }
            }
            RowLayout {
                objectName: "go_DialType_1"
                spacing: Theme.radiusSmall

                Label { text: Strings.get("ui_text_7plan_remaining"); size: Theme.textSmall; color: Theme.muted }
                Repeater {
                    model: 4

                    Row {
                        id: digit
                        required property int index
                        spacing: Theme.radiusSmall

                        Rectangle {
                            width: 48
                            height: 72
                            radius: Theme.radiusSmall
                            color: Theme.ink

                            Label {
                                objectName: "t_DaysDial"
                                anchors.centerIn: parent
                                text: view.popup.daysDial[digit.index] ?? "0"
                                strong: true
                                color: Theme.inverse
                            }
                        }
                        Label {
                            objectName: digit.index === 1 ? "t_Days" : "t_Hours"
                            anchors.bottom: parent.bottom
                            visible: digit.index % 2 === 1
                            text: Strings.get(digit.index === 1 ? "days" : "hours")
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                }
            }
        }
        ItemControlView {
            objectName: "RewardItem"
            implicitWidth: 200
            implicitHeight: 220
            control: view.popup.reward
        }
    }
    Grid {
        id: dayGrid
        objectName: "layout"
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        columns: 4
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.days

            TapArea {
                id: cell
                required property var modelData
                required property int index
                readonly property bool shown: view.popup.shownDay === modelData.day

                objectName: "DailyItem_" + modelData.day
                width: (dayGrid.width - 3 * dayGrid.spacing) / 4
                height: 270
                text: modelData.label.replace(/<[^>]*>/g, "")
                onClicked: view.popup.OnClickDay(modelData.day)

                SequentialAnimation on opacity {
                    PropertyAction { value: 0 }
                    PauseAnimation { duration: 1000 * cell.modelData.delay }
                    NumberAnimation { to: 1; duration: Theme.normal }
                }
                background: Rectangle {
                    radius: Theme.radius
                    color: !cell.modelData.enabled ? Theme.line : cell.modelData.completed ? Theme.correctSoft : Theme.surface
                    border.width: cell.shown ? Theme.strokeStrong : Theme.stroke
                    border.color: cell.shown ? Theme.primary : Theme.edge
                }
                Rectangle {
                    objectName: "go_Shadow"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                    visible: cell.shown
                    width: 120
                    height: 24
                    radius: 12
                    color: Theme.scrim
                    opacity: 0.4
                }
                RichLabel {
                    objectName: "t_Day"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
                    markup: cell.modelData.label
                    strong: true
                    size: Theme.textSmall
                    color: cell.modelData.enabled ? Theme.ink : Theme.muted
                }
                Row {
                    objectName: "go_Stars"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
                    visible: cell.modelData.enabled

                    Repeater {
                        model: 3

                        Icon {
                            required property int index
                            objectName: index < cell.modelData.stars ? "sp_StarOn" : "sp_StarOff"
                            text: "star"
                            color: index < cell.modelData.stars ? Theme.gold : Theme.line
                        }
                    }
                }
                Icon {
                    objectName: "go_Lock"
                    anchors.centerIn: parent
                    visible: !cell.modelData.enabled
                    text: "lock"
                    color: Theme.muted
                }
                Icon {
                    objectName: "go_Complete"
                    anchors { right: parent.right; top: parent.top; margins: Theme.radiusSmall }
                    visible: cell.modelData.completed
                    text: "check_circle"
                    color: Theme.correct
                }
                Item {
                    objectName: "tr_AvatarPos"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                    width: 120 * 2 / 3
                    height: 120

                    Repeater {
                        model: cell.shown ? 1 : 0

                        Avatar {
                            objectName: "avatar"
                            height: 120
                            control: view.popup.avatar
                        }
                    }
                }
            }
        }
    }
    Repeater {
        model: view.popup.quests

        Panel {
            id: quest
            required property var modelData
            required property int index
            objectName: "QuestItem"
            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.buttonHeight, line.implicitHeight) + 2 * Theme.gapSmall
            color: quest.modelData.closed ? Theme.correctSoft : Theme.surface

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.gapSmall }
                spacing: Theme.radiusSmall

                Icon {
                    objectName: quest.modelData.closed ? "sp_Complete" : "sp_Open"
                    text: quest.modelData.closed ? "check_circle" : "flag"
                    color: quest.modelData.closed ? Theme.correct : Theme.primary
                }
                ColumnLayout {
                    id: line
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        objectName: "tmp_Title"
                        Layout.fillWidth: true
                        text: quest.modelData.title
                        size: Theme.textSmall
                    }
                    Label {
                        objectName: "CG_Reward"
                        visible: !quest.modelData.closed && quest.modelData.amount !== ""
                        text: (quest.modelData.rewardType === "Ruby" ? Theme.rubyEmoji : Theme.goldKeyEmoji) + " " + quest.modelData.amount
                        size: Theme.textSmall
                        strong: true
                    }
                }
                SecondaryButton {
                    objectName: "bt_Go"
                    visible: quest.modelData.go
                    text: Strings.get("quest_go")
                    onClicked: view.popup.OnClickGo(quest.index)
                }
            }
        }
    }
    buttons: PrimaryButton {
        objectName: "bt_Exit"
        text: Strings.get(3111)
        onClicked: view.popup.OnClickExitButton()
    }
}
