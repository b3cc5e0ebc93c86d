import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Lesson

Item {
    id: view

    required property LearningManager manager
    readonly property LessonHeader header: manager.header

    implicitHeight: 280

    IconButton {
        objectName: "bt_Close"
        x: Theme.gap - 8
        anchors.verticalCenter: purse.verticalCenter
        visible: view.header.closeShown
        glyph: "close"
        text: Strings.get("common_close")
        onClicked: view.manager.OnClickClose()
    }

    LearningStepControlView {
        anchors { left: parent.left; leftMargin: 180; right: purse.left; rightMargin: Theme.radius }
        anchors.verticalCenter: purse.verticalCenter
        control: view.manager.stepBar
    }

    Purse {
        id: purse
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 48
        amount: view.header.goldKeys
        amountName: "t_GoldKey"
    }

    RowLayout {
        x: Theme.margin
        y: 146
        width: Theme.contentWidth
        height: Theme.touch
        spacing: Theme.gap

        ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: Theme.gapSmall

                FitLabel {
                    objectName: "tmp_Contents"
                    Layout.maximumWidth: 520
                    text: view.header.course
                    size: Theme.textTiny
                    color: Theme.muted
                }
                Label {
                    objectName: "tmp_CardIndex"
                    text: view.header.cardNumber
                    size: Theme.textTiny
                    strong: true
                    color: Theme.primary
                }
            }
            FitLabel {
                objectName: "tmp_Title"
                Layout.fillWidth: true
                text: view.header.title
                size: Theme.textButton
                strong: true
            }
        }

        Column {
            objectName: "sl_Review"
            visible: view.header.rangeCount !== ""
            spacing: Theme.gapSmall / 2

            Row {
                id: caption
                spacing: Theme.gapSmall

                Label {
                    objectName: "t_ReminderTitle"
                    text: Strings.get("studying")
                    size: Theme.textTiny
                    color: Theme.muted
                }
                Label {
                    objectName: "t_ReminderCount"
                    text: view.header.rangeCount
                    size: Theme.textTiny
                    strong: true
                }
            }
            Gauge {
                width: caption.width
                height: 16
                value: view.header.rangeValue
                fill: Theme.correct
            }
        }

        IconButton {
            objectName: "bt_Guide"
            visible: view.header.guideShown
            glyph: "help_outline"
            text: Strings.get("common_help")
            onClicked: view.manager.OnClickGuide()
        }
    }
}
