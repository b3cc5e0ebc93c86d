pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_DashboardGoal popup

    title: Strings.get("ui_text_daily_study_card")
    titleName: "t_Title"

    Label {
        objectName: "t_Desc"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("ui_text_dashboard_desc")
        size: Theme.textSmall
        color: Theme.muted
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gapSmall
        rowSpacing: 0

        Repeater {
            model: view.popup.presets

            Chip {
                required property int modelData
                required property int index
                objectName: "tg_Settings_" + index
                Layout.fillWidth: true
                text: Strings.get("ui_text_count", modelData)
                selected: view.popup.preset === index
                onClicked: view.popup.OnTogglePreset(index)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Chip {
            objectName: "tg_FreeSetting"
            Layout.fillWidth: true
            text: view.popup.freeText
            selected: view.popup.isFree
            onClicked: view.popup.OnToggleFree(true)
        }
        IconButton {
            objectName: "bt_Down"
            glyph: "remove"
            text: Strings.get("ui_text_count_down")
            enabled: view.popup.isFree
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.popup.OnClickDown()
        }
        IconButton {
            objectName: "bt_Up"
            glyph: "add"
            text: Strings.get("ui_text_count_up")
            enabled: view.popup.isFree
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.popup.OnClickUP()
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "t_Cancel"
            text: Strings.get("button_cancel")
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "t_Ok"
            text: Strings.get(710)
            onClicked: view.popup.OnClickComplete()
        }
    ]
}
