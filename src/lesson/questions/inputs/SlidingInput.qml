import QtQuick
import Lumora.Lesson

// Holds an input's buttons, and slides each new set of them in from the right.
Item {
    id: frame
    required property AnswerInput input
    default property alias content: tray.data

    visible: input.active

    Item {
        id: tray
        width: parent.width
        height: parent.height
        enabled: frame.input.enableClick
    }

    SequentialAnimation {
        id: leaving
        PauseAnimation { duration: 100 }
        ParallelAnimation {
            NumberAnimation { target: tray; property: "x"; to: -600; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: tray; property: "opacity"; to: 0; duration: 200; easing.type: Easing.OutCubic }
        }
        ScriptAction { script: entering.restart() }
    }
    ParallelAnimation {
        id: entering
        NumberAnimation { target: tray; property: "x"; from: 600; to: 0; duration: 250; easing.type: Easing.InCubic }
        NumberAnimation { target: tray; property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.InCubic }
    }

    Connections {
        target: frame.input

        function onEntered(isFirst: bool) {
            leaving.stop()
            entering.stop()
            if (isFirst)
                entering.start()
            else
                leaving.start()
        }
    }
}
