import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

DialogFrame {
    id: view
    required property Popup_QuizPause popup

    title: Strings.get("1032")
    titleName: "t_Title"

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Strings.get("quiz_pause_message")
        color: Theme.muted
    }
    buttons: [
        SecondaryButton { objectName: "bt_Exit"; text: Strings.get("1031"); onClicked: view.popup.OnClickExit() },
        PrimaryButton { objectName: "bt_Resume"; text: Strings.get("quiz_pause_resume"); onClicked: view.popup.OnClickResume() }
    ]
}
