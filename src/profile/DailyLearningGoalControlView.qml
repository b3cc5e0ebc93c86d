import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

// A pill like the purses beside it: a clock, the gauge and today's minutes.
TapArea {
    id: view
    required property DailyLearningGoalControl control
    readonly property bool reached: control.progress >= 1

    objectName: "DailyGoalControl"
    implicitWidth: 300
    topInset: (height - 84) / 2
    bottomInset: topInset
    horizontalPadding: Theme.radiusSmall
    text: Strings.get("dailylearninggoal")
    background: Panel { radius: height / 2 }
    contentItem: RowLayout {
        spacing: Theme.keyDepth

        Icon {
            text: view.reached ? "check_circle" : "timer"
            size: Theme.textButton
            color: view.reached ? Theme.correct : Theme.primary
        }
        Gauge {
            objectName: "pb_DailyLearningGoal"
            Layout.fillWidth: true
            implicitWidth: Theme.gap
            implicitHeight: 22
            value: view.control.progress
            fill: view.reached ? Theme.correct : Theme.primary
        }
        RichLabel {
            objectName: "t_DailyLearningGoal"
            markup: Strings.format("{0:N0}<size=75%>m", view.control.minutes)
            wrapMode: Text.NoWrap
            size: Theme.textSmall
            strong: true
        }
    }
    onClicked: control.OnClickProgressBar()
}
