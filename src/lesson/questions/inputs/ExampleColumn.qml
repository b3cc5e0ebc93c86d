pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Lesson

// An input's buttons one under another, each as wide as the column.
Column {
    id: column
    required property AnswerInput input

    spacing: Theme.gap

    Repeater {
        model: column.input.examples

        ExampleControlView {
            required property ExampleControl modelData
            example: modelData
            width: column.width
            wraps: true
        }
    }
}
