pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Exam

// The exam's paper: its head, the numbered questions and the score sheet, with the clock and the submit button
// below; the cover before the run and the result after it lie over the paper.
PageFrame {
    id: view
    required property Popup_Exam popup

    title: view.popup.start.title

    Connections {
        target: view.popup
        function onScrollToTop() { paper.contentY = 0 }
    }

    ScrollColumn {
        id: paper
        objectName: "sv_Exam"
        anchors { fill: parent; bottomMargin: Theme.buttonHeight + 2 * Theme.margin }
        // Under the cover it is made but not drawn: no one sees its questions' text and shapes there, nor the head's
        // portrait.
        visible: view.popup.paperShown && !view.popup.start.shown
        spacing: Theme.gap

        // The paper's head and its questions are made under the cover over the frames after the exam opens; the score
        // sheet once it first shows. Their files are read only then, and what is made is kept.
        Optional {
            shown: view.popup.headBuilt
            kept: true
            source: "ExamTopUIView.qml"
            properties: ({ control: view.popup.topBar })
        }
        Optional {
            shown: view.popup.resultData.shown
            kept: true
            source: "ExamResultDataUIView.qml"
            properties: ({ control: view.popup.resultData })
        }
        Repeater {
            model: view.popup.headBuilt ? view.popup.questions : []
            delegate: Optional {
                required property ExamQuestionUI modelData
                required property int index
                shown: index < view.popup.builtQuestions
                kept: true
                source: "ExamQuestionView.qml"
                properties: ({ question: modelData })
            }
        }
    }

    // Under the cover too, until the paper's head stands.
    Optional {
        shown: view.popup.headBuilt
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: Theme.buttonHeight
            // The result's own buttons take its place; it would show through the gap between them.
            visible: !(view.popup.result.shown && view.popup.result.bottomShown)

            RowLayout {
                objectName: "go_BottomPlayButton"
                anchors.fill: parent
                visible: view.popup.playBarShown
                spacing: Theme.gap

                Badge {
                    id: timerBadge
                    objectName: "t_Timer"
                    Layout.preferredWidth: 280
                    Layout.preferredHeight: Theme.touch
                    text: view.popup.timer
                    size: Theme.textTitle
                    color: view.popup.littleTime ? Theme.wrongSoft : Theme.blank
                    textColor: view.popup.littleTime ? Theme.wrong : Theme.ink
                    Accessible.name: text

                    SequentialAnimation on scale {
                        running: view.popup.littleTime
                        loops: Animation.Infinite
                        onRunningChanged: if (!running) timerBadge.scale = 1
                        NumberAnimation { to: 1.12; duration: 250; easing.type: Easing.OutQuad }
                        NumberAnimation { to: 1; duration: 250; easing.type: Easing.InQuad }
                    }
                }
                PrimaryButton {
                    objectName: "bt_Submit"
                    Layout.fillWidth: true
                    text: Strings.get("ui_text_btn_EndOfTest")
                    onClicked: view.popup.OnClickSubmit()
                }
            }
            RowLayout {
                objectName: "go_BottomAfterResultButton"
                anchors.fill: parent
                visible: view.popup.afterResultShown
                spacing: Theme.gapSmall

                SecondaryButton {
                    objectName: "bt_Quit"
                    Layout.fillWidth: true
                    text: Strings.get(1031)
                    onClicked: view.popup.OnClickClose()
                }
                PrimaryButton {
                    objectName: "bt_Retry"
                    Layout.fillWidth: true
                    visible: view.popup.retryShown
                    emoji: view.popup.goldKeyShown ? Theme.goldKeyEmoji : ""
                    text: view.popup.goldKeyShown
                          ? Strings.get("exam_retry_for_keys", view.popup.retryGoldkeyCount)
                          : Strings.get("ui_text_result_btn_retry")
                    onClicked: view.popup.OnClickRetry()
                }
                SecondaryButton {
                    objectName: "bt_Share"
                    Layout.fillWidth: true
                    visible: view.popup.shareShown
                    glyph: "share"
                    text: Strings.get("qelpt_btn_sns")
                    onClicked: view.popup.OnClickShare()
                }
            }
        }
    }

    Optional {
        shown: view.popup.hashtags !== ""
        Badge {
            objectName: "hashtags"
            anchors { horizontalCenter: paper.horizontalCenter; top: paper.top; topMargin: Theme.gap }
            text: view.popup.hashtags === "" ? "" : Strings.get("exam_hashtags_" + view.popup.hashtags)
            size: Theme.textSmall
            color: Theme.primary
            textColor: Theme.inverse
        }
    }

    ExamStartUIView { anchors.fill: parent; control: view.popup.start }
    // Made as the first run ends, and kept for the runs after it.
    Optional {
        shown: view.popup.result.shown
        kept: true
        source: "ExamResultUIView.qml"
        properties: ({ control: view.popup.result, exam: view.popup })
    }
}
