pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

// The large board: the logo before the first round, the round's banner, the question with its clock, and the answer.
Item {
    id: view
    required property QuizQuizPlayUI control

    implicitHeight: 700
    height: implicitHeight

    Rectangle {
        id: screen
        objectName: "go_Screen"
        anchors { fill: parent; margins: Theme.gap }
        radius: Theme.radiusLarge
        color: "#101426"
        border { color: Theme.gold; width: 8 }

        Connections {
            target: view.control
            function onIntro() { intro.restart() }
        }
        NumberAnimation { id: intro; target: screen; property: "scale"; from: 0.6; to: 1; duration: 700; easing.type: Easing.OutBack }

        FitLabel {
            objectName: "go_Screen_Logo"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            horizontalAlignment: Text.AlignHCenter
            visible: view.control.screenLogo
            text: Strings.get("quizquiz_title")
            size: Theme.textHero
            strong: true
            color: Theme.gold
        }

        Column {
            objectName: "go_QuestionInfo"
            anchors.centerIn: parent
            visible: view.control.questionInfo
            spacing: Theme.gap

            Label {
                objectName: "t_Step"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.control.step
                size: Theme.textHero
                strong: true
                color: "white"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Repeater {
                    objectName: "StepControl"
                    model: view.control.roundCount
                    Rectangle {
                        id: dot
                        required property int index
                        width: 36; height: 36; radius: 18
                        color: dot.index <= view.control.round ? Theme.gold : "#3A3F5C"
                    }
                }
            }
            Rectangle {
                objectName: "go_Bonus"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.control.bonus
                width: bonusText.implicitWidth + 2 * Theme.gap
                height: 110
                radius: 55
                color: Theme.wrong

                Label {
                    id: bonusText
                    anchors.centerIn: parent
                    text: Strings.get("quizquiz_question_chance") + "  " + view.control.bonusMultiple
                    color: "white"
                    strong: true
                    size: Theme.textTitle
                }
                SequentialAnimation on scale {
                    running: view.control.bonus && view.control.questionInfo
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 1.08; duration: 300 }
                    NumberAnimation { from: 1.08; to: 1; duration: 300 }
                }
            }
        }

        ColumnLayout {
            objectName: "go_Question"
            anchors { fill: parent; margins: Theme.gap }
            visible: view.control.questionShown || view.control.correctShown
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                Label { text: view.control.step; color: Theme.gold; strong: true }
                Item { Layout.fillWidth: true }
                Rectangle {
                    objectName: "go_Timer"
                    visible: view.control.timerShown
                    implicitWidth: timer.implicitWidth + 2 * Theme.gap
                    implicitHeight: 90
                    radius: 45
                    color: view.control.countdown ? Theme.wrong : "#2A3050"

                    Label {
                        id: timer
                        objectName: "t_Timer"
                        anchors.centerIn: parent
                        text: view.control.timer
                        color: "white"
                        strong: true
                        size: Theme.textTitle
                    }
                    SequentialAnimation on scale {
                        running: view.control.countdown
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 1.15; duration: 250 }
                        NumberAnimation { from: 1.15; to: 1; duration: 750 }
                    }
                }
            }
            RichLabel {
                objectName: view.control.correctShown ? "t_CorrectSentece" : "t_Sentence"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumWidth: screen.width - 2 * Theme.gap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                markup: view.control.correctShown ? view.control.correctSentence : view.control.sentence
                color: "white"
                size: Theme.textLarge
                strong: true
            }
            Label {
                objectName: "t_Interpretation"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.control.interpretation
                color: "#B8BEDD"
            }
        }
    }
}
