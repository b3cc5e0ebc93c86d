pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Lesson
import Lumora.Exam

// The placement test: a question with its clock, its answers, and the guide over the first one.
PageFrame {
    id: view
    required property Popup_PlacementLearning popup

    title: Strings.get("ui_text_leveltest_title")

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.margin }
        spacing: Theme.gap

        RowLayout {
            objectName: "LearningStepControl"
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            Repeater {
                model: view.popup.stepCount
                delegate: Rectangle {
                    required property int index
                    Layout.fillWidth: true
                    implicitHeight: 24
                    radius: height / 2
                    color: index < view.popup.activeStep ? Theme.primary : Theme.line
                }
            }
            Badge {
                objectName: "t_RemainTime"
                Layout.leftMargin: Theme.gap
                text: view.popup.remainTime
                size: Theme.textBody
                color: Theme.blank
                textColor: Theme.ink
            }
        }
        Label { objectName: "t_question_0"; Layout.fillWidth: true; text: view.popup.question0; strong: true; size: Theme.textTitle }
        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: 420
            color: Theme.skySoft

            Label {
                objectName: "t_question_1"
                anchors { fill: parent; margins: Theme.gap }
                visible: view.popup.question1Shown
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: view.popup.question1
                size: Theme.textLarge
                strong: true
            }
            DownloadedImage {
                id: picture
                objectName: "Card"
                anchors { fill: parent; margins: Theme.gap }
                visible: view.popup.pictureShown
                url: view.popup.pictureShown ? view.popup.pictureUrl : ""
            }
            PictureFailedLabel {
                objectName: "tmp_PictureFailed"
                over: picture
                visible: view.popup.pictureShown && picture.failed
                text: Strings.get("leveltest_picture_failed")
            }
            IconButton {
                objectName: "bt_Speaker"
                anchors.centerIn: parent
                visible: view.popup.speakerShown
                glyph: view.popup.speakerOn ? "volume_up" : "volume_down"
                size: 160
                color: Theme.primary
                ground: Theme.surface
                text: Strings.get("leveltest_play_sound")
                onClicked: view.popup.OnClickSpeaker()
            }
        }
        Item { Layout.fillHeight: true }
        ColumnLayout {
            id: buttons
            function rewind() {
                leave.stop()
                shift.x = 600
                buttons.opacity = 0
            }

            objectName: "rt_ButtonsLayout"
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            opacity: 0
            enabled: view.popup.clickable

            readonly property int run: view.popup.buttonsRun
            readonly property int phase: view.popup.buttonsState
            onRunChanged: enter.restart()
            onPhaseChanged: if (phase === Popup_PlacementLearning.Leaving) leave.restart()
            transform: Translate { id: shift }
            ParallelAnimation {
                id: leave
                NumberAnimation { target: shift; property: "x"; to: -600; duration: 200; easing.type: Easing.OutCubic }
                NumberAnimation { target: buttons; property: "opacity"; to: 0; duration: 200 }
            }
            SequentialAnimation {
                id: enter
                ScriptAction { script: buttons.rewind() }
                NumberAnimation { target: shift; property: "x"; to: 0; duration: 250; easing.type: Easing.InCubic }
                NumberAnimation { target: buttons; property: "opacity"; to: 1; duration: 250 }
            }

            Repeater {
                model: view.popup.examples
                delegate: ExampleControlView {
                    required property ExampleControl modelData
                    Layout.fillWidth: true
                    example: modelData
                    wraps: true
                }
            }
            ExampleControlView {
                objectName: "tg_IDontKnow"
                Layout.fillWidth: true
                example: view.popup.iDontKnow
                size: Theme.textBody
            }
        }
    }

    Rectangle {
        objectName: "go_Guide"
        anchors.fill: parent
        visible: view.popup.guideShown
        color: Theme.scrim
        TouchShield {}
        Panel {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            implicitHeight: guide.implicitHeight + 2 * Theme.gap
            ColumnLayout {
                id: guide
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                spacing: Theme.gap
                Emoji { Layout.alignment: Qt.AlignHCenter; text: "⏱️"; size: 140 }
                Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Strings.get("leveltest_guide"); size: Theme.textBody }
                PrimaryButton {
                    objectName: "bt_CloseGuide"
                    Layout.fillWidth: true
                    text: Strings.get("leveltest_guide_start")
                    onClicked: view.popup.OnClickCloseGuide()
                }
            }
        }
    }

    // Read and made as the test ends.
    Optional {
        shown: view.popup.result.shown
        kept: true
        source: "PlacementLearningResultUIView.qml"
        properties: ({ control: view.popup.result })
    }
}
