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

                Behavior on shown { NumberAnimation { duration: 200 } }
                SequentialAnimation on scale {
                    id: punch
                    running: false
                    NumberAnimation { to: 1.25; duration: 80 }
                    NumberAnimation { to: 1; duration: 170; easing.type: Easing.OutElastic }
                }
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

        // The column, scaled to the room between the bar and the keys.
        Item {
            id: area
            anchors { top: gauge.bottom; topMargin: Theme.gapSmall; bottom: keysPanel.top; horizontalCenter: parent.horizontalCenter }
            width: view.manager.columnWidth * scale
            clip: true

            Item {
                id: column
                width: view.manager.columnWidth
                height: view.manager.columnHeight
                scale: area.height / height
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
                    model: view.manager.blocks

                    VocaJumpBlockView {
                        required property VocaJumpBlock modelData
                        block: modelData
                        columnWidth: column.width
                    }
                }
                Avatar {
                    id: avatar
                    objectName: "VocaJumpCharacter"
                    property real lift: 0
                    property real fromX: 0
                    property real fromY: 0
                    property real progress: 1
                    readonly property real footX: view.manager.standing ? column.width / 2 + view.manager.standing.x : column.width / 2
                    readonly property real footY: view.manager.standing ? -view.manager.standing.y - 150 : -view.manager.platformY
                    x: footX + fromX * (1 - progress) - width / 2
                    y: footY + fromY * (1 - progress) - height - 300 * Math.sin(Math.PI * progress)
                    height: 260
                    control: view.manager.character
                    visible: !view.manager.result.shown

                    NumberAnimation { id: arc; target: avatar; property: "progress"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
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

    Connections {
        target: view.manager
        function onJumped() {
            avatar.fromX = avatar.x + avatar.width / 2 - avatar.footX
            avatar.fromY = avatar.y + avatar.height - avatar.footY
            arc.restart()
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
