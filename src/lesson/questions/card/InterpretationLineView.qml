import QtQuick
import Lumora.Ui
import Lumora.Lesson

// A meaning that fades in and out, and shakes or swells when it is the answer being judged.
Item {
    id: view
    required property InterpretationLine line
    // It is the answer itself, not a note beneath one.
    property bool prominent
    readonly property bool wrong: line.verdict === InterpretationLine.Wrong
    readonly property bool good: line.verdict === InterpretationLine.Right

    Label {
        id: label
        objectName: "tmp_Interpretation"
        anchors.fill: parent
        visible: view.line.shown || opacity > 0
        opacity: 0
        horizontalAlignment: view.line.leftAligned ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: view.line.text
        size: view.prominent ? Theme.textLarge : Theme.textBody
        strong: view.prominent
        font.strikeout: view.wrong
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textTiny
        color: view.wrong ? Theme.wrong : view.good ? Theme.correct : view.line.color.a > 0 ? view.line.color
             : view.prominent ? Theme.ink : Theme.muted
        scale: 1 + pop.offset
        transform: Translate { x: shake.offset + (view.line.leftAligned ? (label.width - label.contentWidth) / 2 : 0) }
    }
    CorrectEffect { id: sparkle; reach: 320 }

    NumberAnimation {
        id: fadeIn
        target: label
        property: "opacity"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutQuad
    }
    NumberAnimation { id: fadeOut; target: label; property: "opacity"; to: 0; duration: 750; easing.type: Easing.OutExpo }
    Punch { id: pop; strength: 0.25; vibrato: 5; duration: 250 }
    Punch { id: shake; strength: 30; vibrato: 12; duration: 500 }

    Connections {
        target: view.line

        function onFaded() {
            fadeIn.stop()
            fadeOut.stop()
            if (view.line.shown) {
                label.opacity = 0
                fadeIn.start()
            } else {
                fadeOut.start()
            }
        }
        function onJudged() {
            fadeIn.complete()
            if (view.good) {
                pop.restart()
                sparkle.play(true, true)
            } else {
                shake.restart()
            }
        }
    }

    Component.onCompleted: label.opacity = line.shown ? 1 : 0
}
