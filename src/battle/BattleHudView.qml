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
        hitMotion.stop()
        finalMotion.stop()
        finalHitMotion.stop()
        lunge = 0
    }

    implicitWidth: 520
    implicitHeight: 300

    Connections {
        target: view.hud
        function onAttacked() { flash.restart() }
        function onHit() { hitMotion.restart() }
        function onFinalAttacked() { flash.restart(); finalMotion.restart() }
        function onFinalHit() { finalHitMotion.restart() }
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
                        SequentialAnimation {
                            id: pop
                            PropertyAction { target: segment; property: "scale"; value: 3 }
                            NumberAnimation { target: segment; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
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
            Repeater {
                model: view.hud.buffs.cells
                BattleItemIcon {
                    required property var modelData
                    required property int index
                    objectName: "BuffInfo" + index
                    visible: modelData.shown
                    icon: modelData.icon
                    size: 64
                    opacity: 0.75
                }
            }
        }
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
    SequentialAnimation {
        id: hitMotion
        PauseAnimation { duration: 1300 }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? -100 : 100; duration: 100; easing.type: Easing.OutBounce }
        NumberAnimation { target: view; property: "lunge"; to: 0; duration: 125 }
    }
    SequentialAnimation {
        id: finalMotion
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? -200 : 200; duration: 1000; easing.type: Easing.OutSine }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? 200 : -200; duration: 125; easing.type: Easing.OutBounce }
        NumberAnimation { target: view; property: "lunge"; to: 0; duration: 1000; easing.type: Easing.OutSine }
    }
    SequentialAnimation {
        id: finalHitMotion
        PauseAnimation { duration: 2000 }
        NumberAnimation { target: view; property: "lunge"; to: view.hud.isMe ? -1000 : 1000; duration: 250; easing.type: Easing.OutBounce }
    }
}
