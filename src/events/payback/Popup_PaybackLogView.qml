pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The refund account on file, the points, and each refund made.
DialogFrame {
    id: view
    required property Popup_PaybackLog popup

    component Figure: RowLayout {
        id: figure
        property string caption
        property string amount
        property string amountName

        Layout.fillWidth: true

        Label { Layout.fillWidth: true; text: figure.caption; color: Theme.muted }
        Label { objectName: figure.amountName; text: figure.amount; strong: true; size: Theme.textTitle }
    }

    title: Strings.get("ui_text_payback_refund_log")
    titleName: "t_Title"

    Label { objectName: "t_BankInfo"; Layout.fillWidth: true; text: view.popup.bankInfo; strong: true }
    Label { objectName: "t_BankAccountName"; Layout.fillWidth: true; text: view.popup.bankAccountName; strong: true }
    Panel {
        Layout.fillWidth: true
        implicitHeight: figures.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: figures
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }

            Figure {
                caption: Strings.get("ui_text_payback_totalpoint_desc")
                amount: view.popup.totalPoint
                amountName: "t_TotalPoint"
            }
            Figure {
                caption: Strings.get("ui_text_payback_refundpoint_desc")
                amount: view.popup.totalRefund
                amountName: "t_TotalRefund"
            }
            Figure {
                caption: Strings.get("ui_text_payback_remainpoint_desc")
                amount: view.popup.remainPoint
                amountName: "t_RemainPoint"
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true

        Label { Layout.fillWidth: true; text: Strings.get("ui_text_payback_refund_date"); size: Theme.textSmall; strong: true; color: Theme.muted }
        Label { text: Strings.get("ui_text_payback_refund_amount"); size: Theme.textSmall; strong: true; color: Theme.muted }
    }
    ColumnLayout {
        objectName: "rt_Log"
        Layout.fillWidth: true

        Repeater {
            model: view.popup.logs

            RowLayout {
                id: line
                required property var modelData
                objectName: "PaybackLogItem"
                Layout.fillWidth: true

                Label { objectName: "t_Date"; Layout.fillWidth: true; text: line.modelData.date }
                Label { objectName: "t_Amount"; text: line.modelData.amount; strong: true }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: view.popup.logs.length === 0
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("ui_text_payback_refund_empty")
            color: Theme.muted
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Close"
        text: Strings.get(3111)
        onClicked: view.popup.OnClickConfirm()
    }
}
