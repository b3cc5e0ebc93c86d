pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

SheetFrame {
    id: view
    required property Popup_UGUI_StudyFriendsFilter popup

    title: Strings.get("filter")
    titleName: "tmp_Title"

    RowLayout {
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.touch

        FitLabel { Layout.fillWidth: true; text: Strings.get("filter_all"); strong: true }
        CheckToggle {
            objectName: "tg_All"
            on: view.popup.all
            onClicked: view.popup.OnChangeAll(!on)
        }
    }
    Repeater {
        model: view.popup.names

        RowLayout {
            id: row
            required property string modelData
            required property int index
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touch

            FitLabel { Layout.fillWidth: true; text: row.modelData }
            CheckToggle {
                objectName: "tg_Course" + row.index
                on: view.popup.toggles[row.index] ?? false
                onClicked: view.popup.OnChangeItem(row.index, !on)
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Select"
        text: Strings.get("select")
        onClicked: view.popup.OnClickCompleted()
    }
}
