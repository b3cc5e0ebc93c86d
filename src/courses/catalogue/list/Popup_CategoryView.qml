pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Courses

SheetFrame {
    id: view
    required property Popup_Category popup

    title: Strings.get("category")

    Grid {
        columns: 2
        spacing: Theme.radiusSmall

        Repeater {
            model: view.popup.categories

            CategoryTile { onClicked: view.popup.OnClickCategory(modelData) }
        }
    }

    buttons: TextButton { objectName: "bt_Cancel"; text: Strings.get("common_close"); onClicked: view.popup.Close() }
}
