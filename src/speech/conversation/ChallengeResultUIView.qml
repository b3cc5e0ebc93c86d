pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Speech

FoldingPanel {
    id: view

    required property ChallengeResultUI control
    property string gradeCaption

    // Counts up at a hundred points a second.
    component Average: RowLayout {
        id: average
        property alias title: title.text
        property alias valueName: value.objectName
        property alias fill: gauge.fill
        property int points
        property bool counting
        property real progress: counting ? 1 : 0

        spacing: Theme.gapSmall

        Behavior on progress { NumberAnimation { duration: average.points * 10 } }

        FitLabel { id: title; Layout.preferredWidth: 230; size: Theme.textSmall }
        Gauge { id: gauge; Layout.fillWidth: true; value: average.progress * average.points / 100; animated: false }
        ScrambleLabel {
            id: value
            Layout.preferredWidth: 84
            horizontalAlignment: Text.AlignRight
            opacity: average.counting ? 1 : 0
            number: average.points
            progress: average.progress
            strong: true
        }
    }

    heading: Strings.get("challenge_total_score")

    Row {
        objectName: "go_Grades"
        spacing: Theme.gapSmall

        Repeater {
            model: view.control.grades

            ChallengeGradeUIControl {
                required property string modelData
                grade: modelData
            }
        }
    }
    Label { visible: text !== ""; text: view.gradeCaption; size: Theme.textSmall; color: Theme.muted }
    RowLayout {
        spacing: Theme.gap

        Label {
            objectName: "t_TotalGrade"
            Layout.preferredWidth: 170
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            text: view.control.totalGrade
            size: Theme.textHero
            strong: true
            color: text === "F" ? Theme.wrong : Theme.primary
        }
        ColumnLayout {
            spacing: Theme.gapSmall

            Average {
                title: Strings.get("user_score")
                valueName: "t_MyScore"
                points: view.control.totalScore
                counting: view.control.counting
                fill: Theme.correct
            }
            Average {
                title: Strings.get("quorlet_score")
                points: view.control.comparison
                counting: view.control.counting
                fill: Theme.sky
            }
        }
    }
    Item {
        objectName: "go_Level"
        Layout.fillWidth: true
        implicitHeight: experience.implicitHeight
        visible: view.control.levelShown

        UserExpGageView {
            id: experience
            width: parent.width
            control: view.control.gauge
            gainText: floating.running ? "" : view.control.gainedExp
        }
        FloatingGain {
            id: floating
            anchors.right: parent.right
            text: view.control.gainedExp
            onTextChanged: if (floating.text !== "") floating.play()
        }
    }
}
