pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Speech

Item {
    id: view

    required property WaveForm waveForm
    // How many bars are filled.
    property int filled
    readonly property var bars: waveForm.bars
    // A loud recording is drawn smaller, so that its shape is not cut off.
    readonly property real heightWeight: Math.min(1000, height / Math.max(0.001, ...Array.from(bars)))

    objectName: "WaveForm"

    Repeater {
        model: view.bars.length

        Rectangle {
            required property int index
            x: index * view.width / view.bars.length
            y: (view.height - height) / 2
            width: 4
            height: Math.max(6, view.heightWeight * (view.bars[index] ?? 0))
            color: index < view.filled ? Theme.correct : Theme.edge
        }
    }

    SequentialAnimation {
        id: sweep
        PauseAnimation { id: wait }
        NumberAnimation { id: fill; target: view; property: "filled"; from: 0; to: view.bars.length }
    }

    Connections {
        target: view.waveForm

        function onEmptied() {
            sweep.stop()
            view.filled = 0
        }
        function onSwept(delay: real, duration: real) {
            onEmptied()
            wait.duration = 1000 * delay
            fill.duration = 1000 * duration
            sweep.start()
        }
    }
}
