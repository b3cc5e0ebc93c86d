import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Lesson

DialogFrame {
    id: view

    required property Popup_BreakAway popup
    readonly property bool choosing: popup.choosesCourseType

    component Line: RichLabel {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Avatar {
            objectName: "go_Nilo"
            Layout.preferredWidth: 260
            Layout.preferredHeight: 340
            character: "Nilo"
            trigger: "Greet"
        }
        Panel {
            objectName: "go_TitleBubble"
            visible: !view.choosing
            implicitWidth: heading.implicitWidth + 2 * Theme.margin
            implicitHeight: Theme.buttonHeight

            Label {
                id: heading
                objectName: "t_Title"
                anchors.centerIn: parent
                text: Strings.get("wait_moment")
                size: Theme.textTitle
                strong: true
                color: Theme.primary
            }
        }
    }
    Line {
        objectName: "t_Message"
        markup: Strings.get(view.choosing ? "ui_text_course_choose" : "ui_attempt_to_exit_popup_basic_01")
    }
    ColumnLayout {
        objectName: "go_StudyMode"
        visible: view.choosing
        spacing: Theme.gapSmall

        Line { markup: Strings.get("ui_text_course_basic"); strong: true }
        Line { markup: Strings.get("ui_text_course_basic_desc"); color: Theme.muted }
        Line { markup: Strings.get("ui_text_course_challenge"); strong: true }
        Line { markup: Strings.get("ui_text_course_challenge_desc"); color: Theme.muted }
    }
    SecondaryButton {
        objectName: "bt_1"
        Layout.fillWidth: true
        text: Strings.get(view.choosing ? "ui_text_course_basic" : "ui_attempt_to_exit_popup_basic_btn_01")
        onClicked: view.popup.OnClickFirst()
    }
    PrimaryButton {
        objectName: "bt_2"
        Layout.fillWidth: true
        text: Strings.get(view.choosing ? "ui_text_course_challenge" : "ui_attempt_to_exit_popup_basic_btn_02")
        onClicked: view.popup.OnClickSecond()
    }
    TextButton {
        objectName: "bt_Stop"
        Layout.alignment: Qt.AlignHCenter
        visible: !view.choosing
        text: Strings.get("ui_attempt_to_exit_popup_basic_btn_03")
        color: Theme.muted
        onClicked: view.popup.OnClickStop()
    }
}
