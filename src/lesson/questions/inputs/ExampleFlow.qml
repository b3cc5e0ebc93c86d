pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Lesson

// An input's buttons in centred lines, each as wide as its text.
FittedFlow {
    id: flow
    required property AnswerInput input
    property int size: Theme.textButton
    property real leastWidth: Theme.touch

    spacing: Theme.gapSmall
    lineSpacing: Theme.radiusSmall
    maximumHeight: height
    minimumScale: Theme.textTiny / size

    Repeater {
        model: flow.input.examples

        ExampleControlView {
            required property ExampleControl modelData
            example: modelData
            size: flow.size
            leastWidth: flow.leastWidth
        }
    }
}
