pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The days of the cycle with their rewards: those attended stamped, today's stamp coming down.
DialogFrame {
    id: view
    required property Popup_UGUI_Attendance popup

    title: Strings.get(715)
    titleName: "tmp_Title"

    Label {
        objectName: "tmp_Info_0"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get(3108)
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
                readonly property bool stamped: modelData.stamped || (modelData.today && view.popup.stamped)
                objectName: "AttendanceItem_" + modelData.day
                width: 200
                height: 230
                radius: Theme.radius
                color: modelData.today ? Theme.goldSoft : cell.stamped ? Theme.line : Theme.surface
                border { width: modelData.today ? Theme.strokeStrong : Theme.stroke; color: modelData.today ? Theme.gold : Theme.edge }
                Accessible.role: Accessible.Graphic
                Accessible.name: Strings.format(Strings.get("attendance_day"), modelData.day)

                Label {
                    anchors { top: parent.top; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                    text: Strings.format(Strings.get("attendance_day"), cell.modelData.day)
                    size: Theme.textSmall
                    strong: true
                }
                Emoji {
                    objectName: "sp_Reward"
                    anchors.centerIn: parent
                    text: cell.modelData.emoji
                }
                RichLabel {
                    objectName: "tmp_Amount"
                    anchors { bottom: parent.bottom; bottomMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                    markup: cell.modelData.amount
                    strong: true
                    size: Theme.textSmall
                }
                AttendanceStamp {
                    objectName: "sp_Check"
                    visible: cell.stamped
                    scale: visible ? 1 : 2
                    Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }
                }
            }
        }
    }
    ColumnLayout {
        objectName: "go_VIP"
        Layout.fillWidth: true
        visible: view.popup.showsLoyalty
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            Label { objectName: "t_CurrentLevel"; text: "VIP " + view.popup.currentLevel; strong: true; size: Theme.textSmall }
            Gauge { objectName: "sd_VIP"; Layout.fillWidth: true; value: view.popup.loyaltyFraction; fill: Theme.gold }
            Label { objectName: "t_NextLevel"; text: "VIP " + view.popup.nextLevel; strong: true; size: Theme.textSmall }
        }
        Label { objectName: "t_Exp"; Layout.alignment: Qt.AlignHCenter; text: view.popup.loyaltyPoints; size: Theme.textSmall }
    }
    SecondaryButton {
        objectName: "bt_Ads"
        Layout.alignment: Qt.AlignHCenter
        visible: view.popup.showsAd
        enabled: view.popup.canClose
        text: Strings.get("ui_text_ad_to_reward")
        onClicked: view.popup.OnClickAds()
    }
    Label {
        objectName: "tmp_Info_2"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get(3109)
        wrapMode: Text.Wrap
        size: Theme.textSmall
        color: Theme.muted
    }
}
