import QtQuick
import Lumora.Ui
import Lumora.Lesson

// An answer button: as wide as its text unless it is given a width. It blinks while it is hinted, and stays sunk
// while its piece is in use.
Item {
    id: view
    required property ExampleControl example
    property int size: Theme.textButton
    property real leastWidth: Theme.touch
    // For one that is given a width: a long text may take two lines.
    property bool wraps
    property real blink

    visible: example.shown
    implicitWidth: Math.max(leastWidth, label.implicitWidth + 60)
    implicitHeight: Theme.buttonHeight

    TapArea {
        id: button
        objectName: "bt_Example"
        anchors.fill: parent
        enabled: view.example.enableClick
        text: view.example.text
        Accessible.checked: view.example.clicked
        transform: Scale { origin.x: button.width / 2; xScale: 1 + punch.offset }
        onClicked: view.example.OnClickExample()

        background: KeyFace {
            down: button.down || view.example.clicked
            face: view.example.approved ? Theme.correctSoft : view.example.clicked ? Theme.blank : Theme.surface
            outline: view.example.approved ? Theme.correct : view.example.hinted ? Theme.gold : Theme.edge

            Rectangle {
                objectName: "sp_Hint"
                anchors.fill: parent
                visible: view.example.hinted
                radius: Theme.radius
                color: Theme.gold
                opacity: 0.6 * view.blink
            }
            Icon {
                anchors { right: parent.right; top: parent.top; margins: -Theme.keyDepth }
                visible: view.example.hinted
                text: "auto_awesome"
                color: Theme.primary
            }
            FitLabel {
                id: label
                objectName: "tmp_Word"
                anchors { fill: parent; margins: 8; leftMargin: Theme.radiusSmall; rightMargin: Theme.radiusSmall }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: view.wraps ? Text.Wrap : Text.NoWrap
                fontSizeMode: view.wraps ? Text.Fit : Text.FixedSize
                text: view.example.text
                size: view.size
                strong: true
                color: view.example.approved ? Theme.correct : view.example.clicked ? Theme.muted : Theme.ink
                Accessible.ignored: true
            }
            Rectangle {
                id: flash
                anchors.fill: parent
                visible: opacity > 0
                opacity: 0
                radius: Theme.radius
                color: Theme.primarySoft
                border { color: Theme.primary; width: Theme.strokeStrong }
            }
            FitLabel {
                id: echo
                anchors.fill: label
                visible: opacity > 0
                opacity: 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: label.wrapMode
                fontSizeMode: label.fontSizeMode
                size: view.size
                strong: true
                color: Theme.primary
                Accessible.ignored: true
            }
        }
    }

    SequentialAnimation on blink {
        running: view.example.hinted && view.visible
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0; duration: 750 }
        NumberAnimation { from: 0; to: 1; duration: 750 }
    }
    SequentialAnimation {
        id: appearing
        running: true
        PropertyAction { target: label; property: "opacity"; value: 0 }
        PauseAnimation { duration: 300 }
        NumberAnimation { target: label; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutQuad }
    }
    ParallelAnimation {
        id: flashing
        NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.InCubic }
        NumberAnimation { target: echo; property: "opacity"; from: 1; to: 0; duration: 500; easing.type: Easing.InCubic }
    }
    Punch { id: punch; vibrato: 3 }

    Connections {
        target: view.example

        function onDealt() {
            label.opacity = 0
            appearing.restart()
        }
        function onFlashed(text: string) {
            echo.text = text
            flashing.restart()
            // A button that spans the screen has no room to swell.
            punch.strength = view.wraps ? 0 : 0.2
            punch.duration = 200
            punch.restart()
        }
        function onReleased() {
            punch.strength = -0.1
            punch.duration = 250
            punch.restart()
        }
    }
}
