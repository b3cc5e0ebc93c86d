pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A strip of tabs. Bind `currentIndex` and tell the controller in onChosen.
Rectangle {
    id: tabs
    property var titles: []
    // The objectName of each tab.
    property var names: []
    property int currentIndex
    readonly property real tabWidth: width / Math.max(1, titles.length)

    signal chosen(int index)

    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.line

    Rectangle {
        x: tabs.currentIndex * tabs.tabWidth + y
        y: 10
        width: tabs.tabWidth - 2 * y
        height: tabs.height - 2 * y
        radius: tabs.radius - y
        color: Theme.surface

        Behavior on x { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
    }
    Repeater {
        model: tabs.titles.length

        TextButton {
            required property int index
            objectName: tabs.names[index] ?? ""
            x: index * tabs.tabWidth
            width: tabs.tabWidth
            height: tabs.height
            horizontalPadding: Theme.gapSmall
            text: tabs.titles[index] ?? ""
            color: index === tabs.currentIndex ? Theme.primary : Theme.ink
            Accessible.role: Accessible.PageTab
            onClicked: tabs.chosen(index)
        }
    }
}
