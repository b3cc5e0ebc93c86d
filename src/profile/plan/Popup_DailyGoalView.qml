pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Profile

// How long the learner means to study a day: the avatar walks, runs or races with the choice.
DialogFrame {
    id: view
    required property Popup_DailyGoal popup
    readonly property var choices: [5, 30, 60]

    title: Strings.get("ui_text_7plan_title")
    titleName: "t_Title"

    Label {
        objectName: "t_Nilo"
        Layout.fillWidth: true
        text: Strings.get("ui_text_studytime_nilo_tip")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Avatar {
        objectName: "avatar"
        Layout.alignment: Qt.AlignHCenter
        height: 300
        control: view.popup.avatar
    }
    Repeater {
        model: view.choices

        ListRow {
            required property int modelData
            required property int index
            objectName: "tg_" + modelData + "min"
            Layout.fillWidth: true
            glyph: ["directions_walk", "directions_run", "bolt"][index]
            text: Strings.get("ui_text_studytime_selection_0" + (index + 1))
            showsArrow: false
            selected: view.popup.minutes === modelData
            Accessible.checked: selected
            onClicked: view.popup.OnToggleMinutes(modelData)
        }
    }
    buttons: PrimaryButton {
        objectName: "bt_Complete"
        enabled: view.popup.minutes > 0
        text: Strings.get("ui_text_studytime_btn_confirm")
        onClicked: view.popup.OnClickComplete()
    }
}
