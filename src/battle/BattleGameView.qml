pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Lesson
import Lumora.Battle

// The battle under the stage: the question card, its choices and the three item slots.
Rectangle {
    id: view
    required property BattleGameManager game

    color: Theme.paper

    Item {
        anchors.fill: parent

        UIQuestionView {
            id: card
            objectName: "UIQuestionBattle"
            x: Theme.margin
            y: Theme.gap
            width: Theme.contentWidth
            height: 430
            card: view.game.questions.card
        }

        Rectangle {
            objectName: "blur"
            anchors.fill: card
            radius: Theme.radius
            color: "#E61F1C47"
            visible: view.game.blurred
            Emoji { anchors.centerIn: parent; text: "🌫️"; size: 160 }
        }

        AnswerInputsView {
            id: inputs
            objectName: "UIMultipleChoiceBattle"
            anchors { top: card.bottom; topMargin: Theme.gap }
            x: Theme.margin
            width: Theme.contentWidth
            height: 440
            screens: view.game.questions
        }

        RowLayout {
            objectName: "BattleUIGameItemSlotControl"
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            // A slot stays while the slots change, so that a used item's exit and a drop's entrance play on.
            Repeater {
                model: view.game.items.itemSlots.length

                TapArea {
                    id: slot
                    required property int index
                    readonly property var cell: view.game.items.itemSlots[index]
                    // A dropped item can be used once it is in.
                    readonly property bool entering: fillMotion.running
                    objectName: "bt_Items" + index
                    Layout.preferredWidth: 140
                    Layout.preferredHeight: 140
                    enabled: cell.usable && !entering
                    text: cell.icon
                    background: Rectangle {
                        radius: Theme.radius
                        color: Theme.surface
                        border { color: Theme.line; width: Theme.stroke }

                        // An empty slot is where an item that a right answer drops will land.
                        Icon {
                            objectName: "t_EmptySlot"
                            anchors.centerIn: parent
                            visible: slot.cell.icon === "" && !usedMotion.running && !fillMotion.running
                            text: "redeem"
                            size: 64
                            color: Theme.edge
                        }
                    }
                    contentItem: BattleItemIcon {
                        id: icon
                        objectName: "sp_Items" + slot.index
                        visible: slot.cell.icon !== ""
                        icon: slot.cell.icon
                        opacity: slot.cell.usable ? 1 : 0.35
                    }
                    onClicked: view.game.items.OnClickItem(index)

                    Connections {
                        target: view.game.items
                        function onUsed(used) { if (used === slot.index) { fillMotion.stop(); usedMotion.restart() } }
                        function onFilled(filled) { if (filled === slot.index) { usedMotion.stop(); fillMotion.restart() } }
                    }
                    // The used item grows and fades away.
                    ParallelAnimation {
                        id: usedMotion
                        NumberAnimation { target: icon; property: "scale"; from: 1; to: 2; duration: 1500; easing.type: Easing.OutExpo }
                        SequentialAnimation {
                            PauseAnimation { duration: 500 }
                            NumberAnimation { target: icon; property: "opacity"; from: 1; to: 0; duration: 1000; easing.type: Easing.OutQuad }
                        }
                        onStopped: slot.settle()
                    }
                    // A dropped item comes in from twice its size.
                    ParallelAnimation {
                        id: fillMotion
                        NumberAnimation { target: icon; property: "scale"; from: 2; to: 1; duration: 1000; easing.type: Easing.OutElastic }
                        NumberAnimation { target: icon; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutElastic }
                        onStopped: slot.settle()
                    }

                    function settle() {
                        icon.scale = 1
                        icon.opacity = Qt.binding(() => slot.cell.usable ? 1 : 0.35)
                    }
                }
            }
        }
    }

}
