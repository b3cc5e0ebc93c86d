pragma ComponentBehavior: Bound

import QtQuick
import Lumora.Ui
import Lumora.Lesson

// Steps that are done are filled; the current one is larger, and a ring.
Row {
    id: view

    required property LearningStepControl control

    height: 34
    spacing: 12
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.min(control.current + 1, control.count) + "/" + control.count

    Repeater {
        model: view.control.count

        Rectangle {
            required property int index
            readonly property bool current: index === view.control.current

            objectName: "LearningStepItemControl"
            y: (view.height - height) / 2
            width: (view.width + view.spacing) / Math.max(1, view.control.count) - view.spacing
            height: current ? view.height : 26
            radius: height / 2
            color: index < view.control.current ? Theme.primary : current ? Theme.primarySoft : Theme.line
            border { color: Theme.primary; width: current ? Theme.strokeStrong : 0 }

            Behavior on height { NumberAnimation { duration: Theme.normal } }
            Behavior on color { ColorAnimation { duration: Theme.normal } }
        }
    }
}
