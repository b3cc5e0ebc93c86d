pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Lesson

// The skills' bars or the card's explanations, over the buttons that open the card's study pages.
Panel {
    id: view

    required property UIResult screen

    component Legend: Row {
        property alias color: dot.color
        property alias text: label.text

        spacing: Theme.gapSmall / 2

        Rectangle { id: dot; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; radius: 12 }
        Label { id: label; size: Theme.textTiny; color: Theme.muted }
    }

    ScrollColumn {
        objectName: "go_ResultGroup"
        anchors { left: parent.left; right: parent.right; verticalCenter: page.verticalCenter }
        height: Math.min(implicitHeight, page.height)
        visible: !view.screen.explanationShown
        horizontalPadding: Theme.radius
        verticalPadding: Theme.gapSmall / 2
        spacing: view.screen.summary.skills.length > 2 ? 0 : Theme.gapSmall

        ExplanationTip {
            objectName: "t_Tips"
            Layout.fillWidth: true
            visible: view.screen.summary.wordOnly
            content: view.screen.summary.tips
        }
        Row {
            Layout.alignment: Qt.AlignRight
            visible: view.screen.summary.skills.length > 0
            spacing: Theme.gap

            Legend { color: Theme.correct; text: Strings.get("user_score") }
            Legend { color: Theme.sky; text: Strings.get("quorlet_score") }
        }
        Repeater {
            model: view.screen.summary.skills

            RowLayout {
                id: skill
                required property var modelData

                function fill(bar: ScoreBar, score: real) {
                    bar.play(score, Strings.format("{0:N0}", score * 100), score)
                }

                objectName: `go_${modelData.name}ScoreBar`
                spacing: Theme.gapSmall

                FitLabel {
                    Layout.preferredWidth: 240
                    text: Strings.get(skill.modelData.titleKey)
                    strong: true
                }
                ColumnLayout {
                    spacing: -Theme.gapSmall

                    ScoreBar { id: own; startDelay: 1; valueName: "tmp_user_score" }
                    ScoreBar { id: average; startDelay: 1; valueName: "tmp_score"; fill: Theme.sky; minor: true }
                }
                Connections {
                    target: view.screen
                    function onBarsStarted() {
                        skill.fill(own, skill.modelData.own)
                        skill.fill(average, skill.modelData.average)
                    }
                    function onDirectionStarted() {
                        own.clear()
                        average.clear()
                    }
                }
            }
        }
    }

    ScrollColumn {
        id: page
        objectName: "go_ExplanationGroup"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: rule.top; topMargin: Theme.stroke }
        visible: view.screen.explanationShown
        horizontalPadding: Theme.gap
        spacing: Theme.gapSmall
        onVisibleChanged: contentY = 0

        Repeater {
            model: view.screen.explanation.tips

            ExplanationTip {
                required property var modelData

                Layout.fillWidth: true
                title: modelData.title
                content: modelData.content
            }
        }
    }

    Rectangle {
        id: rule
        anchors.bottom: actions.top
        width: parent.width
        height: Theme.stroke
        color: Theme.line
    }
    Row {
        id: actions
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: tip.visible ? 0 : Theme.margin

        ResultAction {
            id: tip
            objectName: "bt_Tip"
            // Its tab has the same name, so it keeps out of the scores' way.
            visible: view.screen.explanationShown
            glyph: "lightbulb"
            text: Strings.get("228")
            onClicked: view.screen.OnClickTip()
        }
        ResultAction {
            objectName: "bt_Memo"
            glyph: "edit"
            text: Strings.get("3299")
            enabled: view.screen.qna.enabled
            onClicked: view.screen.OnClickMemo()

            NotificationsBadgeControl1View { objectName: "m_Memo_Badge"; x: parent.width - Theme.gap; control: view.screen.qna.memoBadge }
        }
        ResultAction {
            objectName: "bt_QnA"
            glyph: "forum"
            text: Strings.get("3298")
            enabled: view.screen.qna.enabled
            onClicked: view.screen.OnClickQuestion()

            NotificationsBadgeControl1View { objectName: "m_QnA_Badge"; x: parent.width - Theme.gap; control: view.screen.qna.qnaBadge }
        }
        ResultAction {
            objectName: "bt_Dictionary"
            glyph: "menu_book"
            text: Strings.get("3370")
            onClicked: view.screen.OnClickDictionary()
        }
    }
}
