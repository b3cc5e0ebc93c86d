import QtQuick
import Lumora.Ui

// A round button that fans its children out above itself.
IconButton {
    id: button
    default property alias actions: column.data
    property bool open: false
    property real openSpacing: Theme.gap
    property real closedSpacing: -Theme.touch
    property real openOpacity: 1

    glyph: "add"
    color: Theme.inverse
    ground: Theme.primary
    contentItem: Icon {
        text: button.glyph
        color: button.color
        rotation: button.open ? 45 : 0

        Behavior on rotation { NumberAnimation { duration: 500; easing.type: Easing.OutBounce } }
    }
    onClicked: open = !open

    Column {
        id: column
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: spacing }
        spacing: button.open ? button.openSpacing : button.closedSpacing
        opacity: button.open ? button.openOpacity : 0
        enabled: button.open && opacity === button.openOpacity

        Behavior on spacing { NumberAnimation { duration: button.open ? 750 : 125; easing.type: Easing.OutBounce } }
        Behavior on opacity { NumberAnimation { duration: button.open ? 250 : 100 } }
    }
}
