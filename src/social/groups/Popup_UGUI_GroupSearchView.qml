pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Social

SearchPage {
    id: view
    required property Popup_UGUI_GroupSearch popup

    title: Strings.get("studygroup_search_title")
    hint: Strings.get("enter_studygroup")
    model: view.popup.list
    notice: Strings.get("studygroup_search_empty")
    showsNotice: view.popup.showsNotice
    delegate: GroupListItemView { width: view.rowWidth }
    onSearched: word => view.popup.OnSubmitSearch(word)
}
