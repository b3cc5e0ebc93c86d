pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

SheetFrame {
    id: view
    required property Popup_UGUI_MyCardFilter popup

    title: Strings.get("filter")

    Label { text: Strings.get("flter_difficulty"); size: Theme.textSmall; strong: true; color: Theme.muted }
    Panel {
        Layout.fillWidth: true
        implicitHeight: boxes.height + 2 * Theme.gapSmall

        Column {
            id: boxes
            x: Theme.gap
            y: Theme.gapSmall
            width: parent.width - 2 * x

            CheckToggle {
                objectName: "tg_All"
                width: boxes.width
                text: Strings.get("filter_all")
                on: view.popup.allTicked
                onClicked: view.popup.OnChangeAll(!on)
            }
            Rectangle { width: boxes.width; height: Theme.stroke; color: Theme.line }
            Repeater {
                model: view.popup.names

                CheckToggle {
                    required property int index
                    required property string modelData

                    objectName: "tg_Difficulty" + index
                    width: boxes.width
                    text: modelData
                    on: view.popup.ticks[index] ?? true
                    onClicked: view.popup.OnChangeItem(index, !on)
                }
            }
        }
    }

    buttons: PrimaryButton { objectName: "bt_Ok"; text: Strings.get("3111"); onClicked: view.popup.OnClickClose() }
}
