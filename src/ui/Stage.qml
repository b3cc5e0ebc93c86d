import QtQuick
import Lumora.Ui
import Lumora.Content

// The canvas that everything is drawn on, scaled to the window. A tall window gives it more height.
Item {
    id: stage
    required property PopupBaseManager popups
    readonly property alias sceneLayer: scenes
    readonly property alias popupLayer: popupStack
    readonly property string fontFamily: Theme.fontFamily
    readonly property list<int> textSizes: Theme.textSizes
    // The sorting order of the frontmost popup that hides all below it, or 0.
    readonly property real coverOrder: {
        let order = 0
        for (let i = 0; i < popupStack.children.length; ++i) {
            const frame = popupStack.children[i] as PopupFrame
            if (frame?.covers)
                order = Math.max(order, frame.z)
        }
        return order
    }
    // Whether a popup hides the whole screen, so that the scene need not be drawn.
    readonly property bool sceneUndrawn: {
        for (let i = 0; i < popupStack.children.length; ++i) {
            if ((popupStack.children[i] as PopupFrame)?.hidesScene)
                return true
        }
        return false
    }

    objectName: "Stage"
    anchors.centerIn: parent
    width: Theme.canvasWidth
    height: Math.max(Theme.canvasHeight, Math.round(parent.height / scale))
    scale: Math.max(0.01, Math.min(parent.width / Theme.canvasWidth, parent.height / Theme.canvasHeight))
    clip: parent.width > width * scale + 1

    Binding { target: stage.Window.window; property: "color"; value: Theme.backdrop }
    Binding { target: Theme; property: "fontFamily"; value: StringSource.fontFamily }
    Binding { target: Theme; property: "pixelScale"; value: Math.ceil(stage.scale * Screen.devicePixelRatio * 8) / 8 }
    Binding { target: PictureScale; property: "pixelsPerUnit"; value: Theme.pixelScale }

    Rectangle {
        id: scenes
        anchors.fill: parent
        color: Theme.paper
        // Under a page that hides it whole it is left out of drawing, not hidden: its items keep their nodes, and it
        // comes back in the frame that it shows. Its items are still there for what looks for them.
        readonly property bool undrawn: stage.sceneUndrawn
        opacity: undrawn ? 0 : 1
    }
    Item {
        id: popupStack
        anchors.fill: parent
    }
    TouchShield {
        objectName: "bt_IgnoreHitArea"
        visible: stage.popups.ignoreScreenActive
        onClicked: stage.popups.OnClickIgnoreScreen()
    }
    TouchShield {
        objectName: "InputBlock"
        visible: stage.popups.shielded
    }
}
