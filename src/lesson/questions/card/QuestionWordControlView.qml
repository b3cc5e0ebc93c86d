import QtQuick
import Lumora.Ui
import Lumora.Lesson

// One blank of the answer row, with the sentence marks that follow it.
Item {
    id: view
    required property QuestionWordControl word
    // It holds a single letter, and so is narrow.
    property bool letter
    // The next piece goes here.
    property bool next
    property int size: Theme.textLarge
    property color blankColor: Theme.blank

    readonly property int look: word?.look ?? QuestionWordControl.Plain
    readonly property bool plain: look === QuestionWordControl.Plain
    readonly property bool empty: look === QuestionWordControl.Blank || look === QuestionWordControl.Hint
    readonly property bool wrong: look === QuestionWordControl.Wrong
    readonly property bool good: look === QuestionWordControl.Right || look === QuestionWordControl.Corrected
    readonly property color accent: wrong ? Theme.wrong : good ? Theme.correct : Theme.primary

    implicitWidth: box.width + marks.implicitWidth
    implicitHeight: Theme.touch

    TapArea {
        id: box
        objectName: "Word"
        readonly property real leastWidth: view.letter ? 96 : view.empty ? 200 : Theme.touch
        width: view.plain ? Math.max(label.implicitWidth, Theme.gapSmall) + (view.letter ? 0 : Theme.gapSmall / 2)
                          : Math.max(leastWidth, label.implicitWidth + (view.letter ? Theme.gapSmall : 44))
        height: parent.height
        topInset: 8
        bottomInset: 8
        enabled: (view.word?.touchable ?? false) && !view.plain && !view.empty
        sound: ""
        text: label.text
        Accessible.name: view.empty ? Strings.get("question_blank") : text
        scale: 1 + pop.offset
        transform: [
            Scale { origin.x: box.width / 2; xScale: 1 + pulse.offset },
            Translate { x: shake.offset }
        ]
        onClicked: view.word.OnClickQuestionWord()

        background: Rectangle {
            visible: !view.plain
            radius: Theme.radiusSmall
            color: view.wrong ? Theme.wrong : view.good ? Theme.correctSoft : view.next ? Theme.primarySoft
                 : view.empty ? view.blankColor : Theme.primary
            border { color: view.accent; width: view.next || view.good ? Theme.strokeStrong : 0 }
        }

        Label {
            id: label
            objectName: "t_Word"
            anchors.centerIn: parent
            text: view.word?.text ?? ""
            size: view.size
            strong: !view.empty
            font.strikeout: view.wrong && !view.letter
            color: view.plain ? Theme.ink : view.empty ? Theme.muted : view.good ? Theme.correct : Theme.inverse
            Accessible.ignored: true
        }
        Rectangle {
            anchors { right: parent.right; top: parent.top; margins: -6 }
            visible: view.wrong || view.look === QuestionWordControl.Corrected
            width: 44
            height: width
            radius: width / 2
            color: Theme.surface
            border { color: view.accent; width: Theme.stroke }

            Icon { anchors.centerIn: parent; text: view.wrong ? "close" : "check"; size: 34; color: view.accent }
        }
        CorrectEffect { id: sparkle }
    }
    Label {
        id: marks
        anchors { left: box.right; verticalCenter: parent.verticalCenter }
        leftPadding: text === "" || view.plain ? 0 : 6
        text: view.word?.trailing ?? ""
        size: view.size
        strong: true
    }

    Punch { id: pulse; vibrato: 3 }
    Punch { id: pop; strength: 0.2; vibrato: 5; duration: 500 }
    SequentialAnimation {
        id: shaking
        PauseAnimation { duration: 50 }
        Punch { id: shake; strength: 20; duration: 950 }
    }

    Connections {
        target: view.word

        function onPulsed(isFilled: bool) {
            pulse.stop()
            pulse.strength = isFilled ? 0.1 : -0.1
            pulse.duration = isFilled ? 500 : 1000
            pulse.start()
        }
        function onChecked(isCorrected: bool) {
            pulse.complete()
            if (isCorrected)
                pop.restart()
            else
                shaking.restart()
        }
        function onPraised(withSound: bool) { sparkle.play(true, withSound) }
    }
}
