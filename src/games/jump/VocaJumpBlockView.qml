pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Games

// A word block: its letters, the missing ones as slots, and its meaning below.
Item {
    id: view
    required property VocaJumpBlock block
    required property real columnWidth
    /// How far the block's content has sunk under the avatar's landing.
    property real sink: 0

    objectName: block.objectName
    transform: Translate { y: view.sink }
    x: columnWidth / 2 + block.x - width / 2
    y: -block.y - height
    width: Math.max(letters.width, meaning.implicitWidth) + 2 * Theme.gap
    height: body.height + (view.block.arrow ? 0 : 0)

    Icon {
        objectName: "sp_Arrow"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: body.top }
        visible: view.block.arrow
        text: "arrow_drop_down"
        size: 96
        color: Theme.gold
    }
    Panel {
        id: body
        width: parent.width
        height: letters.height + meaning.height + 3 * Theme.gapSmall
        color: view.block.completed ? Theme.correctSoft : view.block.arrow ? Theme.surface : Qt.rgba(1, 1, 1, 0.82)
        border { color: view.block.arrow ? Theme.gold : Theme.line; width: view.block.arrow ? Theme.strokeStrong : Theme.stroke }

        Row {
            id: letters
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            spacing: 4

            Repeater {
                id: cells
                model: view.block.cells

                Rectangle {
                    required property var modelData
                    required property int index

                    objectName: "cell" + index
                    width: Math.max(44, letter.implicitWidth + 6)
                    height: 64
                    radius: 8
                    color: modelData.blank ? (modelData.empty ? Theme.primarySoft : Theme.goldSoft) : "transparent"
                    border { color: modelData.blank ? Theme.primary : "transparent"; width: Theme.stroke }

                    Label {
                        id: letter
                        anchors.centerIn: parent
                        text: parent.modelData.letter
                        size: Theme.textTitle
                        strong: true
                        opacity: parent.modelData.hint ? 0.5 : 1
                    }
                }
            }
        }
        // Chips fly off the slot that a letter drops into.
        ParticleBurst {
            id: debris
            anchors.centerIn: undefined
            count: 8
            reach: 70
            particleSize: 18
            glyph: "lens"
            colors: [Theme.primary, Theme.gold]
            duration: 450
        }
        Label {
            id: meaning
            objectName: "tmp_Interpretation"
            anchors { horizontalCenter: parent.horizontalCenter; top: letters.bottom; topMargin: Theme.gapSmall }
            text: view.block.interpretation
            size: Theme.textSmall
            color: Theme.muted
        }
    }

    Connections {
        target: view.block
        // Called before the cells show the new letter: the first empty slot is the one that takes it.
        function onLetterEntered() {
            const list = view.block.cells
            for (let place = 0; place < list.length; ++place) {
                if (list[place].blank && list[place].empty) {
                    const cell = cells.itemAt(place)
                    if (cell) {
                        const centre = cell.mapToItem(body, cell.width / 2, cell.height / 2)
                        debris.x = centre.x
                        debris.y = centre.y
                    }
                    debris.play()
                    return
                }
            }
        }
    }
}
