pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

SheetFrame {
    id: view
    required property Popup_UGUI_Report popup

    title: Strings.get("title_report")
    titleName: "tmp_Title"

    Label {
        Layout.fillWidth: true
        text: Strings.get("report_description")
        size: Theme.textSmall
        color: Theme.muted
    }
    Repeater {
        model: view.popup.reportType === Popup_UGUI_Report.Board ? view.popup.reasons : []

        CheckToggle {
            required property int index
            required property string modelData
            objectName: "tg_Reason" + index
            Layout.fillWidth: true
            radio: true
            on: view.popup.reason === index
            text: modelData
            onClicked: view.popup.OnToggleReason(index)
        }
    }
    InputField {
        objectName: "tmp_Input_Reason"
        Layout.fillWidth: true
        visible: view.popup.showsReasonText
        maximumLength: view.popup.textLimit
        placeholderText: Strings.get("report_write_reason", view.popup.textLimit)
        onShownTextChanged: view.popup.OnChangeReason(shownText)
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_No"
            text: Strings.get("button_cancel")
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_Report"
            enabled: view.popup.canReport
            text: Strings.get("button_report")
            onClicked: view.popup.OnClicReport()
        }
    ]
}
