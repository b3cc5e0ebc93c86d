import QtQuick
import Lumora.Ui
import Lumora.Lesson

Rectangle {
    id: view

    required property LearningScene scene
    readonly property LearningManager manager: scene.manager

    anchors.fill: parent
    color: Theme.paper

    LessonHeaderView {
        id: header
        visible: !view.manager.result.active
        width: parent.width
        manager: view.manager
    }

    UIQuestionView {
        id: card
        anchors { top: header.bottom; bottom: inputs.top; bottomMargin: Theme.gap }
        x: Theme.margin
        width: Theme.contentWidth
        card: view.manager.questions.card
        visible: view.manager.questions.card.active && header.visible
    }

    TapArea {
        objectName: "col_AnswerChecking"
        anchors.fill: card
        visible: view.manager.checking.answerTakesTaps
        text: Strings.get("learning_compare_answers")
        onClicked: view.manager.checking.OnClickCheckAnswer()
    }

    AnswerInputsView {
        id: inputs
        anchors.bottom: options.top
        x: Theme.margin
        width: Theme.contentWidth
        height: 540
        screens: view.manager.questions
    }

    UICheckingView {
        anchors.fill: inputs
        screen: view.manager.checking
    }

    ScreenHost {
        anchors { top: header.bottom; bottom: parent.bottom }
        width: parent.width
        screen: view.manager.speaking
    }

    LearningOptionControlView {
        id: options
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        x: Theme.margin
        width: Theme.contentWidth
        control: view.manager.option
    }

    AnswerComboView {
        anchors.fill: card
        visible: card.visible
        control: view.manager.combo
    }

    UICheckingExplanationView {
        anchors.fill: parent
        control: view.manager.checking.explanation
    }

    ScreenHost {
        anchors.fill: parent
        screen: view.manager.result
    }

    TouchShield { visible: view.manager.ignoreUI }
}
