pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Collection

ScrollColumn {
    id: view
    required property MyStudyPage page
    readonly property var recordTitles: ["myinfo_card_learned", "ui_text_review_card", "combocount",
        "lms_key_studytime", "lms_key_attendancecount", "ui_text_consecutive_attendance"]
    readonly property var recordNames: ["t_LearnedCardCount", "t_ReviewCardCount", "t_ComboCount",
        "t_LearningTimeCount", "t_AccumulateDaysCount", "t_ConsecutiveAttendanceCount"]
    readonly property var recordTitleNames: ["t_LearnedCardTitle", "t_ReviewCardTitle", "t_ComboTitle",
        "t_LearningTimeTitle", "t_AccumulateDaysTitle", "t_ConsecutiveAttendanceTitle"]
    readonly property var entryTitles: ["ui_text_1", "friendasking", "ui_text_2", "ui_text_3", "ui_text_4", "ui_text_5"]
    readonly property var entryNames: ["t_ReviewCount", "t_FriendsCount", "t_FavoriteCardPlayerCount",
        "t_FavoriteCardStudyCount", "t_ForgottenCount", "t_TobeForgottenCount"]

    objectName: "MyStudyPage"
    spacing: Theme.gap

    BusySign { Layout.alignment: Qt.AlignHCenter; visible: !view.page.isInit }

    Panel {
        objectName: "myStudyDailyGoalGroup"
        Layout.fillWidth: true
        visible: view.page.isInit
        implicitHeight: goal.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: goal
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label { objectName: "t_DailyGoalCardTitle"; text: Strings.get("ui_text_daily_study_card"); size: Theme.textSmall; color: Theme.muted }
                    FitLabel { objectName: "t_DailyGoalCardCount"; Layout.fillWidth: true; text: view.page.goal.goalText; size: Theme.textTitle; strong: true }
                }
                Label { objectName: "t_DailyGoalCardCountProgress"; text: view.page.goal.progressText; size: Theme.textTitle; strong: true; color: Theme.primary }
            }
            SecondaryButton {
                objectName: "bt_SetDailyCardCount"
                Layout.fillWidth: true
                glyph: "tune"
                text: Strings.get("ui_text_set_daily_card")
                onClicked: view.page.goal.OnClickSetDailyCardCount()
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: Theme.stroke; color: Theme.line }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label { objectName: "t_CurrentCourseProgressTitle"; text: Strings.get("ui_text_current_course_progress"); size: Theme.textSmall; color: Theme.muted }
                    FitLabel { objectName: "t_CurrentCourseName"; Layout.fillWidth: true; text: view.page.goal.courseName; strong: true }
                }
                RichLabel { objectName: "t_CurrentCourseProgress"; markup: view.page.goal.courseProgress; wrapMode: Text.NoWrap; size: Theme.textLarge; strong: true; color: Theme.correct }
            }
        }
    }
    Panel {
        objectName: "myStudyRecordGroup"
        Layout.fillWidth: true
        visible: view.page.isInit
        implicitHeight: record.implicitHeight + 2 * Theme.gap

        GridLayout {
            id: record
            anchors { fill: parent; margins: Theme.gap }
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gapSmall

            Repeater {
                model: 6

                TapArea {
                    id: figure
                    required property int index
                    readonly property bool isAttendance: index >= 4
                    objectName: isAttendance ? "bt_Attendance_" + index : "record_" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: Theme.touch + Theme.gap
                    enabled: isAttendance
                    Accessible.name: Strings.get(view.recordTitles[index])
                    onClicked: view.page.record.OnClickAttendance()
                    background: Rectangle {
                        radius: Theme.radius
                        color: figure.isAttendance ? (figure.down ? Theme.primarySoft : Theme.skySoft) : "transparent"
                    }
                    contentItem: ColumnLayout {
                        spacing: 0

                        FitLabel {
                            objectName: view.recordNames[figure.index]
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: view.page.record.values[figure.index] ?? ""
                            size: Theme.textTitle
                            strong: true
                        }
                        Label {
                            objectName: view.recordTitleNames[figure.index]
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: Strings.get(view.recordTitles[figure.index])
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: view.page.isInit
        spacing: Theme.gapSmall

        SecondaryButton {
            objectName: "bt_WeeklyReport"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            glyph: "insights"
            size: Theme.textSmall
            text: Strings.get("ui_text_weekly_report")
            onClicked: view.page.record.OnClickWeeklyReport()
        }
        SecondaryButton {
            objectName: "bt_LearningAnalysis"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            glyph: "radar"
            size: Theme.textSmall
            text: Strings.get("ui_text_learning_analysis")
            onClicked: view.page.record.OnClickLearningAnalysis()
        }
    }
    SecondaryButton {
        objectName: "bt_Challenge"
        Layout.fillWidth: true
        visible: view.page.isInit && view.page.joinedChallenge
        glyph: "emoji_events"
        size: Theme.textSmall
        text: Strings.get("ui_text_challenge")
        onClicked: view.page.OnClickChallenge()
    }
    Repeater {
        model: view.page.isInit ? 6 : 0

        TapArea {
            id: entry
            required property int index
            readonly property bool opens: index === 1
            objectName: ["go_Review", "go_Friends", "go_FavoriteCardPlayer", "go_FavoriteCardStudy", "go_Forgotten",
                "go_TobeForgotten"][index]
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            horizontalPadding: Theme.radius
            enabled: opens
            Accessible.name: Strings.get(view.entryTitles[index])
            onClicked: view.page.OnClickFriends()
            background: Panel { color: entry.down ? Theme.primarySoft : Theme.surface; border.color: Theme.line }
            contentItem: RowLayout {
                spacing: Theme.radiusSmall

                Label { Layout.fillWidth: true; text: Strings.get(view.entryTitles[entry.index]); strong: true }
                Label {
                    objectName: view.entryNames[entry.index]
                    text: view.page.counts[entry.index] ?? ""
                    strong: true
                    color: Theme.primary
                }
                Icon { visible: entry.opens; text: "chevron_right"; color: Theme.muted }
            }
        }
    }
}
