import QtQuick
import Lumora.Ui
import Lumora.Services

PopupFrame {
    id: view
    required property Popup_WebView popup

    backgroundColor: Theme.paper

    WebView {
        anchors { fill: parent; topMargin: bar.visible ? bar.height : 0 }
        page: view.popup.page
    }
    TitleBar {
        id: bar
        width: parent.width
        visible: view.base.top.closeShown
        controller: view.base.top
    }
}
