import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The bar from the learner's grade to the next, with what is left to reach it.
ColumnLayout {
    id: view
    required property ChallengeProgressControl control

    objectName: "challengeProgressControl"
    spacing: Theme.gapSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        ChallengeMedal { objectName: "sp_FromGrade"; grade: view.control.fromGrade; size: 64 }
        Gauge {
            objectName: "sp_Progress"
            Layout.fillWidth: true
            value: view.control.fill
            fill: Theme.gold
        }
        ChallengeMedal { objectName: "sp_ToGrade"; grade: view.control.toGrade; size: 64 }
    }
    Label {
        objectName: "t_Remaining"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.control.remaining
        size: Theme.textSmall
        color: Theme.muted
    }
}
