import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Lesson

// The question card: a picture or word, the row of blanks or the sentence under it, and the meaning under that.
Item {
    id: view
    required property UIQuestion card
    readonly property bool rowShown: card.wordsShown && card.words.length > 0
    readonly property bool sentenceShown: card.subtitle !== "" || card.speakingSentence !== ""

    objectName: "UIQuestion"
    implicitWidth: Theme.contentWidth
    implicitHeight: 860
    visible: card.active

    CardUIControlView {
        anchors.fill: parent
        control: view.card.cardUI
        vocabularyShown: view.card.vocabularyShown

        overlay: [
            Emoji {
                anchors.centerIn: parent
                visible: !view.card.cardUI.imageCard && !view.card.vocabularyShown
                text: "✏️"
                size: 180
            },
            WordRow {
                objectName: "UIPronunciation"
                width: parent.width
                height: parent.height / 3
                visible: view.card.pronunciation.active
                row: view.card.pronunciation
                size: Theme.textButton
                blankColor: Theme.surface
            },
            SpeakerAnimation {
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall + Theme.keyDepth }
                visible: view.card.speakerAnimationShown
            },
            CorrectEffect { id: sparkle; reach: 360 }
        ]

        Item {
            width: parent.width
            height: 372

            Item {
                id: answer
                width: parent.width
                height: view.rowShown || view.sentenceShown ? 256 : 0

                WordRow {
                    id: words
                    objectName: "WordRow"
                    anchors.fill: parent
                    visible: view.rowShown
                    row: view.card
                }
                RichLabel {
                    objectName: "tmp_SpeakingSentence"
                    readonly property int spoken: Math.round(reading.progress * view.card.subtitle.length)
                    anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                    visible: view.sentenceShown
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    size: Theme.textLarge
                    strong: true
                    markup: view.card.subtitle === "" ? view.card.speakingSentence
                          : `<color=${view.card.readColor}>${view.card.subtitle.slice(0, spoken)}</color>`
                            + `<color=${view.card.unreadColor}>${view.card.subtitle.slice(spoken)}</color>`
                }
            }
            // Where a chosen word or meaning will land.
            Rectangle {
                anchors.centerIn: parent
                visible: !view.card.wordsShown && !view.sentenceShown && !view.card.interpretation.shown
                width: parent.width / 2
                height: Theme.touch
                radius: Theme.radiusSmall
                color: Theme.primarySoft
                border { color: Theme.primary; width: Theme.strokeStrong }

                Label { anchors.centerIn: parent; text: "?"; size: Theme.textLarge; strong: true; color: Theme.primary }
            }
            InterpretationLineView {
                id: interpretation
                readonly property real inset: view.card.interpretationButtonShown ? 10 : 0

                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                anchors { topMargin: answer.height + inset; bottomMargin: inset }
                line: view.card.interpretation
                prominent: answer.height === 0
            }
            TapArea {
                objectName: "bt_Interpretation1"
                anchors { fill: interpretation; margins: -12 }
                z: -1
                visible: view.card.interpretationButtonShown
                text: Strings.get("question_show_meaning")
                background: Rectangle { radius: Theme.radiusSmall; color: Theme.goldSoft }
                onPressed: view.card.interpretationClicked()
            }
            OXEffect { id: stamp; anchors.centerIn: answer }
        }
    }

    HintTooltipControl {
        target: view.card.hintIndex >= 0 ? words.wordAt(view.card.hintIndex) : null
        text: view.card.hintText
    }

    Rectangle {
        id: back
        objectName: "sp_CardBg"
        anchors.fill: parent
        visible: opacity > 0
        opacity: 0
        radius: Theme.radius
        color: Theme.primary

        Icon { anchors.centerIn: parent; text: "auto_awesome"; size: 260; color: Theme.gold }
    }
    ParticleBurst { id: zoomLines; count: 20; reach: view.width / 2; particleSize: 80 }

    SequentialAnimation {
        id: turning
        PropertyAction { target: back; property: "opacity"; value: 1 }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: back; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InExpo }
        ScriptAction { script: zoomLines.play() }
    }
    SequentialAnimation {
        id: reading
        property real progress
        PauseAnimation { id: beforeVoice }
        NumberAnimation { id: voice; target: reading; property: "progress"; to: 1 }
    }

    Connections {
        target: view.card

        function onStamped() { stamp.play() }
        function onPraised() { sparkle.play(true, true) }
        function onTurnedOver() { turning.restart() }
        function onSubtitleStarted(delay: real, duration: real) {
            reading.stop()
            reading.progress = 0
            beforeVoice.duration = 1000 * delay
            voice.duration = 1000 * duration
            reading.start()
        }
    }
    Connections {
        target: view.card.pronunciation

        function onStamped() { stamp.play() }
    }
}
