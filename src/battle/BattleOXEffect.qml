import QtQuick
import Lumora.Ui

// The mark of an answer with the points and the combo bonus that it earned.
Item {
    id: view

    function play(correct: bool, points: int, combo: int) {
        mark.text = correct ? "⭕" : "❌"
        score.text = correct ? "+" + points : ""
        comboScore.text = correct && combo > 0 ? Strings.get("battle_combo_bonus", combo) : ""
        motion.restart()
    }

    width: 600
    height: 400
    visible: false

    Emoji {
        id: mark
        objectName: "sp_OX"
        anchors.centerIn: parent
        size: 220
    }
    Label {
        id: score
        objectName: "t_Score"
        anchors { horizontalCenter: parent.horizontalCenter; top: mark.bottom }
        size: Theme.textHero
        strong: true
        color: Theme.gold
        style: Text.Outline
        styleColor: Theme.ink
    }
    Label {
        id: comboScore
        objectName: "t_ComboScore"
        anchors { horizontalCenter: parent.horizontalCenter; top: score.bottom }
        size: Theme.textTitle
        strong: true
        color: "white"
        style: Text.Outline
        styleColor: Theme.ink
    }

    SequentialAnimation {
        id: motion
        PropertyAction { target: view; property: "visible"; value: true }
        PropertyAction { target: view; property: "opacity"; value: 1 }
        ParallelAnimation {
            NumberAnimation { target: mark; property: "scale"; from: 2; to: 1; duration: 500; easing.type: Easing.OutElastic }
            NumberAnimation { target: score; property: "scale"; from: 1; to: 1.5; duration: 500; easing.type: Easing.OutExpo }
        }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: view; property: "opacity"; to: 0; duration: 1000 }
        PropertyAction { target: view; property: "visible"; value: false }
    }
}
