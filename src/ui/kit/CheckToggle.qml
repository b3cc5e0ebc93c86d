import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A check box, or a radio button, with its text. Bind `on` and tell the controller in onClicked.
TapArea {
    id: toggle
    property bool on
    property bool radio: false

    opacity: enabled ? 1 : 0.4
    Accessible.role: radio ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checked: on

    contentItem: RowLayout {
        spacing: Theme.gapSmall

        Icon {
            text: toggle.radio ? (toggle.on ? "radio_button_checked" : "radio_button_unchecked")
                               : (toggle.on ? "check_box" : "check_box_outline_blank")
            color: toggle.on ? Theme.primary : Theme.muted
        }
        Label {
            Layout.fillWidth: true
            text: toggle.text
            Accessible.ignored: true
        }
    }
}
