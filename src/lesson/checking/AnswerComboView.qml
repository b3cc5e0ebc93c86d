import QtQuick
import Lumora.Ui
import Lumora.Lesson

// Lies over the question card: the combo in its corner, and the counter that leaps up at a right answer.
Item {
    id: view

    required property AnswerCombo control
    readonly property int count: control.count

    onCountChanged: bump.restart()

    Rectangle {
        x: 48
        y: 48
        width: row.width + 2 * Theme.gap
        height: 72
        radius: height / 2
        visible: view.control.counting
        color: Theme.ink
        scale: 1 + bump.offset

        Punch { id: bump; strength: 0.25; duration: 400; vibrato: 5 }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10

            Label { text: Strings.get("learning_combo"); size: Theme.textSmall; strong: true; color: Theme.gold }
            Label { objectName: "t_Combo"; text: view.count; size: Theme.textSmall; strong: true; color: Theme.gold }
        }
    }

    Component {
        id: counter

        ComboHudMessageControl {}
    }

    Connections {
        target: view.control

        function onCelebrated(count, grade) {
            counter.createObject(view, { x: view.width / 2, y: 280, count: count, grade: grade })
        }
    }
}
