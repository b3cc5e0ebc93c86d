import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A chunk that was chosen wrongly, the right one, and why.
GridLayout {
    property alias selectedAnswer: selected.text
    property alias correctAnswer: correct.text
    property alias hint: explanation.text

    columns: 2
    columnSpacing: Theme.gap

    Label { text: Strings.get("selected_answer"); color: Theme.muted }
    Label { id: selected; Layout.fillWidth: true; color: Theme.wrong; font.strikeout: true }
    Label { text: Strings.get("correct_answer"); color: Theme.muted }
    Label { id: correct; Layout.fillWidth: true; color: Theme.correct; strong: true }
    Label { id: explanation; Layout.columnSpan: 2; Layout.fillWidth: true; size: Theme.textSmall }
}
