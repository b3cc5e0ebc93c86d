pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Social

SearchPage {
    id: view
    required property Popup_UGUI_FriendsSearch popup

    title: Strings.get("button_search")
    hint: Strings.get("friend_search_hint")
    model: view.popup.list
    notice: Strings.get(1151)
    showsNotice: view.popup.showsNotice
    delegate: UserListItemView { width: view.rowWidth }
    onSearched: word => view.popup.OnSubmitSearch(word)
}
