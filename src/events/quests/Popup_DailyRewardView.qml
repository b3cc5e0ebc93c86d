import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// A mission of the seven-day plan done, and the way to the plan.
DialogFrame {
    id: view
    required property Popup_DailyReward popup

    title: Strings.get("congrat")
    titleName: "t_Title"

    Label {
        objectName: "t_Nilo"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("ui_text_7plan_completed_daily")
        wrapMode: Text.Wrap
    }
    QuestItemView {
        Layout.fillWidth: true
        cell: view.popup.quest
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Exit"
            text: Strings.get(3111)
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_GoToPlan"
            text: Strings.get("ui_text_7plan_go")
            onClicked: view.popup.OnClickGoToPlan()
        }
    ]
}
