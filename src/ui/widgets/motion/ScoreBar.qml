import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// One bar of a SliderTween: a gauge that fills while its number settles.
RowLayout {
    id: bar
    // Seconds from the start of the sequence.
    property real startDelay
    property alias fill: gauge.fill
    property alias valueName: label.objectName
    // A thin, quiet bar to compare another with.
    property bool minor
    property real endValue
    property real progress

    function clear() {
        animation.stop()
        progress = 0
    }

    function play(value: real, number: string, seconds: real) {
        endValue = value
        label.number = number
        filling.duration = Math.max(1, seconds * 1000)
        animation.start()
    }

    spacing: Theme.gap

    Gauge {
        id: gauge
        Layout.fillWidth: true
        implicitHeight: bar.minor ? 14 : 28
        value: bar.endValue * bar.progress
        fill: Theme.correct
        animated: false
    }
    ScrambleLabel {
        id: label
        objectName: "t_Value"
        Layout.preferredWidth: 90
        horizontalAlignment: Text.AlignRight
        opacity: bar.progress > 0 ? 1 : 0
        progress: bar.progress
        size: bar.minor ? Theme.textTiny : Theme.textBody
        strong: !bar.minor
        color: bar.minor ? Theme.muted : Theme.ink
    }
    SequentialAnimation {
        id: animation
        PauseAnimation { duration: bar.startDelay * 1000 }
        NumberAnimation { id: filling; target: bar; property: "progress"; to: 1; easing.type: Easing.OutQuad }
    }
}
