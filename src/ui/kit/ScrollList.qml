import QtQuick
import Lumora.Ui

// A list that reuses its rows and has a loading and an empty state. Rows are `rowWidth` wide.
ListView {
    id: list
    property bool loading: false
    property alias emptyText: empty.text
    property alias emptyEmoji: empty.emoji
    readonly property real rowWidth: width - leftMargin - rightMargin
    property int lastCount: 0 // of rows, to tell when some have left
    // The learner has moved the list to its end. A movement that a new model cuts short, as when a tab changes while
    // the list still glides, ends while that model is being set: the end is told a moment later, and only if the
    // model is still the one that the movement began on.
    signal movedToEnd()
    property var movedModel: null

    onMovementStarted: movedModel = model
    onMovementEnded: if (atYEnd) endReached.restart()

    clip: true
    reuseItems: true
    spacing: Theme.radiusSmall
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    topMargin: Theme.gapSmall
    bottomMargin: Theme.gap
    flickDeceleration: 3000
    maximumFlickVelocity: 8000

    // A row that leaves its list waits among the spare rows, and if the list is then given another model it comes
    // back as a row of that model still showing what it showed before. Once rows have left, the spares go.
    onCountChanged: {
        if (count < lastCount)
            spareRows.restart()
        lastCount = count
    }
    Timer {
        id: endReached
        interval: 0
        onTriggered: if (list.model === list.movedModel) list.movedToEnd()
    }
    Timer {
        id: spareRows
        interval: 0
        onTriggered: {
            list.reuseItems = false
            list.reuseItems = true
        }
    }

    ScrollMark { parent: list }
    EmptyState {
        id: empty
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && !list.loading
    }
    BusySign {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && list.loading && !BusyScreen.signShown
    }
}
