pragma ComponentBehavior: Bound

import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Lesson

// The top of the result: the badges, the score and the combo, and the bonuses that float up from the score.
Item {
    id: banner

    required property UIResult screen
    property real counted

    component Figure: Column {
        id: figure
        property alias caption: name.text
        property alias valueName: digits.objectName
        property alias color: digits.color
        property alias progress: digits.progress
        property int value

        width: 400
        spacing: -Theme.gapSmall

        ScrambleLabel {
            id: digits
            anchors.horizontalCenter: parent.horizontalCenter
            number: Strings.format("{0:N0}", figure.value)
            size: Theme.textHero
            strong: true
            color: Theme.inverse
        }
        Label {
            id: name
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.textSmall
            color: Theme.inverse
        }
    }

    implicitHeight: 610

    Rectangle {
        anchors { fill: parent; topMargin: -radius }
        radius: 80
        color: Theme.primary
    }
    IconButton {
        objectName: "bt_Close"
        x: Theme.gap - 8
        anchors.verticalCenter: title.verticalCenter
        visible: banner.screen.manager.header.closeShown
        glyph: "close"
        color: Theme.inverse
        text: Strings.get("common_close")
        onClicked: banner.screen.manager.OnClickClose()
    }
    FitLabel {
        id: title
        objectName: "tmp_Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: 720
        visible: !banner.screen.recommendation.shown
        horizontalAlignment: Text.AlignHCenter
        text: banner.screen.manager.header.title
        strong: true
        color: Theme.inverse
    }
    BadgeControlView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        badgeSize: 150
        control: banner.screen.badges
    }
    Row {
        id: figures
        anchors.horizontalCenter: parent.horizontalCenter
        y: 264

        Figure {
            caption: Strings.get("result_score")
            valueName: "tmp_AnswerPoint"
            value: banner.screen.summary.score
            progress: banner.counted
        }
        Figure {
            caption: Strings.get("learning_combo")
            valueName: "tmp_Combo"
            value: banner.screen.summary.combo
            progress: banner.counted
            color: Theme.gold
        }
    }

    // A message lasts two seconds and one follows every half, so each has a line of its own.
    Repeater {
        model: 4

        HudMessageControl {
            id: message
            required property int index

            x: figures.x + 200 - width / 2
            y: figures.y - 60 + index * 72
            wrapMode: Text.NoWrap
            size: Theme.textSmall
            color: Theme.ink

            Rectangle {
                anchors { fill: parent; margins: -6; leftMargin: -Theme.gap; rightMargin: -Theme.gap }
                z: -1
                radius: height / 2
                color: Theme.goldSoft
            }
            Connections {
                target: banner.screen
                function onBonusWon(text: string, position: int) {
                    if (position % 4 === message.index)
                        message.play(text, "SE_36_ ItemlMoving")
                }
            }
        }
    }

    NumberAnimation { id: counting; target: banner; property: "counted"; from: 0; to: 1; duration: 1500 }
    Connections {
        target: banner.screen
        function onDirectionStarted() { counting.restart() }
    }
}
