import QtQuick
import Lumora.Ui
import Lumora.Services
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_CourseDetail popup
    // The page is placed on the whole screen by its margins, and so is centred on it.
    readonly property rect pageRect: popup.pageRect(
        Qt.size(area.width * Theme.canvasHeight / height, area.height * Theme.canvasHeight / height),
        Qt.size(width, height))

    title: Strings.get("ui_text_course_preview_title")

    // The room that the page is given, in between the title and the button.
    Item {
        id: area
        objectName: "tr_WebView"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
    }

    buttons: PrimaryButton { objectName: "bt_Play"; text: Strings.get("3111"); onClicked: view.popup.OnClickPlay() }

    WebView {
        parent: view
        x: view.pageRect.x
        y: view.pageRect.y
        width: view.pageRect.width
        height: view.pageRect.height
        page: view.popup.page
    }
}
