pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Shop
import Lumora.Lesson

Item {
    id: view

    required property UIChecking screen
    readonly property bool submitting: screen.active && screen.state === UIChecking.Submit
    readonly property bool retrying: screen.active && screen.state === UIChecking.Retry
    // How far the check button has given way to the retry controls.
    property real retreat

    // A ring that swells around the check button when the learner hesitates.
    component Ring: Rectangle {
        id: ring

        required property int delay
        required property int reach
        property real growth

        anchors { fill: parent; margins: -growth * reach }
        z: -1
        radius: Theme.radius + growth * reach
        color: "transparent"
        border { color: Theme.primary; width: Theme.strokeStrong }
        opacity: enabled ? growth * 0.4 : 0

        SequentialAnimation on growth {
            running: ring.visible && ring.enabled
            loops: Animation.Infinite

            PropertyAction { value: 0 }
            PauseAnimation { duration: ring.delay }
            NumberAnimation { to: 1; duration: 1000; easing.type: Easing.OutCubic }
            PauseAnimation { duration: 3500 - ring.delay }
        }
    }

    visible: screen.active
    onSubmittingChanged: if (submitting) entrance.restart()

    NumberAnimation on retreat { running: view.retrying; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }

    Item {
        id: errorCheck
        anchors { bottom: check.top; bottomMargin: Theme.margin }
        width: parent.width
        height: Theme.buttonHeight
        visible: view.submitting && view.screen.errorCheckOffered

        Label {
            id: balloon
            objectName: "sp_IncorrectBalloon"
            anchors { bottom: parent.top; bottomMargin: Theme.gapSmall }
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get(view.screen.comboCounts ? "learning_error_check_balloon" : "learning_error_check_review")
            size: Theme.textSmall
            color: Theme.muted
        }

        SecondaryButton {
            objectName: "bt_CheckIncorrect"
            anchors.fill: parent
            glyph: "search"
            text: Strings.get("346")
            onClicked: view.screen.OnClickCheckWrong()

            Row {
                anchors { right: parent.right; rightMargin: Theme.radius }
                y: (parent.height - Theme.keyDepth - height) / 2
                spacing: Theme.gapSmall / 2

                Emoji {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.screen.errorCheckPrice > 0
                    text: Theme.goldKeyEmoji
                    size: Theme.textSmall
                }
                Label {
                    objectName: "t_CheckingIncorrectPrice"
                    text: view.screen.errorCheckPrice > 0 ? "x" + view.screen.errorCheckPrice
                                                          : Strings.get("learning_error_check_free")
                    size: Theme.textSmall
                    strong: true
                }
            }
        }
    }

    ConsumeEffectView {
        anchors { right: errorCheck.right; rightMargin: Theme.gap; top: errorCheck.top }
        control: view.screen.spend
    }

    PrimaryButton {
        id: check
        objectName: "bt_Check"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        width: parent.width
        height: 168
        visible: opacity > 0
        opacity: view.retrying ? 1 - view.retreat : 1
        scale: 0.25 + 0.75 * opacity + press.offset
        face: view.screen.judgedRight ? Theme.correct : Theme.primary
        glyph: view.screen.judgedRight ? "check_circle" : "check"
        text: Strings.get(view.screen.judgedRight ? "learning_right" : "learning_check")
        onClicked: {
            press.restart()
            view.screen.OnClickComplete()
        }

        Ring { enabled: view.submitting; delay: 3000; reach: 14 }
        Ring { enabled: view.submitting; delay: 3500; reach: 28 }
        Punch { id: press; strength: 0.05; vibrato: 30; duration: 100 }
    }

    ParallelAnimation {
        id: entrance

        NumberAnimation {
            target: view
            property: "scale"
            from: 0.85
            to: 1
            duration: 750
            easing { type: Easing.OutElastic; amplitude: 0.25; period: 0.25 }
        }
        NumberAnimation { target: view; property: "opacity"; from: 0; to: 1; duration: 750; easing.type: Easing.OutCubic }
        SequentialAnimation {
            PropertyAction { target: balloon; property: "scale"; value: 0 }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: balloon; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutBack }
        }
    }

    ColumnLayout {
        anchors.bottom: check.bottom
        width: parent.width
        visible: view.retrying
        opacity: view.retreat
        spacing: Theme.gap

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            radius: Theme.radius
            color: Theme.wrongSoft

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gapSmall

                Icon {
                    text: "cancel"
                    color: Theme.wrong

                    NumberAnimation on scale {
                        running: view.retrying
                        from: 0
                        to: 1
                        duration: 2000
                        easing.type: Easing.OutElastic
                    }
                }
                FitLabel {
                    objectName: "explanationTextBox"
                    Layout.fillWidth: true
                    text: Strings.get(view.screen.explanationOffered ? "learningexplanation_textbox" : "learning_wrong")
                    strong: true
                }
            }
        }

        SecondaryButton {
            objectName: "bt_Explanation"
            Layout.fillWidth: true
            visible: view.screen.explanationOffered
            glyph: "menu_book"
            text: Strings.get("228")
            onClicked: view.screen.OnClickExplanation()
        }

        PrimaryButton {
            objectName: "bt_Retry"
            Layout.fillWidth: true
            Layout.preferredHeight: check.height
            glyph: "replay"
            text: Strings.get("1030")
            onClicked: view.screen.OnClickRetry()
        }
    }
}
