pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Courses

PopupFrame {
    id: view
    required property Popup_CourseList popup

    modal: false
    opaque: true

    CataloguePage {
        tools: [
            CatalogueButton {
                objectName: "bt_LevelTest"
                glyph: "speed"
                text: Strings.get("catalogue_find_my_level")
                onClicked: view.popup.OnClickLevelTest()
            },
            CatalogueButton {
                objectName: "tg_Categories"
                face: view.popup.categoryView ? Theme.primary : Theme.surface
                glyph: view.popup.categoryView ? "close" : "category"
                text: Strings.get("category")
                onClicked: view.popup.OnClickCategories()
            }
        ]

        ScrollList {
            id: list
            objectName: "scroller"
            anchors.fill: parent
            topMargin: 0
            model: view.popup.rows

            delegate: CourseListGroupView {
                width: list.rowWidth
                gridColumns: view.popup.gridColumns
                gridCell: view.popup.gridCell(list.width, list.leftMargin, list.rightMargin, Theme.margin)
                gridPadding: view.popup.gridPadding(list.width, list.leftMargin, list.rightMargin, Theme.margin)
            }
        }
    }
    CourseListDetailView { control: view.popup.courseDetail }
}
