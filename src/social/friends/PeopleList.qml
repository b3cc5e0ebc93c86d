pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A scrolling list of people, `model` being a list of their cells.
ScrollList {
    id: list
    delegate: UserListItemView { width: list.rowWidth }
}
