import QtQuick
import Lumora.Ui
import Lumora.Services

// Draws a WebViewObject. The browser is a heavy import, so it loads only when there is a page to show.
Rectangle {
    id: view
    required property WebViewObject page

    objectName: "WebView"
    visible: page.visible
    color: Theme.paper
    clip: true

    Loader {
        id: browser
        readonly property bool wanted: view.page.usesBrowser && view.page.url !== ""

        function load() {
            if (wanted)
                setSource("WebBrowser.qml", { page: view.page });
        }

        anchors.fill: parent
        onWantedChanged: load()
        onStatusChanged: if (status === Loader.Error) view.page.reportError("No browser")
    }

    Label {
        objectName: "t_PageText"
        anchors { fill: parent; margins: Theme.margin }
        visible: !view.page.usesBrowser
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        text: view.page.pageText
        size: Theme.textSmall
    }
}
