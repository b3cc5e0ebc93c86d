import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Exam

// The cover of the paper: what is tested and the time it allows.
Rectangle {
    id: view
    required property ExamStartUI control

    objectName: "ExamStartUI"
    visible: control.shown
    color: Theme.paper

    TouchShield {}

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        Label { objectName: "t_Zqm"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: view.control.subtitle; color: Theme.muted }
        Emoji { Layout.alignment: Qt.AlignHCenter; text: "📝"; size: 180 }
        Panel {
            Layout.fillWidth: true
            implicitHeight: facts.implicitHeight + 2 * Theme.gap

            GridLayout {
                id: facts
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gapSmall

                Label { text: Strings.get("exam_language"); size: Theme.textSmall; color: Theme.muted }
                Label { objectName: "t_AppType"; Layout.fillWidth: true; text: view.control.appType; size: Theme.textSmall; strong: true }
                Label { text: Strings.get("exam_course"); size: Theme.textSmall; color: Theme.muted }
                Label { objectName: "t_Course"; Layout.fillWidth: true; text: view.control.course; size: Theme.textSmall; strong: true }
                Label { visible: view.control.range !== ""; text: Strings.get("ui_text_range"); size: Theme.textSmall; color: Theme.muted }
                Label { objectName: "t_Range"; Layout.fillWidth: true; visible: text !== ""; text: view.control.range; size: Theme.textSmall; strong: true }
            }
        }
        Label { objectName: "t_Desc"; Layout.fillWidth: true; text: view.control.desc; size: Theme.textSmall }
        Panel {
            objectName: "go_WeeklyScore"
            Layout.fillWidth: true
            visible: view.control.weeklyShown
            implicitHeight: Theme.touch
            color: Theme.goldSoft
            border.color: Theme.gold
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                Label { objectName: "t_WeeklyTitle"; Layout.fillWidth: true; text: Strings.get("lms_key_weeklybestscore"); size: Theme.textSmall }
                Label { objectName: "t_WeeklyScore"; text: view.control.weeklyScore; size: Theme.textTitle; strong: true }
            }
        }
        Panel {
            Layout.fillWidth: true
            implicitHeight: warning.implicitHeight + 2 * Theme.gap
            color: Theme.wrongSoft
            border.color: Theme.wrong
            RowLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall
                Icon { text: "timer"; color: Theme.wrong; size: Theme.iconSize }
                Label { id: warning; objectName: "t_Warning"; Layout.fillWidth: true; text: view.control.warning; size: Theme.textSmall; strong: true }
            }
        }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        SecondaryButton {
            objectName: "bt_Close"
            visible: view.control.closeShown
            text: Strings.get("common_close")
            onClicked: view.control.OnClickClose()
        }
        PrimaryButton {
            objectName: "bt_Start"
            Layout.fillWidth: true
            text: Strings.get("ui_text_qelt_btn_2")
            onClicked: view.control.OnClickStart()
        }
    }
}
