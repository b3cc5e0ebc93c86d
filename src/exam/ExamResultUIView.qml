import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Exam

// How the run ended, the grading, and pass or fail.
Rectangle {
    id: view
    required property ExamResultUI control
    required property Popup_Exam exam
    readonly property bool isBanner: control.step === ExamResultUI.Timeout || control.step === ExamResultUI.Submitted
                                     || control.step === ExamResultUI.Grading
    readonly property bool passed: control.step === ExamResultUI.Pass

    function rewind() {
        banner.x = -view.width
        textShift.x = -view.width
        bubble.scale = 0
        detailShift.x = view.width
    }

    objectName: "ExamResultUI"
    anchors.fill: parent
    visible: control.shown
    // The banners alone dim the paper; the result covers it, so that no strip of the answers shows between its parts.
    color: view.isBanner ? Theme.scrim : Theme.paper

    TouchShield {}

    readonly property int stepRun: control.stepRun
    onStepRunChanged: slideIn.restart()
    // It is made as the first step shows.
    Component.onCompleted: if (control.shown) slideIn.restart()
    SequentialAnimation {
        id: slideIn
        ScriptAction { script: view.rewind() }
        ParallelAnimation {
            NumberAnimation { target: banner; property: "x"; to: 0; duration: 500; easing.type: Easing.OutExpo }
            SequentialAnimation {
                PauseAnimation { duration: 500 }
                NumberAnimation { target: textShift; property: "x"; to: 0; duration: 500; easing.type: Easing.OutExpo }
            }
            SequentialAnimation {
                PauseAnimation { duration: 500 }
                NumberAnimation { target: bubble; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
            }
            SequentialAnimation {
                PauseAnimation { duration: 750 }
                NumberAnimation { target: detailShift; property: "x"; to: 0; duration: 500; easing.type: Easing.OutExpo }
            }
        }
    }

    Rectangle {
        id: banner
        objectName: view.control.step === ExamResultUI.Timeout ? "sp_Timeout"
                    : view.control.step === ExamResultUI.Submitted ? "sp_Submitted"
                    : view.control.step === ExamResultUI.Grading ? "sp_Grading" : "sp_Result"
        y: view.isBanner ? (view.height - height) / 2 : Theme.gap
        width: view.width
        height: view.isBanner ? 260 : 200
        color: view.control.step === ExamResultUI.Timeout ? Theme.wrong
               : view.control.step === ExamResultUI.Fail ? Theme.backdrop : Theme.primary

        Label {
            id: bannerText
            objectName: "t_Banner"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.margin)
            transform: Translate { id: textShift }
            horizontalAlignment: Text.AlignHCenter
            text: view.control.step === ExamResultUI.Timeout ? Strings.get("ui_text_timeout")
                  : view.control.step === ExamResultUI.Submitted ? Strings.get("ui_text_submitted")
                  : view.control.step === ExamResultUI.Grading ? Strings.get("ui_text_grading_desc")
                  : view.control.headline
            size: Theme.textLarge
            strong: true
            color: Theme.inverse
        }
    }

    Panel {
        id: resultBlock
        objectName: "go_ResultBlock"
        anchors { left: parent.left; right: parent.right; top: banner.bottom; margins: Theme.margin; topMargin: Theme.gap }
        visible: view.control.resultShown
        implicitHeight: content.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Avatar {
                    objectName: "userAvatar"
                    Layout.preferredHeight: 330
                    Layout.preferredWidth: 220
                    control: view.control.avatar

                    ParticleBurst {
                        objectName: view.passed ? "ps_Pass" : "ps_Fail"
                        readonly property bool shown: view.control.resultShown
                        onShownChanged: if (shown) play()
                        glyph: view.passed ? "star" : "water_drop"
                        colors: view.passed ? [Theme.gold, Theme.primary, Theme.correct] : [Theme.sky]
                        count: view.passed ? 16 : 6
                        reach: view.passed ? 260 : 120
                    }
                }
                Rectangle {
                    id: bubble
                    objectName: "sp_ResultBubble"
                    Layout.fillWidth: true
                    implicitHeight: bubbleText.implicitHeight + 2 * Theme.gap
                    radius: Theme.radius
                    color: view.passed ? Theme.correctSoft : Theme.lilacSoft
                    Label {
                        id: bubbleText
                        objectName: "t_ResultBubbleText"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                        text: view.control.bubble
                        size: Theme.textSmall
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap
                Label { objectName: "t_ResultScore"; text: Strings.get("exam_score_points", view.exam.score); size: Theme.textHero; strong: true; color: view.passed ? Theme.correct : Theme.wrong }
                Label { objectName: "t_ResultGrade"; text: view.exam.grade; size: Theme.textLarge; strong: true; color: Theme.primary }
            }
            Panel {
                objectName: "go_Record"
                Layout.fillWidth: true
                visible: view.control.recordShown
                implicitHeight: record.implicitHeight + 2 * Theme.gap
                color: Theme.goldSoft
                border.color: Theme.gold
                GridLayout {
                    id: record
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                    columns: 3
                    rowSpacing: 4
                    Label { objectName: "t_Record"; Layout.columnSpan: 3; text: view.control.recordTitle; size: Theme.textSmall; strong: true }
                    Label { Layout.fillWidth: true; text: Strings.get("ui_text_result_rank"); size: Theme.textTiny; color: Theme.muted }
                    Label { Layout.fillWidth: true; text: Strings.get("ui_text_result_score"); size: Theme.textTiny; color: Theme.muted }
                    Label { Layout.fillWidth: true; text: Strings.get("ui_text_result_totalscore"); size: Theme.textTiny; color: Theme.muted }
                    Label { objectName: "t_RankNum"; text: view.control.rank; size: Theme.textTitle; strong: true }
                    Label { objectName: "t_Score"; text: view.control.score; size: Theme.textTitle; strong: true }
                    Label { objectName: "t_TotalScore"; text: view.control.totalScore; size: Theme.textTitle; strong: true }
                }
            }
            // The button slides in from the right edge of the panel, not over it; the avatar's cap stands out above.
            Item {
                Layout.fillWidth: true
                visible: view.control.detailShown
                implicitHeight: detail.implicitHeight + Theme.gapSmall
                clip: true
                SecondaryButton {
                    id: detail
                    objectName: "bt_Detail"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    transform: Translate { id: detailShift }
                    glyph: "fact_check"
                    text: Strings.get("ui_text_result_btn_detail")
                    onClicked: view.control.OnClickDetail()
                }
            }
        }
    }

    RowLayout {
        objectName: "go_BottomButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        visible: view.control.bottomShown
        spacing: Theme.gap

        SecondaryButton {
            objectName: "bt_Quit"
            Layout.fillWidth: true
            text: Strings.get(1031)
            onClicked: view.control.OnClickQuit()
        }
        PrimaryButton {
            objectName: "bt_Retry"
            Layout.fillWidth: true
            visible: view.control.retryShown
            emoji: view.control.goldKeyShown ? Theme.goldKeyEmoji : ""
            text: view.control.goldKeyShown ? Strings.get("exam_retry_for_keys", view.control.retryGoldkeyCount)
                                            : Strings.get("ui_text_result_btn_retry")
            onClicked: view.control.OnClickRetry()
        }
    }
}
