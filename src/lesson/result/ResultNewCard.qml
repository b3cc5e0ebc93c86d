import QtQuick
import Lumora.Ui
import Lumora.Lesson

// A card that has just joined the collection springs up, over a ribbon that says so.
Panel {
    id: view

    required property UIResult screen
    property real presence: screen.revealShown ? 1 : 0

    objectName: "go_FakeCard"
    width: 640
    height: 600
    visible: presence > 0
    scale: presence
    rotation: 12 * (1 - presence) - 3
    border { color: Theme.gold; width: 2 * Theme.strokeStrong }
    onVisibleChanged: if (visible) stars.play()

    Behavior on presence {
        NumberAnimation { duration: Theme.slow; easing.type: view.screen.revealShown ? Easing.OutBack : Easing.OutCubic }
    }

    PumpingStarParticle { id: stars; z: -1; active: false; reach: 620; particleSize: 90; count: 24 }
    ResultFace {
        anchors { fill: parent; margins: Theme.gap; bottomMargin: ribbon.height + Theme.gap + Theme.gapSmall }
        screen: view.screen
        wordSize: 96
    }
    Rectangle {
        id: ribbon
        objectName: "go_BottomBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: 100
        radius: Theme.radiusSmall
        color: Theme.gold

        FitLabel {
            anchors { fill: parent; margins: Theme.gapSmall }
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("result_new_card")
            size: Theme.textButton
            strong: true
        }
    }
}
