pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Account

Row {
    id: row
    required property RatingItem item

    Repeater {
        model: 5

        IconButton {
            required property int index
            readonly property bool isLit: index < row.item.stars
            objectName: "bt_Star" + (index + 1)
            text: String(index + 1)
            glyph: isLit ? "star" : "star_border"
            color: isLit ? Theme.gold : Theme.muted
            size: 140
            onClicked: row.item.stars = index + 1
        }
    }
}
