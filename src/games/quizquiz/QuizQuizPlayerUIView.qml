import QtQuick
import Lumora.Ui
import Lumora.Avatar
import Lumora.Games

// A participant's seat at the desk: the avatar, the light over it, the answer order, the points and the final rank.
Item {
    id: view
    required property QuizQuizPlayerUI control

    width: 320
    height: 470
    visible: control.shown

    Connections {
        target: view.control
        function onTrigger(name) { figure.play(name) }
        function onConfetti() { burst.restart() }
    }

    Rectangle {
        objectName: "sp_Bulb"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 260; height: 330; radius: 130
        color: view.control.isMe ? "#55FFE27A" : "#40FFFFFF"
        visible: view.control.bulb || view.control.glow
    }

    Avatar {
        id: figure
        objectName: "avatar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: desk.top; bottomMargin: -30 }
        height: 300
        avatarIndex: view.control.isBot ? 2005 : view.control.costume
        items: view.control.items
        mirrored: true
    }

    Label {
        objectName: "go_BotCrown"
        anchors { horizontalCenter: figure.horizontalCenter; bottom: figure.top; bottomMargin: -20 }
        visible: view.control.crown
        text: "\u265B"
        size: 90
        color: Theme.gold
    }

    Rectangle {
        objectName: "go_BubbleTyping"
        anchors { right: parent.right; top: parent.top; topMargin: 30 }
        visible: view.control.typing
        width: 110; height: 70; radius: 35
        color: "white"
        Label { anchors.centerIn: parent; text: "\u2026"; strong: true }
    }

    Rectangle {
        objectName: "go_Order"
        anchors { left: parent.left; top: parent.top; topMargin: 30 }
        visible: view.control.order > 0
        width: 90; height: 90; radius: 45
        color: view.control.order === 1 ? Theme.gold : Theme.primary
        Label { objectName: "t_Order"; anchors.centerIn: parent; text: view.control.order; color: "white"; strong: true; size: Theme.textTitle }
    }

    Label {
        objectName: "go_X"
        anchors { left: parent.left; top: parent.top; topMargin: 30 }
        visible: view.control.wrong && view.control.order === 0
        text: "\u2716"
        size: 80
        color: Theme.wrong
    }

    Label {
        id: floating
        objectName: "t_FloatingScore"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        visible: text !== ""
        text: view.control.floatingScore
        size: Theme.textLarge
        strong: true
        color: Theme.gold
        onTextChanged: if (floating.text !== "") rise.restart()
        NumberAnimation on anchors.topMargin { id: rise; from: 80; to: 0; duration: 600; easing.type: Easing.OutCubic }
    }

    Rectangle {
        id: desk
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 300
        height: 150
        radius: Theme.radius
        color: view.control.isMe ? Theme.primary : "#4A3F8C"
        border { color: view.control.glow ? Theme.gold : "#6A5FB0"; width: 6 }

        Column {
            anchors.centerIn: parent
            spacing: 2

            FitLabel {
                objectName: "t_Nickname"
                width: 280
                horizontalAlignment: Text.AlignHCenter
                text: view.control.nickname
                color: "white"
                size: Theme.textSmall
                strong: true
            }
            FitLabel {
                objectName: "t_Score"
                width: 280
                horizontalAlignment: Text.AlignHCenter
                visible: view.control.scoreShown || view.control.rank !== ""
                text: view.control.rank !== "" ? view.control.rank + " \u00B7 " + view.control.score : view.control.score
                // The winner's plate is gold whatever its rank reads as.
                color: view.control.crown ? Theme.gold : "white"
                size: Theme.textTitle
                strong: true
            }
        }
    }

    Label {
        id: sparkle
        objectName: "ps_Confetti"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        text: "\u2728 \u2728 \u2728"
        size: Theme.textLarge
        opacity: 0
    }
    ParallelAnimation {
        id: burst
        NumberAnimation { target: view; property: "scale"; from: 1.06; to: 1; duration: 400; easing.type: Easing.OutBack }
        SequentialAnimation {
            NumberAnimation { target: sparkle; property: "opacity"; from: 0; to: 1; duration: 150 }
            NumberAnimation { target: sparkle; property: "opacity"; to: 0; duration: 900 }
        }
    }
}
