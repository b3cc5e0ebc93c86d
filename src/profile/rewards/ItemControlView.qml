pragma ComponentBehavior: Bound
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
        anchors { fill: parent; margins: Theme.gap; bottomMargin: count.item ? count.item.height + Theme.gapSmall : Theme.gap }
        resource: view.control.iconPath
    }
    Emoji {
        anchors.centerIn: icon
        visible: !icon.ready
        text: "🎁"
    }
    // Made only where it shows: its markup is laid out as rich text.
    Optional {
        id: count
        shown: view.showsCount

        RichLabel {
            objectName: "tmp_Count"
            anchors { horizontalCenter: view.horizontalCenter; bottom: view.bottom; bottomMargin: Theme.keyDepth }
            markup: Strings.format("<size=75%>x<size=100%>{0}", view.control.count)
            wrapMode: Text.NoWrap
            size: Theme.textTitle
            strong: true
        }
    }
    Badge {
        objectName: "sp_Badge"
        anchors.right: parent.right
        visible: text !== ""
        text: view.control.extra
    }
}
