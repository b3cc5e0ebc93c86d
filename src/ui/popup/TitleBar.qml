import QtQuick
import Lumora.Ui

// A popup's title between its guide and close buttons.
Item {
    id: bar
    required property PopupBaseTopUI controller
    property alias title: heading.markup
    property alias titleName: heading.objectName
    property color color: Theme.ink
    readonly property bool empty: title === "" && !controller.closeShown && !controller.guideShown

    objectName: "TitleBar"
    implicitHeight: Math.max(Theme.barHeight, heading.height + 2 * Theme.gap)

    IconButton {
        objectName: "bt_Guide"
        anchors { left: parent.left; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        visible: bar.controller.guideShown
        glyph: "help_outline"
        color: bar.color
        text: Strings.get("common_help")
        onClicked: bar.controller.OnClickGuide()
    }
    RichLabel {
        id: heading
        objectName: "t_Title"
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.touch + Theme.gapSmall)
        horizontalAlignment: Text.AlignHCenter
        size: Theme.textTitle
        strong: true
        color: bar.color
        Accessible.role: Accessible.Heading
    }
    IconButton {
        objectName: "bt_Close"
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        visible: bar.controller.closeShown
        glyph: "close"
        color: bar.color
        text: Strings.get("common_close")
        onClicked: bar.controller.OnClickClose()
    }
}
