pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Games

Rectangle {
    id: view

    required property VocaJumpScene scene
    readonly property VocaJumpManager manager: scene.manager
    readonly property VocaJumpUI hud: manager.ui
    readonly property var bands: ["#DDF1FF", "#E9E3FF", "#FFE9D6", "#DFF5E4"]

    anchors.fill: parent
    color: bands[hud.band] ?? bands[0]

    Behavior on color { ColorAnimation { duration: 800 } }

    // Each colour band has its own slow flurry behind the column; only the band shown plays.
    Repeater {
        model: view.bands.length

        Item {
            id: band
            required property int index
            readonly property bool playing: view.hud.band === index && !view.manager.result.shown
            anchors.fill: parent
            opacity: playing ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: 800 } }

            Repeater {
                model: 10

                Icon {
                    id: flake
                    required property int index
                    readonly property real rise: 7000 + (index * 1733) % 5000
                    x: (index * 0.1 + 0.05) * view.width - width / 2
                    text: ["cloud", "star", "lens", "ac_unit"][band.index]
                    size: 40 + (index * 37) % 60
                    color: "white"
                    opacity: 0.55

                    SequentialAnimation on y {
                        running: band.visible
                        loops: Animation.Infinite
                        PropertyAction { value: view.height + 100 }
                        PauseAnimation { duration: flake.index * 450 }
                        NumberAnimation { from: view.height + 100; to: -100; duration: flake.rise }
                    }
                }
            }
        }
    }

    Item {
        id: play
        anchors.fill: parent
        visible: !noCards.visible
        enabled: view.manager.touchable && !view.manager.result.shown

        // The top bar: pause, altitude, time and the level's blanks, then the fever gauge.
        RowLayout {
            id: bar
            x: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: Theme.barHeight + 2 * Theme.gap
            spacing: Theme.gap

            IconButton {
                objectName: "bt_Pause"
                glyph: "pause"
                text: Strings.get("1032")
                onClicked: view.hud.OnClickClose()
            }
            Label {
                id: altitude
                objectName: "tmp_Altitude"
                property int shown: view.hud.altitude
                Layout.fillWidth: true
                text: shown + "m"
                size: Theme.textLarge
                strong: true
                color: view.hud.goalReached ? "#8A5A00" : Theme.ink

                // A punch: a quarter bigger at once, then five shrinking swings back to rest in a quarter second.
                property real punched: 1
                scale: 1 + 0.25 * (1 - punched) * Math.cos(punched * Math.PI * 5)
                transformOrigin: Item.Left

                Behavior on shown { NumberAnimation { duration: 200 } }
                NumberAnimation { id: punch; target: altitude; property: "punched"; from: 0; to: 1; duration: 250 }
            }
            Badge { objectName: "go_pass"; visible: view.hud.goalReached; text: Strings.get("jump_goal_reached") }
            Panel {
                implicitWidth: 200
                implicitHeight: Theme.barHeight

                Column {
                    anchors.centerIn: parent
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: Strings.get("1014"); size: Theme.textTiny; color: Theme.muted }
                    Label {
                        objectName: "tmp_RemainTime"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.hud.remainTime
                        size: Theme.textTitle
                        strong: true
                        color: view.hud.remainTime < 10 ? Theme.wrong : Theme.ink
                    }
                }
            }
            Panel {
                implicitWidth: 200
                implicitHeight: Theme.barHeight

                Column {
                    anchors.centerIn: parent
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: Strings.get("jump_blank"); size: Theme.textTiny; color: Theme.muted }
                    Label { objectName: "tmp_Blank"; anchors.horizontalCenter: parent.horizontalCenter; text: view.hud.blank; size: Theme.textTitle; strong: true }
                }
            }
        }
        Gauge {
            id: gauge
            objectName: "sd_Fever"
            anchors { top: bar.bottom; horizontalCenter: parent.horizontalCenter }
            width: Theme.contentWidth
            value: view.hud.feverShown ? drain : view.hud.fever / view.hud.feverMax
            property real drain: 1
            fill: view.hud.feverShown ? Theme.wrong : Theme.gold

            NumberAnimation {
                target: gauge
                property: "drain"
                running: view.hud.feverShown
                from: 1
                to: 0
                duration: view.hud.feverDuration * 1000
            }
        }

        // The column, scaled to the room between the bar and the keys, but never wider than the screen: on a tall
        // phone it keeps to the screen's width and stands on the keys, with more sky above.
        Item {
            id: area
            anchors { top: gauge.bottom; topMargin: Theme.gapSmall; bottom: keysPanel.top; horizontalCenter: parent.horizontalCenter }
            width: view.manager.columnWidth * column.scale
            clip: true

            Item {
                id: column
                objectName: "VocaJumpColumn"
                y: area.height - height * scale
                width: view.manager.columnWidth
                height: view.manager.columnHeight
                scale: Math.min(area.height / height, view.width / width)
                transformOrigin: Item.TopLeft

                Rectangle {
                    objectName: "VocaJumpStartPos"
                    x: (parent.width - width) / 2
                    y: -view.manager.platformY
                    width: 420
                    height: 40
                    radius: 20
                    color: Theme.primary
                }
                Repeater {
                    id: blockViews
                    model: view.manager.blocks

                    VocaJumpBlockView {
                        required property VocaJumpBlock modelData
                        block: modelData
                        columnWidth: column.width
                        sink: view.sinkOf(modelData)
                    }
                }

                // The trail: while the avatar is in the air it leaves dots behind, white or flames in a fever, that fade
                // where they were dropped.
                Repeater {
                    id: trail
                    property int next: 0
                    model: 8

                    Item {
                        id: dot
                        required property int index
                        property bool fever: false
                        function drop() {
                            fever = view.manager.isFever
                            x = avatar.x + avatar.width / 2
                            y = avatar.y + avatar.height * 0.55
                            fade.restart()
                        }
                        opacity: 0

                        NumberAnimation { id: fade; target: dot; property: "opacity"; from: 0.75; to: 0; duration: 320 }
                        Rectangle {
                            objectName: "tr_normal"
                            anchors.centerIn: parent
                            visible: !dot.fever
                            width: 16 + 30 * dot.opacity
                            height: width
                            radius: width / 2
                            color: "white"
                        }
                        Icon {
                            objectName: "tr_fever"
                            anchors.centerIn: parent
                            visible: dot.fever
                            text: "whatshot"
                            size: 40 + 60 * dot.opacity
                            color: dot.index % 2 ? Theme.gold : Theme.wrong
                        }
                    }
                }
                Timer {
                    interval: 35
                    repeat: true
                    triggeredOnStart: true
                    running: jump.running
                    onTriggered: {
                        const dot = trail.itemAt(trail.next) as Item
                        if (dot)
                            dot.drop()
                        trail.next = (trail.next + 1) % trail.count
                    }
                }

                Avatar {
                    id: avatar
                    objectName: "VocaJumpCharacter"
                    /// Where the avatar is, from the foot of the block it goes to: across, and up.
                    property real offX: 0
                    property real offY: 0
                    readonly property real footX: view.footX(view.manager.standing)
                    readonly property real footY: view.footY(view.manager.standing, view.sink)
                    x: footX + offX - width / 2
                    y: footY - offY - height
                    height: 260
                    control: view.manager.character
                    visible: !view.manager.result.shown
                }
                ParticleBurst {
                    objectName: "ps_fever"
                    anchors.centerIn: undefined
                    x: avatar.x + avatar.width / 2
                    y: avatar.y + avatar.height / 2
                    count: 10
                    reach: 190
                    particleSize: 46
                    glyph: "whatshot"
                    colors: [Theme.wrong, Theme.gold]
                    duration: 700
                    visible: view.manager.isFever && avatar.visible

                    Timer {
                        interval: 650
                        repeat: true
                        triggeredOnStart: true
                        running: view.manager.isFever && avatar.visible
                        onTriggered: parent.play()
                    }
                }
                ParticleBurst {
                    id: sparkle
                    objectName: "ps_landing"
                    anchors.centerIn: undefined
                    x: avatar.x + avatar.width / 2
                    y: avatar.y + avatar.height
                    count: 9
                    reach: 150
                    particleSize: 40
                    glyph: "star"
                    colors: [Theme.gold, "white"]
                    duration: 600
                    visible: !view.manager.isFever
                }
                Rectangle {
                    objectName: "DeadLine"
                    y: -view.manager.deadLine
                    width: parent.width
                    height: 6
                    color: Theme.wrong
                    opacity: 0.4
                }
            }
        }

        // The keys: the target's missing letters among wrong ones, or the two fever keys.
        Panel {
            id: keysPanel
            objectName: "VocaJumpKeys"
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: Theme.contentWidth
            height: 300
            color: view.manager.isFever ? Theme.wrongSoft : Theme.surface

            Flow {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall
                visible: !view.manager.isFever

                Repeater {
                    model: view.manager.keys

                    PrimaryButton {
                        required property string modelData
                        objectName: "key_" + modelData
                        width: 150
                        face: Theme.surface
                        text: modelData
                        size: Theme.textTitle
                        onClicked: view.manager.OnClickKey(modelData)
                    }
                }
                PrimaryButton {
                    objectName: "bt_Remove"
                    width: 150
                    face: Theme.line
                    glyph: "backspace"
                    text: ""
                    onClicked: view.manager.OnClickRemove()
                }
            }
            Row {
                objectName: "FeverUI"
                anchors.centerIn: parent
                spacing: 2 * Theme.gap
                visible: view.manager.isFever

                Repeater {
                    model: view.manager.feverKeys

                    PrimaryButton {
                        required property string modelData
                        required property int index
                        objectName: "bt_Fever" + index
                        width: 360
                        height: 200
                        face: Theme.wrong
                        text: modelData
                        size: Theme.textLarge
                        onClicked: view.manager.OnClickFeverKey(index)
                    }
                }
            }
        }

        Label {
            objectName: "tmp_FeverRemainTime"
            anchors.centerIn: area
            visible: view.hud.feverCountdownShown && view.manager.isFever
            text: view.hud.feverRemainTime
            size: 200
            strong: true
            color: Theme.wrong
            opacity: 0.6
        }
        Label {
            anchors { horizontalCenter: area.horizontalCenter; top: area.top; topMargin: Theme.gap }
            visible: view.manager.isFever
            text: Strings.get("jump_fever")
            size: Theme.textLarge
            strong: true
            color: Theme.wrong
        }
    }

    // The landing presses the block's content down; it stays down once it has settled.
    property real sink: 0
    readonly property real landedSink: 50
    property VocaJumpBlock lastStanding: null

    function sinkOf(block) {
        if (!block || !block.completed)
            return 0
        return block === view.manager.standing ? view.sink : view.landedSink
    }
    function footX(block) { return block ? column.width / 2 + block.x : column.width / 2 }
    // The feet stand on the top edge of the block's word, however tall its meaning makes it, and sink with it. Every
    // block has its view: the game makes its blocks once as it begins, and after that only moves them.
    function footY(block, blockSink) {
        if (!block)
            return -view.manager.platformY
        for (let shown = 0; shown < blockViews.count; ++shown) {
            const item = blockViews.itemAt(shown) as VocaJumpBlockView
            if (item && item.block === block)
                return item.y + blockSink
        }
    }

    // Up and down in half a second each way, while it glides across to the target's middle; at the end of the glide it
    // lands, and the block gives under it.
    ParallelAnimation {
        id: jump
        SequentialAnimation {
            NumberAnimation { target: avatar; property: "offY"; to: 300; duration: 250; easing.type: Easing.OutCirc }
            NumberAnimation { target: avatar; property: "offY"; to: 0; duration: 250; easing.type: Easing.InCirc }
        }
        SequentialAnimation {
            NumberAnimation { target: avatar; property: "offX"; to: 0; duration: 500; easing.type: Easing.OutQuad }
            ScriptAction {
                script: {
                    sparkle.play()
                    landing.restart()
                }
            }
        }
    }
    NumberAnimation {
        id: landing
        target: view
        property: "sink"
        from: 0
        to: view.landedSink
        duration: 1000
        easing { type: Easing.OutElastic; amplitude: 2 }
    }

    Connections {
        target: view.manager
        // The avatar sets off from where it is now, which the new target's foot no longer tells.
        function onJumped() {
            const from = view.lastStanding
            const fromX = view.footX(from) + avatar.offX
            const fromY = view.footY(from, from && from.completed ? view.sink : 0) - avatar.offY
            jump.stop()
            landing.stop()
            view.sink = 0
            view.lastStanding = view.manager.standing
            avatar.offX = fromX - avatar.footX
            avatar.offY = avatar.footY - fromY
            jump.restart()
        }
    }
    Connections {
        target: view.hud
        function onAltitudeChanged() { if (view.hud.goalReached) punch.restart() }
    }

    Column {
        id: noCards
        objectName: "noCards"
        anchors.centerIn: parent
        width: Theme.contentWidth
        spacing: 2 * Theme.gap
        visible: view.manager.blocks.length === 0 && !view.manager.result.shown

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; text: "🃏"; size: 200 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.get("quiz_unit_too_few_cards")
        }
        PrimaryButton {
            objectName: "bt_Leave"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.get("1031")
            onClicked: view.manager.result.OnClickClose()
        }
    }

    Repeater {
        model: view.manager.result.shown ? 1 : 0

        VocaJumpResultUIView {
            width: view.width
            height: view.height
            control: view.manager.result
            enabled: view.manager.touchable
        }
    }
}
