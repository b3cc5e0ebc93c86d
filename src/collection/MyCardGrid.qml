pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Collection

// A page of the collection: rows of cards and a spacer below them.
ScrollList {
    id: list
    required property MyCardPage page

    spacing: Theme.gap
    model: page
    onWidthChanged: page.SetWidth(rowWidth)
    Component.onCompleted: page.SetWidth(rowWidth)

    // The spacer row is always there, so the list's own empty state never shows.
    EmptyState {
        parent: list
        anchors.centerIn: parent
        visible: list.page.isInit && list.page.cardCount === 0
        text: Strings.get("collection_empty")
        emoji: "🃏"
    }
    Connections {
        target: list.page
        function onReloaded(position: int) {
            if (position === 0)
                list.positionViewAtBeginning()
            else if (position === 1)
                list.positionViewAtEnd()
        }
    }

    delegate: Item {
        id: row
        required property var cells
        required property bool spacer

        width: list.rowWidth
        height: spacer ? Theme.touch : 380

        Row {
            spacing: (row.width - list.page.cardsPerRow * 280) / Math.max(1, list.page.cardsPerRow - 1)

            Repeater {
                model: row.cells

                MyCardListItemView {
                    required property var modelData
                    cell: modelData
                }
            }
        }
    }
}
