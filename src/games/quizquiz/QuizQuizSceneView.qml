pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Games

Rectangle {
    id: view

    required property QuizQuizScene scene
    readonly property QuizQuizManager manager: scene.manager
    readonly property QuizQuizPlayUI play: manager.playUI

    anchors.fill: parent
    color: "#2B2250"

    // The stage lights of the quiz show.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#3B2F73" }
            GradientStop { position: 0.6; color: "#241C45" }
            GradientStop { position: 1; color: "#15112B" }
        }
    }

    QuizQuizStartUIView {
        anchors.fill: parent
        control: view.manager.startUI
        visible: control.shown
    }

    QuizQuizMatchingUIView {
        anchors.fill: parent
        control: view.manager.matchingUI
        visible: control.shown
    }

    Item {
        id: playScreen
        objectName: "QuizQuizPlayUI"
        anchors.fill: parent
        visible: view.play.shown

        QuizQuizPlayUIView {
            id: board
            width: parent.width
            control: view.play
        }

        Row {
            id: seats
            objectName: "Players"
            anchors { top: board.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gapSmall

            Repeater {
                model: view.manager.players

                QuizQuizPlayerUIView {
                    required property QuizQuizPlayerUI modelData
                    required property int index
                    objectName: "Player" + index
                    control: modelData
                }
            }
        }

        QuizQuizInputView {
            anchors { top: seats.bottom; topMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap }
            x: Theme.margin
            width: Theme.contentWidth
            control: view.play
        }
    }

    QuizQuizResultUIView {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        control: view.manager.resultUI
        visible: control.shown
    }

    Rectangle {
        objectName: "Fade"
        anchors.fill: parent
        color: "black"
        opacity: view.manager.fading ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 500 } }
        MouseArea { anchors.fill: parent }
    }
}
