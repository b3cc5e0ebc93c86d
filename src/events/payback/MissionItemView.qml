import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// A mission of the study-and-refund event: its title and progress, the week's dates, its marks and its buttons.
Panel {
    id: view
    required property MissionItem cell

    objectName: cell.daily ? "MissionItem_Daily" : "MissionItem_" + cell.missionIndex
    implicitWidth: Theme.contentWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    Accessible.role: Accessible.ListItem
    Accessible.name: cell.title

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                objectName: "t_Title"
                Layout.fillWidth: true
                text: view.cell.title
                strong: true
            }
            Badge {
                objectName: "go_Complete"
                visible: view.cell.showsComplete
                color: Theme.correct
                text: Strings.get("complete")
            }
            Badge {
                objectName: "go_Approved"
                visible: view.cell.showsApproved
                color: "#8A5A00"
                text: Strings.get("ui_text_approval")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Gauge {
                objectName: "sd_Gauge"
                Layout.fillWidth: true
                value: view.cell.progress
                fill: view.cell.progress >= 1 ? Theme.correct : Theme.primary
            }
            Label {
                objectName: "t_Gauge"
                text: view.cell.progressText
                size: Theme.textSmall
                strong: true
            }
        }
        Label {
            objectName: "t_StartDate"
            Layout.fillWidth: true
            visible: view.cell.showsDeadline
            text: view.cell.startDate
            size: Theme.textSmall
            color: Theme.muted
        }
        Label {
            objectName: "t_Desc"
            Layout.fillWidth: true
            visible: view.cell.showsDeadline
            text: view.cell.deadline
            size: Theme.textSmall
            color: Theme.muted
        }
        RowLayout {
            objectName: "go_ButtonGroup"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            visible: view.cell.showsButtons
            spacing: Theme.gap

            SecondaryButton {
                objectName: "bt_Feedback"
                Layout.fillWidth: true
                visible: view.cell.showsFeedback
                text: Strings.get("ui_text_feedback")
                onClicked: view.cell.OnClickFeedback()
            }
            PrimaryButton {
                objectName: "bt_Submit"
                Layout.fillWidth: true
                visible: view.cell.showsSubmit
                enabled: view.cell.canSubmit
                text: view.cell.submitText
                onClicked: view.cell.OnClickSubmit()
            }
        }
    }
    Rectangle {
        objectName: "go_NotReady"
        anchors.fill: parent
        visible: view.cell.notReady
        radius: parent.radius
        color: Qt.alpha(Theme.blank, 0.92)

        TouchShield {}
        Row {
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon { anchors.verticalCenter: parent.verticalCenter; text: "lock"; color: Theme.muted }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.get("ui_text_payback_not_ready")
                strong: true
                color: Theme.muted
            }
        }
    }
}
