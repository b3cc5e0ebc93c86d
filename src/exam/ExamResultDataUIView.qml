import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Exam

// The score sheet above the marked paper.
Panel {
    id: view
    required property ExamResultDataUI control
    property real averageShown: 0
    property real userShown: 0

    objectName: "ExamResultDataUI"
    Layout.fillWidth: true
    visible: control.shown
    implicitHeight: visible ? grid.implicitHeight + 2 * Theme.gap : 0
    color: Theme.surface

    readonly property int run: control.run
    onRunChanged: if (control.shown) bars.restart(); else bars.stop()
    // It is made as it first shows.
    Component.onCompleted: if (control.shown) bars.restart()
    ParallelAnimation {
        id: bars
        NumberAnimation { target: view; property: "averageShown"; from: 0; to: view.control.average; duration: 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: view; property: "userShown"; from: 0; to: view.control.userScore; duration: 1000; easing.type: Easing.OutQuad }
    }

    GridLayout {
        id: grid
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Label { text: Strings.get("exam_course"); size: Theme.textSmall; color: Theme.muted }
        Label { objectName: "t_Course"; Layout.fillWidth: true; Layout.columnSpan: 2; text: view.control.course; size: Theme.textSmall; strong: true }
        // A paper over a list of cards, without a range, has no row for it, as on the start screen.
        Label { objectName: "t_RangeTitle"; visible: view.control.range !== ""; text: Strings.get("ui_text_range"); size: Theme.textSmall; color: Theme.muted; font.underline: view.control.rangeUnderlineShown }
        Label { objectName: "t_Range"; Layout.fillWidth: true; Layout.columnSpan: 2; visible: text !== ""; text: view.control.range; size: Theme.textSmall; strong: true }
        Label { text: Strings.get("ui_text_time"); size: Theme.textSmall; color: Theme.muted }
        Label { objectName: "t_Time"; Layout.fillWidth: true; Layout.columnSpan: 2; text: view.control.time; size: Theme.textSmall; strong: true }
        Label { text: Strings.get("ui_text_score"); size: Theme.textSmall; color: Theme.muted }
        Label { objectName: "t_Correct"; Layout.fillWidth: true; Layout.columnSpan: 2; text: view.control.correct; size: Theme.textSmall; strong: true }
        Label { text: Strings.get("ui_text_result"); size: Theme.textSmall; color: Theme.muted }
        Label { objectName: "t_Result"; text: view.control.result; size: Theme.textLarge; strong: true; color: Theme.primary }
        Label { objectName: "t_Score"; Layout.fillWidth: true; text: view.control.score; size: Theme.textSmall }
        Label { text: Strings.get("ui_text_course_averg"); size: Theme.textTiny; color: Theme.muted }
        Gauge { objectName: "sd_AvergScore"; Layout.fillWidth: true; value: view.averageShown; animated: false; fill: Theme.sky }
        Label { objectName: "t_AvergScore"; text: Math.round(view.averageShown * 100); size: Theme.textTiny }
        Label { text: Strings.get("user_score"); size: Theme.textTiny; color: Theme.muted }
        Gauge { objectName: "sd_UserScore"; Layout.fillWidth: true; value: view.userShown; animated: false; fill: Theme.correct }
        Label { objectName: "t_UserScore"; text: Math.round(view.userShown * 100); size: Theme.textTiny }
    }
}
