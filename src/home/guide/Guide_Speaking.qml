import QtQuick
import Lumora.Ui
import Lumora.Home

GuideSpeaking {
    id: guide

    objectName: "Guide_Speaking"
    anchors.fill: parent
    steps: 1

    GuideMaskControl {
        guide: guide
        index: 0
        target: "bt_Speaking"
        note: CheckOnlyVocaGuide.shown ? "⌨️ " + Strings.get("guide_learning_speaking_keyboard") : ""
    }

    // A word may be typed instead of spoken, but only in a course of words alone: there the keyboard's button is
    // ringed too.
    Item {
        objectName: "go_OnlyVoca"
        anchors.fill: parent
        visible: CheckOnlyVocaGuide.shown && guide.count === 0

        Spotlight {
            id: keyboard

            anchors.fill: parent
            visible: false
            target: "bt_Switching"
        }
        Rectangle {
            x: keyboard.hole.x - Theme.gapSmall
            y: keyboard.hole.y - Theme.gapSmall
            width: keyboard.hole.width + 2 * Theme.gapSmall
            height: keyboard.hole.height + 2 * Theme.gapSmall
            visible: keyboard.targetItem !== null
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.gold; width: 8 }
        }
    }
}
