import QtQuick
import QtQuick.Templates as T
import Lumora.Ui

// A list that reuses its rows and has a loading and an empty state. Rows are `rowWidth` wide.
ListView {
    id: list
    property bool loading: false
    property alias emptyText: empty.text
    property alias emptyEmoji: empty.emoji
    readonly property real rowWidth: width - leftMargin - rightMargin

    clip: true
    reuseItems: true
    spacing: Theme.radiusSmall
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    topMargin: Theme.gapSmall
    bottomMargin: Theme.gap
    flickDeceleration: 3000
    maximumFlickVelocity: 8000
    T.ScrollIndicator.vertical: ScrollMark {}

    EmptyState {
        id: empty
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && !list.loading
    }
    BusySign {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && list.loading
    }
}
