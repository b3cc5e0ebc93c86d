pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Collection

// A page of the collection: rows of cards and a spacer below them. A page that opens at its end lays its rows out
// from there, so that a new list makes the rows in view first and none on its way.
ScrollList {
    id: list
    required property MyCardPage page
    // The row at the edge that the list starts from, while the page is shown again where it was.
    property int keptRow: -1
    readonly property int rowHeight: 380

    spacing: Theme.gap
    model: page
    verticalLayoutDirection: page.fromEnd ? ListView.BottomToTop : ListView.TopToBottom
    // Laid out from the end, rows that do not fill the view would sink to its bottom: the room left goes below them.
    // It is counted from the rows, as the list's own measure of its content follows the margin.
    bottomMargin: page.fromEnd ? Math.max(Theme.gap, height - topMargin - (count - 1) * (rowHeight + spacing) - Theme.touch)
                               : Theme.gap
    // The rows next to those in view come a frame after the page has been shown, rather than in the frame that shows
    // it or in whichever frame the list's own cache would pick.
    cacheBuffer: 0
    displayMarginBeginning: page.settled ? 400 : 0
    displayMarginEnd: page.settled ? 400 : 0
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
        function onPlacingChanged() {
            if (list.page.placing)
                list.keptRow = list.indexAt(list.contentX + list.width / 2,
                                            list.page.fromEnd ? list.contentY + list.height - 1 : list.contentY)
        }
        function onReloaded(position: int) {
            // A new model puts the list at its start: the top, or the end for a page that opens there.
            const toTop = position === 0
            if (position === 2) {
                if (list.keptRow >= 0)
                    list.positionViewAtIndex(Math.min(list.keptRow, list.count - 1), ListView.Beginning)
            } else if (toTop === list.page.fromEnd) {
                list.positionViewAtEnd()
            } else {
                list.positionViewAtBeginning()
            }
        }
    }

    delegate: Item {
        id: row
        required property var cells
        required property bool spacer
        // A row that waits to be used again makes no cards meanwhile.
        property bool pooled: false

        width: list.rowWidth
        height: spacer ? Theme.touch : list.rowHeight
        ListView.onPooled: pooled = true
        ListView.onReused: pooled = false

        Row {
            spacing: (row.width - list.page.cardsPerRow * 280) / Math.max(1, list.page.cardsPerRow - 1)

            Repeater {
                // While the page is being put in place, the rows that the list passes on its way make no cards.
                model: list.page.placing || row.pooled ? [] : row.cells

                MyCardListItemView {
                    required property var modelData
                    cell: modelData
                }
            }
        }
    }
}
