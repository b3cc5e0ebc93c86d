import QtQuick
import Lumora.Ui
import Lumora.Courses

CatalogueButton {
    required property CourseSortControl control

    objectName: "bt_Sort"
    glyph: control.descending ? "arrow_downward" : "arrow_upward"
    text: Strings.get(control.labelKey)
    onClicked: control.OnClickSort()
}
