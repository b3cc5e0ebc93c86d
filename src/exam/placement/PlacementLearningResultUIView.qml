pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Exam

// The level that the test gave, and the way on.
Rectangle {
    id: view
    required property PlacementLearningResultUI control
    property real sliderShown: 0

    function rewind() {
        banner.x = -view.width
        bubble.scale = 0
    }

    objectName: "PlacementLearningResultUI"
    anchors.fill: parent
    visible: control.shown
    color: Theme.paper

    TouchShield {}

    readonly property int stepRun: control.stepRun
    readonly property bool newShown: control.resultNewShown
    onStepRunChanged: slide.restart()
    // It is made as the first step shows.
    Component.onCompleted: if (control.shown) slide.restart()
    onNewShownChanged: if (newShown) rise.restart()
    SequentialAnimation {
        id: slide
        ScriptAction { script: view.rewind() }
        NumberAnimation { target: banner; property: "x"; to: 0; duration: 500; easing.type: Easing.OutExpo }
        NumberAnimation { target: bubble; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
    }
    NumberAnimation { id: rise; target: view; property: "sliderShown"; from: 0; to: view.control.sliderEnd; duration: 2000; easing.type: Easing.OutQuad }

    Rectangle {
        id: banner
        objectName: view.control.step === PlacementLearningResultUI.Grading ? "sp_Grading" : "go_Result"
        y: view.control.step === PlacementLearningResultUI.Grading ? (view.height - height) / 2 : Theme.gap
        width: view.width
        height: 200
        color: Theme.primary
        Label {
            objectName: "t_Grading"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: view.control.step === PlacementLearningResultUI.Grading ? Strings.get("ui_text_test_grading")
                  : view.control.resultNewShown ? Strings.get("ui_text_leveltest_result")
                  : Strings.get("ui_text_result_pass_desc")
            size: Theme.textLarge
            strong: true
            color: Theme.inverse
        }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: banner.bottom; margins: Theme.margin; topMargin: Theme.gap }
        visible: view.control.resultShown || view.control.resultNewShown
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Avatar {
                objectName: "userAvatar"
                visible: view.control.resultShown
                Layout.preferredHeight: 330
                Layout.preferredWidth: 220
                control: view.control.avatar

                ParticleBurst {
                    objectName: "ps_Pass"
                    readonly property bool shown: view.control.resultShown
                    onShownChanged: if (shown) play()
                    colors: [Theme.gold, Theme.primary, Theme.correct]
                    count: 16
                    reach: 260
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                // It fills the row, so that the info button stands at its right edge.
                Label { Layout.fillWidth: true; text: Strings.get(view.control.resultNewShown ? "ui_text_mylevel" : "ui_text_test_level"); size: Theme.textSmall; color: Theme.muted }
                RowLayout {
                    Label { objectName: "t_Grade"; text: view.control.grade; size: Theme.textHero; strong: true; color: Theme.primary }
                    Label { objectName: "t_Gain"; text: Strings.get("ui_text_test_grade"); size: Theme.textBody; strong: true }
                }
            }
            IconButton {
                objectName: "bt_Info"
                Layout.alignment: Qt.AlignTop
                glyph: "info"
                color: Theme.primary
                text: Strings.get("ui_text_explanation")
                onClicked: view.control.OnClickInfo()
            }
        }
        Rectangle {
            id: bubble
            objectName: "sp_ResultBubble"
            Layout.fillWidth: true
            visible: view.control.resultShown
            implicitHeight: bubbleText.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.correctSoft
            Label { id: bubbleText; objectName: "t_ResultBubbleText"; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap } text: view.control.bubble; size: Theme.textSmall }
        }
        Label { objectName: "t_Comment"; Layout.fillWidth: true; text: view.control.comment; size: Theme.textBody }

        // The newer layout: the bars of the levels, a marker on the learner's, and their standing.
        Row {
            objectName: "go_LevelBars"
            Layout.alignment: Qt.AlignHCenter
            visible: view.control.resultNewShown
            spacing: Theme.gapSmall
            height: 40 * 10 + 40
            Repeater {
                model: view.control.levelBarCount
                delegate: Rectangle {
                    required property int index
                    anchors.bottom: parent.bottom
                    width: 60
                    height: view.control.resultNewShown ? 40 * (index + 1) : 0
                    radius: Theme.radiusSmall
                    color: index === view.control.marker ? Theme.wrong : Theme.lilacSoft
                    Behavior on height { NumberAnimation { duration: 1000; easing.type: Easing.OutBack } }
                }
            }
        }
        Label { objectName: "t_MyPosTitle"; visible: view.control.resultNewShown; text: Strings.get("ui_text_myposition"); size: Theme.textSmall; strong: true }
        RowLayout {
            Layout.fillWidth: true
            visible: view.control.resultNewShown
            Label { text: Strings.get("ui_text_toppercent"); size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "t_MyPercent"; text: view.control.topPercent + "%"; size: Theme.textTitle; strong: true }
        }
        Gauge { objectName: "sl_MyPercent"; Layout.fillWidth: true; visible: view.control.resultNewShown; value: view.sliderShown / view.control.sliderMaximum; animated: false }
        Label { objectName: "t_MyPercentComment"; Layout.fillWidth: true; visible: view.control.resultNewShown; text: view.control.percentComment; size: Theme.textSmall }
    }

    PrimaryButton {
        objectName: "bt_RecommendCourse"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        visible: view.control.bottomShown
        text: Strings.get("ui_text_test_recommendcourse")
        onClicked: view.control.OnClickRecommendCourse()
    }

    PlacementLearningLevelInfoUIView { anchors.fill: parent; control: view.control.info }
}
