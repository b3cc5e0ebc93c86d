import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Profile

Rectangle {
    id: view
    required property ItemControl control
    // Where only the item's picture is wanted, as for a reward whose amounts are told elsewhere.
    property bool showsCount: true

    objectName: "Item"
    implicitWidth: 240
    implicitHeight: 260
    radius: Theme.radius
    color: Theme.goldSoft
    Accessible.role: Accessible.Graphic
    Accessible.name: control.nameKey ? Strings.get(control.nameKey) : ""

    DownloadedImage {
        id: icon
        objectName: "tt_Item"
        anchors { fill: parent; margins: Theme.gap; bottomMargin: count.visible ? count.height + Theme.gapSmall : Theme.gap }
        resource: view.control.iconPath
    }
    Emoji {
        anchors.centerIn: icon
        visible: !icon.ready
        text: "🎁"
    }
    RichLabel {
        id: count
        objectName: "tmp_Count"
        visible: view.showsCount
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.keyDepth }
        markup: Strings.format("<size=75%>x<size=100%>{0}", view.control.count)
        wrapMode: Text.NoWrap
        size: Theme.textTitle
        strong: true
    }
    Badge {
        objectName: "sp_Badge"
        anchors.right: parent.right
        visible: text !== ""
        text: view.control.extra
    }
}
