pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Games

Rectangle {
    id: view

    required property OXQuizScene scene
    readonly property OXQuizManager manager: scene.manager
    readonly property OXQuizUI quiz: manager.ui

    anchors.fill: parent
    color: Theme.paper

    Item {
        id: play
        anchors.fill: parent
        enabled: view.manager.touchable && !view.manager.result.shown

        OXQuizTopUIView {
            id: top
            width: parent.width
            control: view.manager.top
            visible: !view.manager.isTestMode
        }

        Panel {
            id: cardPanel
            objectName: "cardTR"
            x: Theme.margin
            y: top.height + Theme.gap
            width: Theme.contentWidth
            height: 560
            visible: !view.manager.isTestMode
            opacity: view.quiz.questionShown ? 1 : 0.25
            scale: view.quiz.questionShown ? 1 : 0.94

            Behavior on opacity { NumberAnimation { duration: 200 } }
            Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }

            CardUIControlView {
                objectName: "Card"
                anchors { fill: parent; margins: Theme.gap }
                control: view.quiz.card
            }
        }

        Column {
            id: statement
            objectName: "texts"
            anchors { top: cardPanel.bottom; topMargin: Theme.gap }
            x: Theme.margin
            width: Theme.contentWidth
            spacing: Theme.gap
            visible: !view.manager.isTestMode
            opacity: view.quiz.questionShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: view.quiz.questionShown ? 200 : 1000 } }

            Flow {
                width: parent.width
                spacing: Theme.gapSmall

                Repeater {
                    model: view.quiz.answers

                    Rectangle {
                        required property string modelData
                        required property int index

                        objectName: "tmp_Answer" + index
                        width: Math.min(answer.implicitWidth + 2 * Theme.gap, statement.width)
                        height: answer.implicitHeight + Theme.gap
                        radius: Theme.radiusSmall
                        color: Theme.surface
                        border { color: Theme.line; width: Theme.stroke }

                        Label {
                            id: answer
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, statement.width - 2 * Theme.gap)
                            wrapMode: Text.Wrap
                            text: parent.modelData
                            size: Theme.textTitle
                            strong: true
                        }
                    }
                }
            }
            Label {
                objectName: "tmp_Interpretation"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.quiz.interpretation
                color: Theme.muted
            }
        }

        Row {
            id: oxButtons
            objectName: "oxButtons"
            anchors { bottom: parent.bottom; bottomMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
            spacing: 120
            visible: !view.manager.isTestMode && view.quiz.questionShown

            OXButton { id: buttonO; objectName: "bt_O"; mark: "O"; face: Theme.correct; label: Strings.get("ox_true"); onClicked: view.quiz.OnClickO() }
            OXButton { id: buttonX; objectName: "bt_X"; mark: "X"; face: Theme.wrong; label: Strings.get("ox_false"); onClicked: view.quiz.OnClickX() }
        }

        OXRing { id: leftRing; target: buttonO }
        OXRing { id: rightRing; target: buttonX }

        OXMark { id: correctMark; objectName: "correctEffect"; mark: "O"; color: Theme.correct; anchors.centerIn: cardPanel }
        OXMark { id: wrongMark; objectName: "inCorrectEffect"; mark: "X"; color: Theme.wrong; anchors.centerIn: cardPanel }

        Label {
            id: floatingScore
            objectName: "tmp_ScoreEffect"
            property bool isRight
            anchors.horizontalCenter: cardPanel.horizontalCenter
            y: cardPanel.y + 120
            visible: false
            size: Theme.textLarge
            strong: true
            color: isRight ? Theme.gold : Theme.wrong

            SequentialAnimation {
                id: floatUp
                PropertyAction { target: floatingScore; property: "visible"; value: true }
                PropertyAction { target: floatingScore; property: "opacity"; value: 1 }
                PropertyAction { target: floatingScore; property: "scale"; value: 1 }
                PropertyAction { target: floatingScore; property: "y"; value: cardPanel.y + 260 }
                ParallelAnimation {
                    NumberAnimation { target: floatingScore; property: "scale"; to: 2; duration: 500; easing.type: Easing.OutExpo }
                    NumberAnimation { target: floatingScore; property: "y"; to: cardPanel.y + 110; duration: 1500; easing.type: Easing.OutExpo }
                    SequentialAnimation {
                        PauseAnimation { duration: 500 }
                        NumberAnimation { target: floatingScore; property: "opacity"; to: 0; duration: 1000 }
                    }
                }
                PropertyAction { target: floatingScore; property: "visible"; value: false }
            }
        }

        Rectangle {
            id: comboBadge
            objectName: "comboEffect"
            property int count
            anchors { horizontalCenter: cardPanel.horizontalCenter; top: cardPanel.top; topMargin: -Theme.gapSmall }
            width: comboText.implicitWidth + 2 * Theme.gap
            height: comboText.implicitHeight + Theme.gapSmall
            radius: height / 2
            color: Theme.ink
            visible: false

            Label { id: comboText; objectName: "tmp_Combo"; anchors.centerIn: parent; text: Strings.get("ox_combo", comboBadge.count); color: Theme.gold; strong: true }

            SequentialAnimation {
                id: comboPop
                PropertyAction { target: comboBadge; property: "visible"; value: true }
                PropertyAction { target: comboBadge; property: "scale"; value: 0 }
                PropertyAction { target: comboBadge; property: "opacity"; value: 0.75 }
                ParallelAnimation {
                    NumberAnimation { target: comboBadge; property: "scale"; to: 1.25; duration: 2000; easing.type: Easing.OutExpo }
                    NumberAnimation { target: comboBadge; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.InSine }
                }
                PropertyAction { target: comboBadge; property: "visible"; value: false }
            }
        }

        Rectangle {
            id: timeOver
            objectName: "timerOver"
            anchors.centerIn: parent
            width: parent.width
            height: 220
            visible: false
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { id: sweep; position: 0.5; color: Theme.primary }
                GradientStop { position: 1; color: "transparent" }
            }

            Label { anchors.centerIn: parent; text: Strings.get("ox_time_over"); size: Theme.textLarge; strong: true; color: Theme.inverse }

            SequentialAnimation {
                id: timeOverSweep
                PropertyAction { target: timeOver; property: "visible"; value: true }
                PropertyAction { target: sweep; property: "position"; value: 1 }
                NumberAnimation { target: sweep; property: "position"; to: 0.5; duration: 1500; easing.type: Easing.OutCubic }
                PauseAnimation { duration: 500 }
                PropertyAction { target: timeOver; property: "visible"; value: false }
            }
        }
    }

    Connections {
        target: view.quiz
        function onCorrect() { correctMark.play() }
        function onIncorrect() { wrongMark.play() }
        function onScored(text: string, isRight: bool) { floatingScore.text = text; floatingScore.isRight = isRight; floatUp.restart() }
        function onCombo(count: int) { comboBadge.count = count; comboPop.restart() }
        function onTimeOver() { timeOverSweep.restart() }
        function onRing(isLeft: bool) { (isLeft ? leftRing : rightRing).play() }
    }

    Column {
        objectName: "noCards"
        anchors.centerIn: parent
        width: Theme.contentWidth
        spacing: 2 * Theme.gap
        visible: view.manager.isTestMode

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; text: "🃏"; size: 200 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.get("quiz_unit_too_few_cards")
        }
        PrimaryButton {
            objectName: "bt_Leave"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.get("1031")
            onClicked: view.manager.OnClickLeave()
        }
    }

    Repeater {
        model: view.manager.result.shown ? 1 : 0

        OXQuizResultUIView {
            width: view.width
            height: view.height
            control: view.manager.result
            enabled: view.manager.touchable
        }
    }
}
