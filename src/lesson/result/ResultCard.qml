import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Lesson

// The card that was studied, with its sounds and its bookmark. A new one lies face down for a moment.
Panel {
    id: view

    required property UIResult screen
    readonly property UIQuestion card: screen.manager.questions.card

    implicitHeight: Math.max(290, lines.implicitHeight + Theme.gap)

    ResultFace {
        id: face
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 260
        height: 226
        screen: view.screen

        Rectangle {
            id: back
            anchors.fill: parent
            visible: opacity > 0
            opacity: 0
            radius: Theme.radiusSmall
            color: Theme.primary

            Icon { anchors.centerIn: parent; text: "auto_awesome"; size: 120; color: Theme.gold }
        }
        ParticleBurst { id: sparkle }
    }

    ColumnLayout {
        id: lines
        anchors { left: face.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.gapSmall }
        spacing: 0

        Label {
            objectName: "tmp_Headline"
            Layout.fillWidth: true
            text: view.screen.summary.headline
            size: view.screen.summary.wordOnly ? Theme.textLarge : Theme.textBody
            strong: true
        }
        Label {
            objectName: "tmp_Interpretation"
            Layout.fillWidth: true
            visible: !view.screen.summary.wordOnly
            text: view.screen.summary.interpretation
            size: Theme.textSmall
            color: Theme.muted
        }
        RowLayout {
            Layout.leftMargin: -Theme.gap
            spacing: 0

            IconButton {
                objectName: "bt_Sound"
                glyph: "volume_up"
                size: Theme.iconSize
                color: Theme.primary
                text: Strings.get("card_listen")
                onClicked: view.screen.OnClickSound()
            }
            ResultAction {
                objectName: "bt_RepeatMyVoice"
                visible: view.screen.summary.hasVoice
                glyph: view.screen.playingVoice ? "stop" : "record_voice_over"
                text: Strings.get("repeat_myvoice")
                onClicked: view.screen.OnClickRepeatMyVoice()
            }
            Item { Layout.fillWidth: true }
            BookmarkControlView { control: view.card.cardUI.bookmark }
        }
    }

    SequentialAnimation {
        id: turning
        PropertyAction { target: back; property: "opacity"; value: 1 }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: back; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InExpo }
        ScriptAction { script: sparkle.play() }
    }
    Connections {
        target: view.card
        function onTurnedOver() { turning.restart() }
    }
}
