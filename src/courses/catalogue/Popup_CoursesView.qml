pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_Courses popup

    title: Strings.get("course")

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            objectName: view.popup.bubbleLeft ? "go_LeftBubble" : "go_RightBubble"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.popup.bubbleText !== ""
            layoutDirection: view.popup.bubbleLeft ? Qt.LeftToRight : Qt.RightToLeft
            spacing: Theme.gapSmall

            Avatar { Layout.preferredWidth: 180; Layout.preferredHeight: 270; character: "Nilo"; mirrored: view.popup.bubbleLeft }
            Panel {
                Layout.fillWidth: true
                implicitHeight: speech.implicitHeight

                RichLabel { id: speech; width: parent.width; padding: Theme.gap; markup: view.popup.bubbleText }
            }
        }
        ScrollList {
            id: list
            objectName: "sv_Scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.courses
            delegate: CourseItemView { width: list.rowWidth }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Play"
        text: Strings.get("ux_renewal_step_course07_btntext_1")
        onClicked: view.popup.OnClickSelect()
    }
}
