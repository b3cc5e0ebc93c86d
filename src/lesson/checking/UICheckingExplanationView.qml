pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Lesson

// Give it the whole screen: the sheet rises from its lower edge, and leaves the answer on the card in sight.
Item {
    id: view

    required property UICheckingExplanation control
    property real rise: control.shown ? 1 : 0

    objectName: "UICheckingExplanation"
    visible: rise > 0

    Behavior on rise { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    Panel {
        id: sheet

        readonly property real shownHeight: Math.max(780, Math.min(page.implicitHeight, 880))

        x: -Theme.stroke
        y: view.height - view.rise * shownHeight
        width: parent.width + 2 * Theme.stroke
        height: shownHeight + radius
        radius: Theme.radiusLarge
        border.color: Theme.edge

        TouchShield {}

        ColumnLayout {
            id: page
            width: parent.width
            height: sheet.shownHeight
            spacing: 0

            ScrollColumn {
                id: scroll
                objectName: "sc_scroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.gapSmall
                spacing: Theme.gapSmall

                Label {
                    objectName: "tmp_Sentece"
                    Layout.fillWidth: true
                    Layout.rightMargin: Theme.touch + Theme.gapSmall - Theme.margin
                    text: view.control.sentence
                    size: Theme.textButton
                    strong: true
                    color: Theme.correct
                }
                Label {
                    objectName: "tmp_Interpretation"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.gapSmall
                    text: view.control.interpretation
                    color: Theme.muted
                }
                Repeater {
                    // Made as the sheet rises: most answers are right, and their check never shows it.
                    model: view.visible ? view.control.tips : []

                    ExplanationTip {
                        required property var modelData

                        Layout.fillWidth: true
                        title: modelData.title
                        content: modelData.content
                    }
                }
            }

            Flow {
                objectName: "tr_BottomButtons"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                visible: view.control.bottomButtonsShown

                TextButton { objectName: "bt_ExplanationMemo"; text: Strings.get("3299"); onClicked: view.control.OnClickMemo() }
                TextButton { objectName: "bt_ExplanationQuestion"; text: Strings.get("3298"); onClicked: view.control.OnClickQuestion() }
                TextButton { objectName: "bt_ExplanationDictionary"; text: Strings.get("3370"); onClicked: view.control.OnClickDictionary() }
                TextButton {
                    objectName: "bt_StudyQuestion"
                    visible: view.control.askTutorShown
                    text: Strings.get("ui_text_learning_ask_tutor")
                    Accessible.description: Strings.get("ui_text_learning_ask_tutor_bubble")
                    onClicked: view.control.OnClickStudyQuestion()
                }
            }

            PrimaryButton {
                objectName: "bt_CloseExplanation"
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                Layout.topMargin: Theme.gapSmall
                text: Strings.get(view.control.leadsToRetry ? "1030" : "common_close")
                onClicked: view.control.OnClickClose()
            }
        }
    }

    IconButton {
        objectName: "bt_Close"
        anchors { right: parent.right; rightMargin: Theme.gapSmall }
        y: sheet.y + Theme.gapSmall
        width: Theme.touch
        height: Theme.touch
        glyph: "close"
        text: Strings.get("common_close")
        onClicked: view.control.OnClickClose()
    }

    Connections {
        target: view.control

        function onFilled() { scroll.contentY = 0 }
    }
}
