pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Battle

// The battle scene: the stage with both sides' displays over it, and under it the lobby, the search or the battle.
Rectangle {
    id: view
    required property BattleScene scene
    readonly property BattleManager lobby: scene.lobby
    readonly property BattleGameManager game: scene.game
    readonly property real stageHeight: 760
    // A shake item moves the stage, the displays and the battle below, each its own way, and puts them back.
    property real shake: 0

    anchors.fill: parent
    color: Theme.paper

    Connections {
        target: view.lobby.arena
        function onReset() { myHud.reset(); otherHud.reset() }
    }
    Connections {
        target: view.game
        function onAnswerMarked(correct, points, combo) {
            (correct ? correctEffect : incorrectEffect).play(correct, points, combo)
        }
        function onShaken(delay) { shaking.delay = delay * 1000; shaking.restart() }
    }

    BattleArenaView {
        id: arena
        objectName: "UI_ArtBattle"
        x: view.shake
        width: parent.width
        height: view.stageHeight
        arena: view.lobby.arena
        myHud: view.game.myHud
        otherHud: view.game.otherHud
    }

    BattleHudView {
        id: myHud
        x: 20 - view.shake
        y: 130 + view.shake / 2
        width: 510
        height: 250
        slide: -arena.hudSlide
        hud: view.game.myHud
        visible: arena.hudSlide < 750
    }

    BattleHudView {
        id: otherHud
        x: view.width - width - 20 - view.shake
        y: 130 + view.shake / 2
        width: 510
        height: 250
        slide: arena.hudSlide
        hud: view.game.otherHud
        visible: arena.hudSlide < 750
    }

    IconButton {
        objectName: "bt_Close"
        x: Theme.gapSmall
        y: Theme.gapSmall
        visible: view.lobby.closeShown || (view.game.shown && view.lobby.isTraining)
        glyph: "close"
        color: "white"
        text: Strings.get("battle_exit")
        onClicked: view.game.shown && view.lobby.isTraining ? view.game.OnClickExit() : view.lobby.OnClickExit()
    }

    Rectangle {
        objectName: "t_WinningStreak"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        visible: view.lobby.lobbyShown && view.lobby.winningStreak > 0
        width: streak.implicitWidth + 2 * Theme.gap
        height: 80
        radius: 40
        color: Theme.surface
        Label {
            id: streak
            anchors.centerIn: parent
            text: Strings.get("battle_streak", view.lobby.winningStreak)
            strong: true
        }
    }

    Item {
        id: below
        objectName: "BattleUIGroup"
        y: view.stageHeight - view.shake / 2
        height: parent.height - view.stageHeight
        x: view.shake
        width: parent.width

        BattleLobbyView {
            objectName: "BattleUILobby"
            anchors.fill: parent
            visible: view.lobby.lobbyShown && !view.lobby.searchingShown
            lobby: view.lobby
            myHud: view.game.myHud
        }

        Rectangle {
            objectName: "BattleUISearching"
            anchors.fill: parent
            visible: view.lobby.searchingShown
            color: Theme.paper

            ColumnLayout {
                anchors.centerIn: parent
                width: Theme.contentWidth
                spacing: Theme.margin
                BusySign { Layout.alignment: Qt.AlignHCenter }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: view.lobby.arena.searchMessage
                    size: Theme.textTitle
                }
                SecondaryButton {
                    objectName: "bt_CancelSearch"
                    Layout.fillWidth: true
                    visible: view.lobby.cancelShown
                    text: Strings.get("cancel_searching")
                    onClicked: view.lobby.OnClickCancelSearch()
                }
            }
        }

        BattleGameView {
            objectName: "BattleUIGame"
            anchors.fill: parent
            visible: view.game.shown
            game: view.game
        }

        Label {
            anchors.centerIn: parent
            visible: view.game.waitingForCards && !view.lobby.lobbyShown && !view.lobby.searchingShown
            text: Strings.get("battle_waiting")
            color: Theme.muted
        }
    }

    BattleOXEffect {
        id: correctEffect
        objectName: "CorrectEffect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: below.y + 60
    }
    BattleOXEffect {
        id: incorrectEffect
        objectName: "IncorrectEffect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: below.y + 60
    }

    Rectangle {
        objectName: "TimeOverEffect"
        anchors.fill: parent
        visible: view.game.timeOver
        color: Theme.scrim

        Label {
            anchors.centerIn: parent
            text: Strings.get("battle_time_over")
            size: Theme.textHero
            strong: true
            color: Theme.gold
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    // One second of shaking, fading out.
    SequentialAnimation {
        id: shaking
        property int delay: 0
        PauseAnimation { duration: shaking.delay }
        NumberAnimation { target: view; property: "shake"; to: 50; duration: 25 }
        NumberAnimation { target: view; property: "shake"; to: -45; duration: 50 }
        NumberAnimation { target: view; property: "shake"; to: 40; duration: 50 }
        NumberAnimation { target: view; property: "shake"; to: -35; duration: 50 }
        NumberAnimation { target: view; property: "shake"; to: 30; duration: 50 }
        NumberAnimation { target: view; property: "shake"; to: -25; duration: 50 }
        SequentialAnimation {
            loops: 7
            NumberAnimation { target: view; property: "shake"; to: 15; duration: 50 }
            NumberAnimation { target: view; property: "shake"; to: -15; duration: 50 }
        }
        NumberAnimation { target: view; property: "shake"; to: 0; duration: 25 }
    }

    BattleResultView {
        anchors.fill: parent
        result: view.game.result
    }
}
