import QtQuick
import Lumora.Ui
import Lumora.Services
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_CourseDetail popup

    title: Strings.get("ui_text_course_preview_title")

    WebView { anchors.fill: parent; page: view.popup.page }

    buttons: PrimaryButton { objectName: "bt_Play"; text: Strings.get("3111"); onClicked: view.popup.OnClickPlay() }
}
