import QtQuick
import Lumora.Ui

// Tells whether an item can be seen: it is visible, and no opaque popup lies over its scene or its popup. What moves
// by itself should rest while it cannot, and while nobody has touched the game for a while.
QtObject {
    required property Item item
    readonly property bool clear: item.visible && !isCovered()
    readonly property bool lively: clear && !Stillness.resting

    function isCovered(): bool {
        let order = 0
        for (let outer = item.parent; outer; outer = outer.parent) {
            if (outer instanceof PopupFrame)
                order = outer.z
            else if (outer instanceof Stage)
                return (outer as Stage).coverOrder > order
        }
        return false
    }
}
