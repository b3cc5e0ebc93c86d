import QtQuick

// Slides a lesson screen in from one side or out to one. Give it to the screen's view as its `transform`.
Translate {
    id: slide
    readonly property real distance: 1200
    readonly property int duration: 300

    readonly property SequentialAnimation entering: SequentialAnimation {
        onFinished: slide.entered()

        PauseAnimation { id: waiting }
        NumberAnimation { target: slide; property: "x"; to: 0; duration: slide.duration; easing.type: Easing.OutQuad }
    }
    readonly property NumberAnimation leaving: NumberAnimation {
        target: slide
        property: "x"
        from: 0
        duration: slide.duration
        easing.type: Easing.OutQuad
    }

    signal entered

    // A screen's first opening is from the right, and any later one from the left. The delay is in milliseconds.
    function playEnterTween(isRight: bool, delay: int) {
        leaving.stop()
        entering.stop()
        x = isRight ? distance : -distance
        waiting.duration = delay
        entering.start()
    }

    function playOutTween(right: bool) {
        entering.stop()
        leaving.to = right ? distance : -distance
        leaving.restart()
    }
}
