pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Events

// An attendance event: its banner, and its days with their rewards.
DialogFrame {
    id: view
    required property Popup_UGUI_AttendanceEvent popup
    // A day done before today keeps its reward, coloured in this, under its check.
    readonly property color doneTint: ColorManager.Color("Col_LightGrey")

    title: Strings.get(3228)
    titleName: "tmp_Title"

    DownloadedImage {
        objectName: "tt_Banner"
        Layout.fillWidth: true
        Layout.preferredHeight: 300
        visible: view.popup.banner !== ""
        resource: view.popup.banner
    }
    Label {
        objectName: "tmp_Info"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("attendance_event_info")
        wrapMode: Text.Wrap
        color: Theme.muted
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 4
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.days

            Rectangle {
                id: cell
                required property var modelData
                objectName: "AttendanceItem_" + modelData.day
                visible: modelData.known
                width: 200
                height: 230
                radius: Theme.radius
                color: modelData.today ? Theme.wrongSoft : modelData.done ? Theme.line : Theme.surface
                border { width: Theme.stroke; color: Theme.edge }

                Label {
                    anchors { top: parent.top; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                    text: Strings.format(Strings.get("attendance_day"), cell.modelData.day)
                    size: Theme.textSmall
                    strong: true
                }
                Emoji {
                    objectName: "sp_Reward"
                    anchors.centerIn: parent
                    visible: !reward.ready
                    text: cell.modelData.emoji
                    tint: cell.modelData.done ? view.doneTint : "white"
                }
                DownloadedImage {
                    id: reward
                    objectName: "tt_Reward"
                    anchors.centerIn: parent
                    visible: cell.modelData.iconPath !== ""
                    width: 110
                    height: 110
                    resource: cell.modelData.iconPath
                    color: cell.modelData.done ? view.doneTint : "white"
                }
                Label {
                    objectName: "tmp_Amount"
                    anchors { bottom: parent.bottom; bottomMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                    text: cell.modelData.amount
                    strong: true
                    size: Theme.textSmall
                }
                AttendanceStamp {
                    objectName: "sp_Check"
                    visible: cell.modelData.done
                }
            }
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Detail"
            visible: view.popup.hasDetail
            text: Strings.get("ui_btn_detail")
            onClicked: view.popup.OnClickDetail()
        },
        PrimaryButton {
            objectName: "bt_Confirm"
            text: Strings.get(710)
            onClicked: view.popup.OnClickConfirm()
        }
    ]
}
