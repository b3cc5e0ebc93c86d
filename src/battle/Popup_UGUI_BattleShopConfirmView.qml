import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Battle

DialogFrame {
    id: view
    required property Popup_UGUI_BattleShopConfirm popup

    title: view.popup.name
    titleName: "t_Title"

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        BattleItemIcon {
            objectName: "sp_Item"
            Layout.alignment: Qt.AlignHCenter
            icon: view.popup.icon
            size: 140
        }
        Label {
            objectName: "t_Dec"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: view.popup.description
        }
        Label {
            objectName: "t_Info"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("check_quantity")
            color: Theme.muted
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap
            SecondaryButton { objectName: "bt_Minus"; text: "−"; onClicked: view.popup.OnClickMinus() }
            InputField {
                id: countField
                objectName: "input"
                Layout.preferredWidth: 220
                text: view.popup.count
                inputMethodHints: Qt.ImhDigitsOnly
                horizontalAlignment: TextInput.AlignHCenter
                // The count follows what is typed, so that the total and Buy agree with the field without Enter;
                // an emptied field waits for a digit, and is read as one once its editing ends or Buy is tapped.
                onTextEdited: if (text !== "") view.popup.OnSubmitCount(text)
                onEditingFinished: view.popup.OnSubmitCount(text)
            }
            SecondaryButton { objectName: "bt_Plus"; text: "+"; onClicked: view.popup.OnClickPlus() }
        }
        RowLayout {
            Layout.fillWidth: true
            Label { objectName: "t_PriceTitle"; Layout.fillWidth: true; text: Strings.get("628"); color: Theme.muted }
            Label {
                objectName: "t_TotalPrice"
                text: (view.popup.goldKey ? Theme.goldKeyEmoji : Theme.rubyEmoji) + " " + view.popup.totalPrice
                strong: true
                size: Theme.textTitle
            }
        }
    }

    buttons: [
        SecondaryButton { objectName: "bt_Cancel"; text: Strings.get("button_cancel"); onClicked: view.popup.OnClickCancel() },
        PrimaryButton {
            objectName: "bt_Buy"
            text: Strings.get("241")
            // The tap leaves the focus in the field, whose editing has not ended: what it holds is read first, so
            // that an emptied field buys one, as the total then says.
            onClicked: {
                view.popup.OnSubmitCount(countField.text)
                view.popup.OnClickBuy()
            }
        }
    ]
}
