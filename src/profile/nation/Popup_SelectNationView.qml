pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Profile

PageFrame {
    id: view
    required property Popup_SelectNation popup

    title: Strings.get("select_nationalty")
    titleName: "t_Title"

    NationItem {
        id: current
        objectName: "t_Selected"
        x: Theme.margin
        width: Theme.contentWidth
        enabled: false
        selected: true
        emoji: view.popup.currentFlag
        text: view.popup.currentLabel
    }
    ScrollList {
        id: list
        objectName: "scroller"
        anchors { fill: parent; topMargin: current.height + Theme.gap }
        spacing: Theme.gapSmall
        model: view.popup.nations
        delegate: NationItem {
            required property int index
            required property string label
            required property string flag

            width: list.rowWidth
            emoji: flag
            text: label
            onClicked: view.popup.OnClickRegion(index)
        }
    }
}
