import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

// After a game: in the contest the week's rank and new score with its tier, then the way home and another game.
Panel {
    id: view
    required property QuizQuizResultUI control

    objectName: "QuizQuizResultUI"
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radiusLarge

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        ColumnLayout {
            objectName: "go_InfoGroup"
            Layout.fillWidth: true
            visible: view.control.infoShown
            spacing: Theme.gapSmall

            Label { text: Strings.get("quizquiz_result_record"); strong: true; color: Theme.muted }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                TierBadge { objectName: "tiers"; grade: view.control.tierGrade }
                ColumnLayout {
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: Theme.gapSmall
                        Label { text: Strings.get("quizquiz_rank"); color: Theme.muted }
                        Label { objectName: "t_RankNum"; text: view.control.rank; strong: true; size: Theme.textTitle }
                        Item { Layout.fillWidth: true }
                        TextButton { objectName: "t_Tier"; text: view.control.tier; onClicked: view.control.OnClickTierInfo() }
                    }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Label { text: Strings.get("quizquiz_result_score"); color: Theme.muted }
                        Label { objectName: "t_Score"; text: view.control.score; strong: true }
                    }
                    Gauge { objectName: "sl_Score"; Layout.fillWidth: true; value: view.control.progress }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            SecondaryButton {
                objectName: "bt_Exit"
                Layout.fillWidth: true
                text: Strings.get("1031")
                onClicked: view.control.OnClickExit()
            }
            PrimaryButton {
                objectName: "bt_Retry"
                Layout.fillWidth: true
                visible: view.control.retryShown
                text: Strings.get("356")
                onClicked: view.control.OnClickRetry()
            }
        }
    }
}
