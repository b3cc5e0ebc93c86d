pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Lumora.Ui
import Lumora.Lesson
import Lumora.Speech

// The microphone, with what to do above it and a guide box under it.
Item {
    id: view

    required property SpeakingButtonControl control
    readonly property int diameter: 230
    readonly property color tint: control.listening ? "#E8670C" : Theme.primary
    // Where buttons beside the microphone line up.
    readonly property real middle: frame.y + diameter / 2

    implicitWidth: Theme.contentWidth
    implicitHeight: 440

    Label {
        id: message

        readonly property int prompt: view.control.prompt
        property int dots

        objectName: "tmp_Message"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: frame.top; bottomMargin: Theme.gap }
        visible: prompt !== SpeakingButtonControl.None
        text: view.control.message + (listening.running ? ".".repeat(dots) : "")
        strong: true
        onPromptChanged: {
            arrival.stop()
            scale = opacity = 1
            if (prompt === SpeakingButtonControl.Ready)
                arrival.start()
            else if (prompt === SpeakingButtonControl.Retry)
                jolt.restart()
        }
        transform: Scale { origin { x: message.width / 2; y: message.height / 2 } xScale: 1 + jolt.offset; yScale: xScale }

        SequentialAnimation {
            id: arrival
            PropertyAction { target: message; property: "scale"; value: 0 }
            PauseAnimation { duration: 1250 }
            NumberAnimation { target: message; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
        }
        Punch { id: jolt; strength: 0.25; vibrato: 5; duration: 500 }
        NumberAnimation on dots {
            id: listening
            running: message.visible && message.prompt === SpeakingButtonControl.Listening
            from: 0; to: 4; duration: 1250; loops: Animation.Infinite
        }
        SequentialAnimation {
            running: message.visible && message.prompt === SpeakingButtonControl.Analyzing
            loops: Animation.Infinite
            NumberAnimation { target: message; property: "opacity"; to: 0.4; duration: 750 }
            NumberAnimation { target: message; property: "opacity"; to: 1; duration: 750 }
        }
    }

    Item {
        id: frame

        objectName: "sp_Frame"
        anchors { centerIn: parent; verticalCenterOffset: Theme.gapSmall }
        width: view.diameter
        height: view.diameter
        visible: view.control.frameShown
        onVisibleChanged: if (visible) fadeIn.restart()

        NumberAnimation on opacity { id: fadeIn; running: false; from: 0; to: 1; duration: 750; easing.type: Easing.OutCubic }

        Repeater {
            model: 2

            Rectangle {
                id: ring

                required property int index
                property real phase: 1
                // While it listens the rings are its sound waves, and follow one another without a pause.
                readonly property bool live: view.control.soundAnimated

                anchors.fill: parent
                visible: waves.running || invitation.running
                radius: width / 2
                color: view.tint
                opacity: 0.4 * (1 - phase)
                scale: 1 + 0.45 * phase

                SequentialAnimation {
                    id: invitation
                    running: frame.visible && view.control.ringing
                    loops: Animation.Infinite
                    PropertyAction { target: ring; property: "phase"; value: 1 }
                    PauseAnimation { duration: 2000 + 500 * ring.index }
                    NumberAnimation { target: ring; property: "phase"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutCubic }
                    PauseAnimation { duration: 500 - 500 * ring.index }
                }
                SequentialAnimation {
                    id: waves
                    running: frame.visible && ring.live
                    PauseAnimation { duration: 500 * ring.index }
                    NumberAnimation { target: ring; property: "phase"; from: 0; to: 1; duration: 1000; loops: Animation.Infinite }
                }
            }
        }

        TapArea {
            id: microphone

            objectName: "bt_Speaking"
            anchors.fill: parent
            enabled: view.control.interactable
            text: Strings.get("speaking_microphone")
            onClicked: view.control.click()

            background: Rectangle {
                radius: width / 2
                color: Qt.darker(view.tint, 1.3)

                Rectangle {
                    y: microphone.down ? 0 : -Theme.keyDepth / 2
                    width: parent.width
                    height: parent.height - Theme.keyDepth / 2
                    radius: width / 2
                    color: view.tint
                }
            }

            Icon {
                objectName: "sp_Mic"
                anchors { centerIn: parent; verticalCenterOffset: -Theme.keyDepth / 2 }
                visible: !spectrum.visible
                text: view.control.analyzing ? "graphic_eq" : "mic"
                size: 130
                color: Theme.inverse
                scale: 1 + heard.offset + go.offset
            }
            Row {
                id: spectrum
                objectName: "go_Slider"
                anchors.centerIn: parent
                height: 130
                visible: view.control.levels.length > 0
                spacing: 6

                Repeater {
                    model: view.control.levels.length

                    Rectangle {
                        required property int index
                        y: (spectrum.height - height) / 2
                        width: 10
                        height: Math.max(width, spectrum.height * (view.control.levels[index] ?? 0))
                        radius: width / 2
                        color: Theme.inverse
                    }
                }
            }
        }

        Shape {
            objectName: "sp_AnalyticsGauge"
            anchors.fill: parent
            visible: view.control.gauge > 0

            ShapePath {
                strokeColor: Theme.gold
                strokeWidth: 14
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: view.diameter / 2
                    centerY: centerX - Theme.keyDepth / 4
                    radiusX: centerX + 14
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 360 * view.control.gauge
                }
            }
        }
    }

    Badge {
        id: guide

        readonly property int type: view.control.guide

        objectName: "go_Guide"
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: Theme.gap }
        visible: opacity > 0 && frame.visible
        opacity: view.control.guideShown ? 1 : 0
        size: Theme.textSmall
        text: view.control.guideText
        color: type === SpeakingButtonControl.Excellent ? Theme.correct
             : type === SpeakingButtonControl.Fail ? Theme.wrong : Theme.ink
        onTextChanged: pop.restart()

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        NumberAnimation on scale { id: pop; running: false; from: 0; to: 1; duration: 750; easing.type: Easing.OutBounce }
    }

    Item {
        anchors.centerIn: frame

        OXEffect { id: stamp; opacity: frame.visible ? 1 : 0 }
        ParticleBurst {
            id: confetti
            objectName: "ps_Confetti"
            count: 24
            reach: 440
            colors: [Theme.gold, Theme.correct, Theme.primary, Theme.wrong]
        }
    }

    Punch { id: heard; strength: 0.08; vibrato: 1; duration: 400 }
    Punch { id: go; strength: 0.3; vibrato: 1; duration: 400 }

    Connections {
        target: view.control

        function onStamped(isCorrect: bool, scale: real) {
            stamp.correct = isCorrect
            stamp.ratio = scale
            stamp.play()
        }
        function onCelebrated() { confetti.play() }
        function onPunched() { heard.start() }
        function onStarted() { go.restart() }
    }
}
