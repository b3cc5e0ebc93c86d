pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Exam

// One question of the paper: a choice among chunks or words, or the chunks of a heard sentence to put in order.
Panel {
    id: view
    required property ExamQuestionUI question
    readonly property bool arranges: question.kind === ExamQuestionUI.Listening || question.kind === ExamQuestionUI.Word
    readonly property var arrange: arranges ? question as ExamQuestionListeningUI : null

    objectName: "Question_" + question.number
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    border.color: question.verdict === ExamQuestionUI.Correct ? Theme.correct
                  : question.verdict === ExamQuestionUI.Wrong ? Theme.wrong : Theme.line
    border.width: question.verdict === ExamQuestionUI.None ? Theme.stroke : Theme.strokeStrong

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            Label {
                objectName: "t_Interpretation"
                Layout.fillWidth: true
                text: view.question.interpretation
                strong: true
                size: Theme.textBody
            }
            Badge {
                objectName: view.question.verdict === ExamQuestionUI.Correct ? "sp_Correct" : "sp_Wrong"
                visible: view.question.verdict !== ExamQuestionUI.None
                text: view.question.verdict === ExamQuestionUI.Correct ? "O  " + Strings.get("exam_right") : "X  " + Strings.get("exam_wrong")
                size: Theme.textSmall
                color: view.question.verdict === ExamQuestionUI.Correct ? Theme.correct : Theme.wrong
            }
        }
        IconButton {
            objectName: "bt_Sound"
            visible: view.arranges
            glyph: "volume_up"
            color: Theme.primary
            ground: Theme.primarySoft
            text: Strings.get("exam_play_sentence")
            onClicked: view.arrange.OnClickPlaySound()
        }
        Label {
            objectName: "t_Sentence"
            Layout.fillWidth: true
            visible: !view.arranges
            text: view.question.sentence
            size: Theme.textButton
        }

        // Choices.
        Repeater {
            model: view.arranges ? [] : view.question.examples
            delegate: TapArea {
                id: choice
                required property string modelData
                required property int index
                readonly property bool chosen: view.question.selectedIndex === index
                readonly property int mark: view.question.marks[index] ?? ExamQuestionUI.None

                objectName: "tg_Example_" + index
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                enabled: view.question.interactable
                text: modelData
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: view.question.OnToggle(index)

                background: KeyFace {
                    down: choice.down || choice.chosen
                    face: choice.mark === ExamQuestionUI.Right ? Theme.correctSoft
                          : choice.mark === ExamQuestionUI.Wrong ? Theme.wrongSoft
                          : choice.chosen ? Theme.primarySoft : Theme.surface
                    outline: choice.mark === ExamQuestionUI.Right ? Theme.correct
                             : choice.mark === ExamQuestionUI.Wrong ? Theme.wrong
                             : choice.chosen ? Theme.primary : Theme.edge

                    RowLayout {
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                        spacing: Theme.gapSmall
                        Icon {
                            objectName: "tr_checkMark"
                            text: choice.mark === ExamQuestionUI.Right ? "check_circle"
                                  : choice.mark === ExamQuestionUI.Wrong ? "cancel"
                                  : choice.chosen ? "radio_button_checked" : "radio_button_unchecked"
                            color: choice.mark === ExamQuestionUI.Right ? Theme.correct
                                   : choice.mark === ExamQuestionUI.Wrong ? Theme.wrong
                                   : choice.chosen ? Theme.primary : Theme.muted
                            size: Theme.iconSize
                            scale: choice.chosen ? 1 : 0.9
                            Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutElastic } }
                        }
                        FitLabel {
                            Layout.fillWidth: true
                            text: choice.modelData
                            size: Theme.textButton
                            strong: true
                        }
                    }
                }
            }
        }

        // The sentence's slots, in the order in which they show, and below them the tiles.
        Flow {
            objectName: "tr_SentenceGroup"
            Layout.fillWidth: true
            visible: view.arranges
            spacing: Theme.gapSmall
            Repeater {
                model: view.arranges ? view.arrange.slotItems : []
                delegate: TapArea {
                    id: slotItem
                    required property var modelData
                    objectName: "slot_" + modelData.slot
                    implicitWidth: slotLabel.implicitWidth + Theme.gap
                    implicitHeight: Theme.touch
                    enabled: view.question.interactable && modelData.filled
                    text: modelData.filled ? modelData.text : Strings.get("exam_empty_slot")
                    onClicked: view.arrange.OnClickSelectedWord(modelData.slot)

                    Label {
                        id: slotLabel
                        anchors.centerIn: parent
                        text: slotItem.modelData.text
                        size: Theme.textButton
                        strong: true
                        wrapMode: Text.NoWrap
                        color: !slotItem.modelData.filled ? "transparent" : slotItem.modelData.wrong ? Theme.wrong : Theme.ink
                        font.strikeout: slotItem.modelData.wrong
                    }
                    Rectangle {
                        objectName: "Sp_Underline"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
                        height: Theme.strokeStrong
                        color: slotItem.modelData.wrong ? Theme.wrong : slotItem.modelData.filled ? "#378684" : "#C8C8C8"
                    }
                }
            }
        }
        Flow {
            objectName: "tr_AnswerGroup"
            Layout.fillWidth: true
            visible: view.arranges
            spacing: Theme.gapSmall
            Repeater {
                model: view.arranges ? view.arrange.tiles : []
                delegate: TapArea {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: "tile_" + index
                    implicitWidth: tileLabel.implicitWidth + 2 * Theme.gap
                    implicitHeight: Theme.touch
                    enabled: view.question.interactable && modelData.enabled
                    text: modelData.text
                    onClicked: view.arrange.OnClickAnswer(index)

                    background: KeyFace {
                        down: tile.down || !tile.modelData.enabled
                        face: tile.modelData.enabled ? Theme.surface : Theme.blank
                        Label {
                            id: tileLabel
                            anchors.centerIn: parent
                            text: tile.modelData.text
                            size: Theme.textBody
                            strong: true
                            wrapMode: Text.NoWrap
                            color: tile.modelData.enabled ? "#3A3935" : Theme.muted
                        }
                    }
                }
            }
        }
        TextButton {
            objectName: "bt_RemoveAll"
            visible: view.question.kind === ExamQuestionUI.Listening
            enabled: view.question.interactable
            text: Strings.get("exam_remove_all")
            onClicked: view.arrange.OnClickRemoveAll()
        }

        Rectangle {
            objectName: "go_Note"
            Layout.fillWidth: true
            visible: view.question.noteShown
            implicitHeight: note.implicitHeight + 2 * Theme.gapSmall
            radius: Theme.radiusSmall
            color: Theme.goldSoft
            Label {
                id: note
                objectName: "t_Note"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                text: view.question.note
                size: Theme.textSmall
            }
        }
    }
}
