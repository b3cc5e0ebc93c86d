import QtQuick
import Lumora.Ui

// The mark of an answer with the points and the combo bonus that it earned. The mark pops in and fades over two
// seconds; the points and the bonus rise and fade beside it. A second answer restarts all three.
Item {
    id: view

    function play(correct: bool, points: int, combo: int) {
        mark.text = correct ? "⭕" : "❌"
        score.text = correct ? "+" + points : ""
        comboScore.text = correct && combo > 0 ? Strings.get("battle_combo_bonus", combo) : ""
        markMotion.restart()
        if (score.text !== "")
            scoreMotion.restart()
        else
            scoreMotion.stop()
        if (comboScore.text !== "")
            comboMotion.restart()
        else
            comboMotion.stop()
    }

    width: 600
    height: 400
    visible: markMotion.running || scoreMotion.running

    Emoji {
        id: mark
        objectName: "sp_OX"
        anchors.centerIn: parent
        size: 220
        opacity: 0
    }
    Label {
        id: score
        objectName: "t_Score"
        anchors.horizontalCenter: parent.horizontalCenter
        y: mark.y + mark.height
        size: Theme.textHero
        strong: true
        color: Theme.gold
        style: Text.Outline
        styleColor: Theme.ink
        opacity: 0
        transform: Translate { id: scoreRise }
    }
    Label {
        id: comboScore
        objectName: "t_ComboScore"
        anchors.horizontalCenter: parent.horizontalCenter
        y: score.y + score.height
        size: Theme.textTitle
        strong: true
        color: "white"
        style: Text.Outline
        styleColor: Theme.ink
        opacity: 0
        transform: Translate { id: comboRise }
    }

    SequentialAnimation {
        id: markMotion
        ParallelAnimation {
            NumberAnimation { target: mark; property: "scale"; from: 2; to: 1; duration: 500; easing.type: Easing.OutElastic }
            NumberAnimation { target: mark; property: "opacity"; from: 0; to: 0.75; duration: 250 }
        }
        NumberAnimation { target: mark; property: "opacity"; to: 0; duration: 1500 }
    }
    ParallelAnimation {
        id: scoreMotion
        PropertyAction { target: score; property: "opacity"; value: 1 }
        NumberAnimation { target: score; property: "scale"; from: 1; to: 1.5; duration: 500; easing.type: Easing.OutExpo }
        NumberAnimation { target: scoreRise; property: "y"; from: 0; to: -100; duration: 1500; easing.type: Easing.OutExpo }
        SequentialAnimation {
            PauseAnimation { duration: 500 }
            NumberAnimation { target: score; property: "opacity"; to: 0; duration: 1500 }
        }
    }
    ParallelAnimation {
        id: comboMotion
        PropertyAction { target: comboScore; property: "opacity"; value: 1 }
        NumberAnimation { target: comboRise; property: "y"; from: 0; to: -100; duration: 1500; easing.type: Easing.OutExpo }
        SequentialAnimation {
            PauseAnimation { duration: 500 }
            NumberAnimation { target: comboScore; property: "opacity"; to: 0; duration: 1500 }
        }
    }
}
