pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A word on top of a pile of flash cards, with its first letters strewn about as tiles. Each word has its own colour.
Rectangle {
    id: view
    required property string word
    readonly property string letters: word.replace(/[\s.,'-]/g, "").toUpperCase()
    readonly property real hue: letters.split("").reduce((sum, letter) => sum + 7 * letter.charCodeAt(0), 0) % 36 / 36

    radius: Theme.radiusSmall
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.hsla(view.hue, 0.85, 0.87, 1) }
        GradientStop { position: 1; color: Qt.hsla((view.hue + 0.1) % 1, 0.75, 0.76, 1) }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 0.92 * Math.min(view.width, view.height)
        height: width
        radius: width / 2
        color: Theme.surface
        opacity: 0.35
    }
    Repeater {
        // Places are shares of the width and the height.
        model: [{ x: 0.2, y: 0.19, turn: -14, color: Theme.primary }, { x: 0.78, y: 0.14, turn: 10, color: Theme.gold },
                { x: 0.24, y: 0.86, turn: 8, color: Theme.correct }, { x: 0.8, y: 0.82, turn: -9, color: Theme.wrong }]

        Rectangle {
            id: tile
            required property var modelData
            required property int index

            x: modelData.x * view.width - width / 2
            y: modelData.y * view.height - height / 2
            width: Theme.touch
            height: Theme.touch + Theme.keyDepth
            radius: Theme.radiusSmall
            rotation: modelData.turn
            color: Qt.darker(modelData.color, 1.3)
            antialiasing: true

            Rectangle {
                width: parent.width
                height: width
                radius: parent.radius
                color: tile.modelData.color

                Label {
                    anchors.centerIn: parent
                    text: view.letters.charAt(tile.index) || "★"
                    size: Theme.textLarge
                    strong: true
                    color: Theme.textOn(parent.color)
                    Accessible.ignored: true
                }
            }
        }
    }
    Item {
        anchors.centerIn: parent
        width: 0.8 * view.width
        height: Math.min(0.62 * width, 0.45 * view.height)

        Panel { anchors.fill: parent; rotation: 7; color: Theme.goldSoft }
        Panel { anchors.fill: parent; rotation: -6; color: Theme.primarySoft }
        Panel {
            anchors.fill: parent

            Rectangle { // The hole for the ring.
                x: Theme.gap
                y: Theme.gap
                width: Theme.radius
                height: width
                radius: width / 2
                color: Qt.hsla(view.hue, 0.85, 0.87, 1)
                border { color: Theme.edge; width: Theme.stroke }
            }
            Rectangle { // A stroke of marker pen.
                anchors { centerIn: parent; verticalCenterOffset: label.contentHeight / 4 }
                width: label.contentWidth + Theme.radius
                height: label.contentHeight / 4
                radius: height / 2
                color: Theme.gold
                opacity: 0.5
            }
            FitLabel {
                id: label
                objectName: "tmp_Voca"
                anchors { fill: parent; margins: Theme.radius }
                horizontalAlignment: Text.AlignHCenter
                text: view.word
                size: Theme.textHero
                strong: true
            }
        }
        Emoji {
            anchors { horizontalCenter: parent.right; horizontalCenterOffset: -Theme.gap; verticalCenter: parent.top }
            text: "✨"
        }
    }
}
