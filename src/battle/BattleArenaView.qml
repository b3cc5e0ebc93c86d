pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Avatar
import Lumora.Battle

// The stage: the two fighters who drop in, their names and balloons, the searching look, the lights and the
// Ready, Go of the opening. It plays what the arena controller tells it, in the arena's times.
Item {
    id: view
    required property UI_ArtBattle arena
    required property BattleUIHUD myHud
    required property BattleUIHUD otherHud
    // The HUDs slide in from the sides at the opening.
    property real hudSlide: 750
    property real lights: 0

    readonly property real ground: 640

    function reset() {
        entrance.stop()
        opening.stop()
        playerMotion.stand()
        opponentMotion.stand()
        player.y = -500
        opponent.y = -500
        playerName.x = -400
        opponentName.x = width + 400
        playerBalloon.scale = 0
        opponentBalloon.scale = 0
        countdown.visible = false
        ready.opacity = 0; ready.scale = 3
        go.opacity = 0; go.scale = 3
        hudSlide = 750
        lights = 0
        entrance.restart()
    }

    Component.onCompleted: reset()

    Connections {
        target: view.arena
        function onReset() { view.reset() }
        function onSearchStarted() { searchBalloon.scale = 0; searchGrow.restart() }
        function onOpening() { opening.restart() }
    }

    Art {
        anchors.fill: parent
        source: "art/Arena.svg"
        fillMode: Image.PreserveAspectCrop
    }

    Art {
        objectName: "sp_leftLight"
        x: 60; y: 0; width: 300; height: 560
        source: "art/Spotlight.svg"
        opacity: view.lights
        rotation: -12
    }
    Art {
        objectName: "sp_rightLight"
        x: view.width - 360; y: 0; width: 300; height: 560
        source: "art/Spotlight.svg"
        opacity: view.lights
        rotation: 12
    }

    Avatar {
        id: player
        control: MixAvatarController {}
        objectName: "rect_player"
        x: view.width / 2 - width - 60
        height: 330
        mirrored: !playerMotion.turned
        Component.onCompleted: view.myHud.dress(control)
        FighterMotion { id: playerMotion; fighter: player }
        Connections {
            target: view.myHud
            function onLooksChanged() { view.myHud.dress(player.control) }
            function onAttacked() { playerMotion.attack() }
            function onFinalAttacked() { playerMotion.finalAttack() }
            function onHit() { playerMotion.hit() }
            function onFinalHit() { playerMotion.finalHit() }
        }
    }

    Avatar {
        id: opponent
        control: MixAvatarController {}
        objectName: "rect_opponent"
        x: view.width / 2 + 60
        height: 330
        mirrored: opponentMotion.turned
        visible: view.arena.battling
        Component.onCompleted: view.otherHud.dress(control)
        FighterMotion { id: opponentMotion; fighter: opponent }
        Connections {
            target: view.otherHud
            function onLooksChanged() { view.otherHud.dress(opponent.control) }
            function onAttacked() { opponentMotion.attack() }
            function onFinalAttacked() { opponentMotion.finalAttack() }
            function onHit() { opponentMotion.hit() }
            function onFinalHit() { opponentMotion.finalHit() }
        }
    }

    Rectangle {
        id: playerName
        objectName: "rect_playerName"
        y: view.ground + 10
        width: 300; height: 70; radius: 35
        color: Theme.primary
        FitLabel {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: view.myHud.nickname
            color: "white"
            strong: true
        }
    }

    Rectangle {
        id: opponentName
        objectName: "rect_opponentName"
        y: view.ground + 10
        width: 300; height: 70; radius: 35
        color: Theme.wrong
        visible: view.arena.battling
        FitLabel {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: view.otherHud.nickname
            color: "white"
            strong: true
        }
    }

    Balloon {
        id: playerBalloon
        objectName: "tr_playerMessage"
        x: 40
        y: 140
        transformOrigin: Item.BottomRight
        text: view.myHud.greeting
    }

    Balloon {
        id: opponentBalloon
        objectName: "tr_opponentMessage"
        x: view.width - width - 40
        y: 140
        transformOrigin: Item.BottomLeft
        visible: view.arena.battling
        text: view.otherHud.greeting
    }

    Item {
        objectName: "go_searchingGroup"
        anchors.fill: parent
        visible: view.arena.searching

        Label {
            id: mystery
            x: view.width / 2 + 120
            y: view.ground - 300
            text: "?"
            size: 240
            strong: true
            color: "white"
            SequentialAnimation on opacity {
                running: view.arena.searching
                loops: Animation.Infinite
                NumberAnimation { to: 0.3; duration: 600 }
                NumberAnimation { to: 0.8; duration: 600 }
            }
        }

        Balloon {
            id: searchBalloon
            objectName: "tr_botMessage"
            x: view.width - width - 40
            y: 140
            transformOrigin: Item.BottomLeft
            text: view.arena.searchMessage
            textName: "t_Message"
        }
    }

    Item {
        id: countdown
        objectName: "go_readyGo"
        anchors.fill: parent
        visible: false
        Label {
            id: ready
            objectName: "tmp_ready"
            anchors.centerIn: parent
            text: Strings.get("battle_ready")
            size: Theme.textHero
            strong: true
            color: Theme.gold
            style: Text.Outline
            styleColor: Theme.ink
        }
        Label {
            id: go
            objectName: "tmp_go"
            anchors.centerIn: parent
            text: Strings.get("battle_go")
            size: Theme.textHero
            strong: true
            color: Theme.gold
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    SequentialAnimation {
        id: entrance
        NumberAnimation { target: player; property: "y"; to: view.ground - player.height; duration: 1000; easing.type: Easing.OutBounce }
        ParallelAnimation {
            NumberAnimation { target: playerName; property: "x"; to: view.width / 2 - playerName.width - 40; duration: 1000 }
            NumberAnimation { target: playerBalloon; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
        }
    }

    NumberAnimation {
        id: searchGrow
        target: searchBalloon; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic
    }

    // 4.55 s: the opponent comes in, Ready, Go, and the stage comes up.
    SequentialAnimation {
        id: opening
        NumberAnimation { target: opponent; property: "y"; from: -500; to: view.ground - opponent.height; duration: 700; easing.type: Easing.OutBounce }
        ParallelAnimation {
            NumberAnimation { target: opponentName; property: "x"; to: view.width / 2 + 40; duration: 700 }
            NumberAnimation { target: opponentBalloon; property: "scale"; to: 1; duration: 700; easing.type: Easing.OutElastic }
        }
        PropertyAction { target: countdown; property: "visible"; value: true }
        ParallelAnimation {
            NumberAnimation { target: ready; property: "scale"; from: 3; to: 1; duration: 700; easing.type: Easing.OutExpo }
            NumberAnimation { target: ready; property: "opacity"; from: 0; to: 1; duration: 700; easing.type: Easing.OutExpo }
        }
        NumberAnimation { target: ready; property: "opacity"; to: 0; duration: 350 }
        ParallelAnimation {
            NumberAnimation { target: go; property: "scale"; from: 3; to: 1; duration: 700; easing.type: Easing.OutExpo }
            NumberAnimation { target: go; property: "opacity"; from: 0; to: 1; duration: 700; easing.type: Easing.OutExpo }
        }
        NumberAnimation { target: go; property: "opacity"; to: 0; duration: 350 }
        PropertyAction { target: countdown; property: "visible"; value: false }
        ParallelAnimation {
            NumberAnimation { target: view; property: "lights"; to: 1; duration: 700; easing.type: Easing.OutBounce }
            NumberAnimation { target: view; property: "hudSlide"; to: 0; duration: 700; easing.type: Easing.OutBounce }
        }
        ParallelAnimation {
            NumberAnimation { target: playerBalloon; property: "scale"; to: 0; duration: 350; easing.type: Easing.OutCubic }
            NumberAnimation { target: opponentBalloon; property: "scale"; to: 0; duration: 350; easing.type: Easing.OutCubic }
        }
    }


}
