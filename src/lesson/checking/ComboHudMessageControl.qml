import QtQuick
import Lumora.Ui

// The combo's counter. It leaps up around its position, floats off and removes itself.
Item {
    id: hud

    property int count
    // 0 for an ordinary combo, then Mega to Monster.
    property int grade

    objectName: "T_Combo"
    transform: Translate { id: lift }

    Rectangle {
        id: ring
        objectName: "tr_Ring"
        anchors.centerIn: parent
        width: disc.width
        height: width
        radius: width / 2
        color: "transparent"
        border { color: Theme.gold; width: 12 }
    }

    Rectangle {
        id: disc
        anchors.centerIn: parent
        width: 260
        height: width
        radius: width / 2
        color: Theme.ink
        border { color: Theme.gold; width: 8 }

        FitLabel {
            objectName: "tmp_Count"
            x: Theme.gap
            y: 24
            width: parent.width - 2 * x
            height: 150
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Strings.format("{0:N0}", hud.count)
            size: 110
            strong: true
            color: Theme.gold
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 162
            text: Strings.get("learning_combo")
            size: Theme.textSmall
            strong: true
            color: Theme.inverse
        }
        Badge {
            id: title
            objectName: "tr_ComboGrade"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: hud.grade > 0
            scale: 0
            text: visible ? Strings.get("learning_combo_grade_" + hud.grade) : ""
            size: Theme.textButton
        }
    }

    ParallelAnimation {
        running: true
        onFinished: hud.destroy()

        NumberAnimation {
            target: disc
            property: "scale"
            from: hud.grade > 0 ? 0 : 1
            to: 1
            duration: 1000
            easing.type: Easing.OutElastic
        }
        // A graded combo's ring grows out of nothing; an ordinary one's from its full size.
        NumberAnimation {
            target: ring
            property: "scale"
            from: hud.grade > 0 ? 0 : 1
            to: 2
            duration: 2000
            easing.type: Easing.OutExpo
        }
        NumberAnimation { target: ring; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.OutExpo }
        SequentialAnimation {
            PauseAnimation { duration: 250 }
            NumberAnimation { target: title; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1000 }
            ParallelAnimation {
                NumberAnimation { target: lift; property: "y"; to: -100; duration: 1000 }
                NumberAnimation { target: disc; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.OutCubic }
            }
        }
    }
}
