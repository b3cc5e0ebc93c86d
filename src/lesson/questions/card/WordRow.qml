pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Lesson

// The words and blanks of an answer row.
FittedFlow {
    id: flow
    required property UIQuestionBase row
    property int size: Theme.textLarge
    property color blankColor: Theme.blank

    function wordAt(index: int): Item { return words.itemAt(index) }

    spacing: row.holdsLetters ? 8 : Theme.gapSmall
    // A word stays on one line for as long as its letters can shrink.
    maximumHeight: row.holdsLetters ? Theme.touch : height
    minimumScale: Theme.textTiny / size

    Repeater {
        id: words
        model: flow.row.words

        QuestionWordControlView {
            required property QuestionWordControl modelData
            required property int index
            word: modelData
            letter: flow.row.holdsLetters
            next: index === flow.row.nextBlank
            size: flow.size
            blankColor: flow.blankColor
        }
    }
}
