import QtQuick
import Lumora.Ui

// An empty seal that is stamped with a combo count.
Rectangle {
    id: stamp
    property int count
    // The combo table's sound for that count.
    property string comboSound
    property int delay: 200
    property bool inked: false
    property bool labelled: false

    function play() {
        inked = labelled = false
        sequence.restart()
    }

    implicitWidth: 240
    implicitHeight: 240
    radius: width / 2
    color: inked ? "#0A6C9E" : Theme.surface
    border { color: Theme.line; width: inked ? 0 : Theme.strokeStrong }
    scale: 1 + punch.offset

    Column {
        anchors.centerIn: parent
        visible: stamp.labelled

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: stamp.count
            size: Theme.textLarge
            strong: true
            color: Theme.inverse
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: Strings.get("3119"); color: Theme.inverse }
    }

    SequentialAnimation {
        id: sequence
        PauseAnimation { duration: 1000 }
        PropertyAction { target: stamp; property: "inked"; value: true }
        PauseAnimation { duration: stamp.delay }
        ScriptAction {
            script: {
                stamp.labelled = true
                Sounds.play("SE_ScoreSmash")
                if (stamp.comboSound !== "")
                    Sounds.play(stamp.comboSound)
            }
        }
        Punch { id: punch; strength: 1.5; duration: 500; easing.type: Easing.InQuint }
    }
}
