import QtQuick
import Lumora.Ui
import Lumora.Cards

IconButton {
    required property BookmarkControl control

    objectName: "tg_Bookmark1"
    visible: control.active
    glyph: control.value ? "bookmark" : "bookmark_border"
    color: control.value ? Theme.primary : Theme.muted
    size: Theme.iconSize
    text: Strings.get("card_bookmark")
    Accessible.role: Accessible.CheckBox
    Accessible.checked: control.value
    onClicked: control.OnClickBookmark()
}
