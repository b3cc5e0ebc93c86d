import QtQuick
import Lumora.Ui

// A small pill with a word or a count in it; without text, a dot.
Rectangle {
    id: badge
    property string text
    property alias textColor: label.color
    property alias size: label.size

    implicitWidth: text === "" ? implicitHeight : Math.max(implicitHeight, label.implicitWidth + Theme.gap)
    implicitHeight: text === "" ? 28 : size + 24
    radius: height / 2
    color: Theme.wrong

    Label {
        id: label
        anchors.centerIn: parent
        text: badge.visible ? badge.text : "" // A hidden badge lays out no text.
        size: Theme.textTiny
        strong: true
        color: Theme.textOn(badge.color)
    }
}
