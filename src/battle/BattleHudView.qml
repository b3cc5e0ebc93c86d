pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Battle

// One side's display: portrait and name, the point bar, the combo and the rage gauge, and the side's buffs. It
// flashes and shakes as the side attacks and is hit.
Item {
    id: view
    required property BattleUIHUD hud
    // Where it rests; the arena slides it in from the side.
    property real slide: 0
    property real lunge: 0

    function reset() {
        hitLight.stop()
        finalMotion.stop()
        finalHitMotion.stop()
        punchMotion.stop()
        victoryLater.stop()
        lunge = 0
        light.opacity = 1
        punch.scale = 1
        punch.visible = false
    }

    implicitWidth: 520
    implicitHeight: 300

    Connections {
        target: view.hud
        function onAttacked() { flash.restart(); spark.play() }
        function onHit() { hitLight.restart() }
        function onFinalAttacked() {
            flash.restart()
            spark.play()
            finalMotion.restart()
            punchMotion.restart()
            victoryLater.restart()
        }
        function onFinalHit() { hitLight.stop(); finalHitMotion.restart() }
    }

    Rectangle {
        id: card
        objectName: view.hud.isMe ? "MyHud" : "OtherHud"
        x: view.slide + view.lunge
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.surface
        border { color: view.hud.angry ? Theme.wrong : Theme.line; width: view.hud.angry ? 6 : Theme.stroke }

        Rectangle {
            id: glow
            objectName: "sp_Background"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.gold
            opacity: 0
        }

        // The side's light, along the top; a hit blinks it and a defeat puts it out.
        Rectangle {
            id: light
            objectName: "sp_Light"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radius / 2 }
            height: 12
            radius: 6
            color: view.hud.isMe ? Theme.primary : Theme.wrong
        }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall
                layoutDirection: view.hud.isMe ? Qt.LeftToRight : Qt.RightToLeft

                PortraitView {
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    control: view.hud.portrait
                    enabled: false
                }
                FitLabel {
                    objectName: "tmp_NickName"
                    Layout.fillWidth: true
                    horizontalAlignment: view.hud.isMe ? Text.AlignLeft : Text.AlignRight
                    text: view.hud.nickname
                    strong: true
                }
            }

            Rectangle {
                objectName: "sd_Point"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                radius: 20
                color: Theme.blank

                Rectangle {
                    id: bar
                    readonly property real share: Math.max(0, Math.min(1, view.hud.barValue / view.hud.barMax))
                    anchors { top: parent.top; bottom: parent.bottom }
                    x: view.hud.isMe ? 0 : parent.width - width
                    width: Math.max(height, parent.width * share)
                    radius: 20
                    color: view.hud.isMe ? Theme.primary : Theme.wrong
                    visible: share > 0
                    Behavior on width { NumberAnimation { duration: 1000 } }

                    Item {
                        objectName: "ps_Spark"
                        anchors { verticalCenter: parent.verticalCenter; horizontalCenter: view.hud.isMe ? parent.right : parent.left }
                        ParticleBurst { id: spark; count: 10; reach: 90; particleSize: 36; duration: 1000; colors: [Theme.gold, "white"] }
                    }
                }
                Label {
                    objectName: "t_Point"
                    anchors.centerIn: parent
                    text: Math.round(view.hud.barValue) + " / " + view.hud.barMax
                    size: Theme.textSmall
                    strong: true
                    color: Theme.ink
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall
                layoutDirection: view.hud.isMe ? Qt.LeftToRight : Qt.RightToLeft

                Label {
                    objectName: "tmp_Combo"
                    text: Strings.get("battle_combo")
                    size: Theme.textSmall
                    color: Theme.muted
                }
                Label {
                    objectName: "tmp_ComboCount"
                    text: view.hud.combo
                    strong: true
                }
                Item { Layout.fillWidth: true }
                Repeater {
                    model: view.hud.rageTotal

                    Rectangle {
                        id: segment
                        required property int index
                        readonly property bool lit: index < view.hud.rageLit
                        objectName: "tg_Rage" + index
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        radius: 8
                        color: lit ? Theme.wrong : Theme.blank
                        border { color: Theme.line; width: Theme.stroke }
                        Label {
                            anchors.centerIn: parent
                            visible: segment.lit
                            text: "🔥"
                            size: Theme.textTiny
                        }
                        Connections {
                            target: view.hud
                            function onRageLitUp(lit) { if (lit === segment.index) pop.restart() }
                        }
                        // A segment that lights up starts three times its size and settles while it fades in.
                        ParallelAnimation {
                            id: pop
                            NumberAnimation { target: segment; property: "scale"; from: 3; to: 1; duration: 1000; easing.type: Easing.OutElastic }
                            NumberAnimation { target: segment; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutExpo }
                        }
                    }
                }
            }
        }

        Row {
            objectName: "BattleUIBuffInfoControl"
            anchors { top: parent.bottom; topMargin: Theme.gapSmall }
            x: view.hud.isMe ? 0 : parent.width - width
            spacing: Theme.gapSmall
            // A cell stays while the row changes, so that each new buff plays its own appearance.
            Repeater {
                model: view.hud.buffs.cells.length
                BattleItemIcon {
                    id: buff
                    required property int index
                    readonly property var cell: view.hud.buffs.cells[index]
                    readonly property int appearances: cell.appearances
                    // The punch swings about the scale that it starts from, five times, dying away.
                    property real punchFrom: 1
                    property real punchTime: 0
                    objectName: "BuffInfo" + index
                    visible: cell.shown
                    icon: cell.icon
                    size: 64
                    opacity: 0.75
                    onAppearancesChanged: if (cell.shown) appear.restart()
                    function startPunch() { punchFrom = scale }
                    onPunchTimeChanged: if (appear.running) scale = punchFrom + (1 - punchTime) * Math.sin(punchTime * 10 * Math.PI)

                    SequentialAnimation {
                        id: appear
                        PropertyAction { target: buff; property: "opacity"; value: 1 }
                        ScriptAction { script: buff.startPunch() }
                        NumberAnimation { target: buff; property: "punchTime"; from: 0; to: 1; duration: 500 }
                        NumberAnimation { target: buff; property: "scale"; to: 1; duration: 1000; easing.type: Easing.InExpo }
                        NumberAnimation { target: buff; property: "opacity"; to: 0.75; duration: 500 }
                    }
                }
            }
        }
    }

    Item {
        objectName: "ps_getHit"
        anchors.centerIn: card
        ParticleBurst { id: hitBurst; count: 10; reach: 220; glyph: "flash_on"; colors: [Theme.wrong, Theme.gold] }
    }
    Item {
        objectName: "ps_victory"
        anchors.centerIn: card
        ParticleBurst { id: victoryBurst; count: 16; reach: 320; duration: 1200; colors: [Theme.gold, Theme.primary] }
    }
    // Full rage: flames rise off the display for as long as it lasts.
    Item {
        objectName: "ps_anger"
        anchors { horizontalCenter: card.horizontalCenter; top: card.top }
        visible: view.hud.angry
        ParticleBurst { id: anger; count: 8; reach: 160; glyph: "whatshot"; colors: [Theme.wrong, Theme.gold] }
        SequentialAnimation {
            running: view.hud.angry
            loops: Animation.Infinite
            ScriptAction { script: anger.play() }
            PauseAnimation { duration: 800 }
        }
    }
    // The fist of the final attack, on the side that faces the opponent.
    Emoji {
        id: punch
        objectName: "sp_Punch"
        anchors { verticalCenter: card.verticalCenter; horizontalCenter: view.hud.isMe ? card.right : card.left }
        visible: false
        text: "👊"
        size: 120
        transform: Scale { origin.x: punch.width / 2; xScale: view.hud.isMe ? -1 : 1 }
    }

    Label {
        objectName: view.hud.isMe ? "t_MyGreeting" : "tmp_Message"
        visible: false
        text: view.hud.greeting
    }

    // The background flashes five times.
    SequentialAnimation {
        id: flash
        loops: 5
        NumberAnimation { target: glow; property: "opacity"; from: 0; to: 0.6; duration: 100 }
        NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 100 }
    }
    // The light blinks out and back as the blows land.
    SequentialAnimation {
        id: hitLight
        PauseAnimation { duration: 500 }
        ScriptAction { script: hitBurst.play() }
        NumberAnimation { target: light; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InOutBounce }
        NumberAnimation { target: light; property: "opacity"; to: 1; duration: 250; easing.type: Easing.InOutBounce }
        NumberAnimation { target: light; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InOutBounce }
        NumberAnimation { target: light; property: "opacity"; to: 1; duration: 750; easing.type: Easing.InOutBounce }
    }
    SequentialAnimation {
        id: finalMotion
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? -200 : 200; duration: 1000; easing.type: Easing.OutSine }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? 200 : -200; duration: 125; easing.type: Easing.OutBounce }
        NumberAnimation { target: view; property: "lunge"; to: 0; duration: 1000; easing.type: Easing.OutSine }
    }
    SequentialAnimation {
        id: punchMotion
        PropertyAction { target: punch; property: "visible"; value: true }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: punch; property: "scale"; from: 1; to: 2; duration: 1000; easing.type: Easing.OutSine }
        PauseAnimation { duration: 125 }
        NumberAnimation { target: punch; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutSine }
        PropertyAction { target: punch; property: "visible"; value: false }
    }
    SequentialAnimation {
        id: victoryLater
        PauseAnimation { duration: 3000 }
        ScriptAction { script: victoryBurst.play() }
    }
    SequentialAnimation {
        id: finalHitMotion
        PauseAnimation { duration: 500 }
        ScriptAction { script: hitBurst.play() }
        PauseAnimation { duration: 1500 }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? -1000 : 1000; duration: 250; easing.type: Easing.OutBounce }
        PauseAnimation { duration: 750 }
        NumberAnimation { target: light; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.OutExpo }
    }
}
