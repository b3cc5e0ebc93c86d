import QtQuick

// Every pointer event on its parent, hovering included, while `enableTrigger` is on.
MouseArea {
    property bool enableTrigger: false

    anchors.fill: parent
    enabled: enableTrigger
    hoverEnabled: true
}
