pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Speech

Item {
    id: view

    required property SpeakingConversationControl screen
    // The speaking screen's sentence and microphone lie there.
    readonly property real lowerRoom: 900

    ConversationScenery {
        id: scenery
        x: Theme.margin
        width: Theme.contentWidth
        height: view.height - view.lowerRoom
        radius: Theme.radius
        figureHeight: height * 0.5
        partner: view.screen.npc
        learner: view.screen.user
        backgroundUrl: view.screen.backgroundUrl

        veil: Rectangle {
            objectName: "sp_Screen"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.scrim
            opacity: view.screen.dimmed ? 0.6 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        }

        Row {
            objectName: "go_StepBar"
            anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gapSmall

            Repeater {
                model: view.screen.steps

                Rectangle {
                    id: marker
                    required property var modelData
                    required property int index

                    objectName: "TG_ConversationStep"
                    width: 72
                    height: 72
                    radius: 36
                    color: modelData.ticked ? Theme.primary : Theme.surface
                    border { width: modelData.ringed ? 8 : 0; color: Theme.gold }

                    Label {
                        anchors.centerIn: parent
                        text: marker.index + 1
                        size: Theme.textSmall
                        strong: true
                        color: Theme.textOn(marker.color)
                    }
                }
            }
        }
        TalkBubble {
            x: Theme.margin
            y: scenery.learnerFigure.y - height - Theme.gap
            textName: "t_NpcText"
            text: view.screen.npcText
        }
        TalkBubble {
            x: parent.width - width - Theme.margin
            y: scenery.learnerFigure.y - height - Theme.gap
            tailOnRight: true
            color: Theme.primary
            textName: "t_userText"
            text: view.screen.userText
        }
        Icon {
            objectName: "ps_Listening"
            anchors { centerIn: parent; verticalCenterOffset: parent.height / 5 }
            visible: view.screen.listening
            text: "graphic_eq"
            size: 110
            color: Theme.primary

            SequentialAnimation on scale {
                running: view.screen.listening
                loops: Animation.Infinite
                NumberAnimation { to: 1.25; duration: Theme.slow }
                NumberAnimation { to: 1; duration: Theme.slow }
            }
        }
        ParticleBurst { id: success; objectName: "ps_Success"; anchors.centerIn: scenery.learnerFigure; reach: 280 }
        ParticleBurst {
            id: energy
            objectName: "ps_Energy"
            anchors.centerIn: scenery.learnerFigure
            glyph: "bolt"
            colors: [Theme.primary, Theme.sky]
        }
        Badge {
            objectName: "repeatTextBox"
            anchors { bottom: parent.bottom; bottomMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
            visible: view.screen.repeatHintShown
            text: Strings.get("tutorial_speakingcourse_repeat")
            color: Theme.ink
        }
    }

    Emoji {
        objectName: "sp_Hand"
        x: view.width / 2 + 150
        y: view.height - 490
        visible: view.screen.handShown
        text: "👈"
    }

    Connections {
        target: view.screen
        function onSucceeded() { success.play() }
        function onAnalysing() { energy.play() }
    }
}
