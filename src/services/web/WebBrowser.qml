import QtQuick
import QtWebEngine
import Lumora.Services

// The browser inside a WebView. A page's Lumora.call() reaches the game as a marked console message.
WebEngineView {
    id: browser
    required property WebViewObject page

    readonly property string mark: "lumora-call:"
    // Pages are laid out as on a phone this many CSS pixels wide.
    readonly property real pageWidth: 390

    url: page.url

    onLoadingChanged: function (load) {
        zoomFactor = width / pageWidth;
        if (load.status === WebEngineView.LoadSucceededStatus)
            page.reportLoaded();
        else if (load.status === WebEngineView.LoadFailedStatus)
            page.reportError(load.errorString);
    }
    onJavaScriptConsoleMessage: function (level, message) {
        if (message.startsWith(mark))
            page.reportMessage(message.slice(mark.length));
    }
    onNavigationRequested: function (request) {
        if (request.isMainFrame && !page.mayNavigateTo(request.url))
            request.reject();
    }
    onNewWindowRequested: function (request) {
        if (request.userInitiated)
            page.openOutside(request.requestedUrl);
    }
    onContextMenuRequested: function (request) {
        request.accepted = true;
    }

    Component.onCompleted: userScripts.collection = [{
        name: "bridge",
        sourceCode: `window.Lumora = { call: message => console.log("${mark}" + message) };`,
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.MainWorld
    }]
}
