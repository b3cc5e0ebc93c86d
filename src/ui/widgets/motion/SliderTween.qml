import QtQuick
import Lumora.Ui

// Fills a group of ScoreBars to the counting sound. A bar takes as many seconds as its value, or else `duration`.
QtObject {
    id: tween
    property list<ScoreBar> controls
    property bool isAutoStart: false
    property bool isAbsoluteDuration: false
    property real duration: 1
    // From a bar's value to the number shown.
    property real multiple: 1
    property string numberFormat: "N0"
    property string loopAudioClipName: "Counting_3"

    property real longest
    readonly property Timer soundStart: Timer {
        interval: 1000
        onTriggered: Sounds.loop(tween.loopAudioClipName, tween, Math.max(tween.longest - 0.2, 0.1))
    }

    // One value for each bar, 1 being full.
    function play(values) {
        longest = isAbsoluteDuration ? 0.1 : Math.max(0.1, ...values)
        soundStart.restart()
        for (let i = 0; i < controls.length; ++i) {
            controls[i].clear()
            if (i < values.length) {
                const number = Strings.format(`{0:${numberFormat}}`, values[i] * multiple)
                controls[i].play(values[i], number, isAbsoluteDuration ? duration : values[i])
            }
        }
    }

    Component.onCompleted: if (isAutoStart) play([])
}
