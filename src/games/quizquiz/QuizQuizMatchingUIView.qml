pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Avatar
import Lumora.Games

// The stage where the participants arrive: each drops in with its nickname and, in the contest, its weekly score and
// tier.
Item {
    id: view
    required property QuizQuizMatchingUI control

    objectName: "QuizQuizMatchingUI"

    Label {
        objectName: "t_SearchMessage"
        anchors { top: parent.top; topMargin: 220; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: view.control.searching
        text: view.control.searchMessage
        color: "white"
        size: Theme.textTitle
        strong: true

        SequentialAnimation on opacity {
            running: view.visible && view.control.searching
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.4; duration: 600 }
            NumberAnimation { from: 0.4; to: 1; duration: 600 }
        }
    }

    Label {
        objectName: "t_ChallengerNickname"
        anchors { top: parent.top; topMargin: 360; horizontalCenter: parent.horizontalCenter }
        visible: text !== ""
        text: view.control.challengerNickname
        color: Theme.gold
        size: Theme.textLarge
        strong: true
    }

    Row {
        anchors { bottom: parent.bottom; bottomMargin: 420; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Repeater {
            model: view.control.slots

            Item {
                id: slot
                required property var modelData
                required property int index

                objectName: "users" + index
                width: 300
                height: 760

                // The spotlight on a filled place.
                Rectangle {
                    objectName: "glows"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: floor.top; bottomMargin: -20 }
                    width: 280
                    height: 560
                    radius: 140
                    color: "#40FFF2A8"
                }
                Rectangle {
                    id: floor
                    anchors { bottom: parent.bottom; bottomMargin: 170; horizontalCenter: parent.horizontalCenter }
                    width: 280
                    height: 50
                    radius: 25
                    color: "#5E4FA8"
                }
                Avatar {
                    id: figure
                    objectName: "avatar"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: floor.verticalCenter }
                    height: slot.modelData.isBot ? 300 : 420
                    avatarIndex: slot.modelData.isBot ? 2001 + (slot.index % 12) : slot.modelData.costume
                    items: slot.modelData.items
                    mirrored: true
                    trigger: "Landing"

                    transform: Translate { id: drop; y: slot.modelData.drops ? -700 : 0 }
                    Component.onCompleted: if (slot.modelData.drops) landing.start()

                    ParallelAnimation {
                        id: landing
                        NumberAnimation { target: drop; property: "y"; from: -700; to: 0; duration: 1000; easing.type: Easing.InExpo }
                        NumberAnimation { target: figure; property: "scale"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutElastic }
                    }
                }
                Column {
                    anchors { top: floor.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                    spacing: 4

                    FitLabel {
                        objectName: "nickname"
                        width: 300
                        horizontalAlignment: Text.AlignHCenter
                        text: slot.modelData.nickname
                        color: "white"
                        strong: true
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gapSmall
                        visible: slot.modelData.grade >= 0

                        TierBadge { width: 56; height: 56; grade: slot.modelData.grade }
                        Label {
                            objectName: "score"
                            anchors.verticalCenter: parent.verticalCenter
                            text: slot.modelData.weeklyScore
                            color: Theme.gold
                            strong: true
                        }
                    }
                }
            }
        }
    }
}
