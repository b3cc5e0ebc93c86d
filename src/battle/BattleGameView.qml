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

            Repeater {
                model: view.game.items.itemSlots

                TapArea {
                    id: slot
                    required property var modelData
                    required property int index
                    objectName: "bt_Items" + index
                    Layout.preferredWidth: 140
                    Layout.preferredHeight: 140
                    enabled: modelData.usable
                    text: modelData.icon
                    background: Rectangle {
                        radius: Theme.radius
                        color: Theme.surface
                        border { color: Theme.line; width: Theme.stroke }
                    }
                    contentItem: BattleItemIcon {
                        id: icon
                        visible: slot.modelData.icon !== ""
                        icon: slot.modelData.icon
                        opacity: slot.modelData.usable ? 1 : 0.35
                    }
                    onClicked: view.game.items.OnClickItem(index)

                    Connections {
                        target: view.game.items
                        function onUsed(used) { if (used === slot.index) usedMotion.restart() }
                        function onFilled(filled) { if (filled === slot.index) fillMotion.restart() }
                    }
                    ParallelAnimation {
                        id: usedMotion
                        NumberAnimation { target: icon; property: "scale"; from: 1; to: 2; duration: 1500; easing.type: Easing.OutExpo }
                        SequentialAnimation {
                            PauseAnimation { duration: 500 }
                            NumberAnimation { target: icon; property: "opacity"; from: 1; to: 0; duration: 1000; easing.type: Easing.OutQuad }
                        }
                        onFinished: { icon.scale = 1; icon.opacity = Qt.binding(() => slot.modelData.usable ? 1 : 0.35) }
                    }
                    ParallelAnimation {
                        id: fillMotion
                        NumberAnimation { target: icon; property: "scale"; from: 2; to: 1; duration: 1000; easing.type: Easing.OutElastic }
                        NumberAnimation { target: icon; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutElastic }
                        onFinished: icon.opacity = Qt.binding(() => slot.modelData.usable ? 1 : 0.35)
                    }
                }
            }
        }
    }

}
