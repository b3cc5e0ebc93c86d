import QtQuick
import Lumora.Ui
import Lumora.Home

FeedRoom {
    id: view

    required property QuestFeed feed

    base: feed
    wall: "#F6EAD7"
    floor: "#D2B48C"
    furniture: "QuestRoom"
    title: Strings.get(feed.sevenDaysPlan ? "ui_text_7plan_title" : "home_quest")
    note: Strings.get(feed.sevenDaysPlan ? "home_plan_note" : "home_quest_note")

    RoomButton {
        objectName: "go_7Plan"
        visible: view.feed.sevenDaysPlan
        face: Theme.gold
        text: Strings.get("ui_text_7plan_title")
        onClicked: view.feed.OnClick7Plan()
    }
    Item {
        objectName: "go_Quest"
        visible: !view.feed.sevenDaysPlan

        TapArea {
            objectName: "bt_QuestDetail"
            x: 400
            y: 24
            width: 400
            height: 250
            text: view.feed.title
            background: Panel { radius: Theme.radiusSmall }
            onClicked: view.feed.OnClickQuest()

            Label {
                objectName: "tmp_QuestTitle"
                x: Theme.radiusSmall
                y: Theme.gapSmall
                width: parent.width - 2 * x
                text: view.feed.title
                size: Theme.textSmall
                strong: true
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Gauge {
                id: gauge

                objectName: "sd_QuestProgress"
                x: Theme.radiusSmall
                y: 136
                width: parent.width - 2 * x
                value: view.feed.target > 0 ? view.feed.progress / view.feed.target : 0
                fill: ColorManager.Color(value >= 1 ? "Col_Orange" : "Col_Yellow")
            }
            Label {
                objectName: "tmp_QuestProgress"
                anchors { left: gauge.left; verticalCenter: reward.verticalCenter }
                text: Strings.format("{0} / {1}", view.feed.progress, view.feed.target)
                size: Theme.textSmall
            }
            Row {
                id: reward

                anchors { right: gauge.right; top: gauge.bottom; topMargin: Theme.keyDepth }
                spacing: Theme.keyDepth
                opacity: view.feed.rewardTaken ? 0.5 : 1

                Behavior on opacity {
                    SequentialAnimation {
                        PauseAnimation { duration: view.feed.rewardTaken ? 1000 : 0 }
                        NumberAnimation { duration: 250 }
                    }
                }

                Emoji {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Theme.rewardEmoji[view.feed.rewardType] ?? ""
                    size: Theme.textBody
                    scale: 1 + punch.offset
                }
                RichLabel {
                    objectName: "tmp_Amount"
                    markup: view.feed.rewardAmount
                    wrapMode: Text.NoWrap
                    strong: true
                }
            }
        }
        // Takes the reward, or moves on to where the quest is done.
        RoomButton {
            objectName: view.feed.moveShown ? "bt_Move" : "bt_CompleteQuest"
            enabled: view.feed.moveShown || (view.feed.complete && !view.feed.rewardTaken)
            face: view.feed.moveShown ? Theme.surface : Theme.gold
            text: Strings.get(view.feed.moveShown ? "btn_text_move" : "complete_quest")
            onClicked: {
                if (view.feed.moveShown)
                    view.feed.OnClickMove()
                else
                    view.feed.OnClickGet()
            }
        }
    }

    Punch {
        id: punch

        strength: 1.25
        vibrato: 3
        duration: 300
    }
    Connections {
        target: view.feed

        function onRewardCollected() { punch.restart() }
    }
}
