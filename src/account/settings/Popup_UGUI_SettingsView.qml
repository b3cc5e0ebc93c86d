import QtQuick
import Lumora.Ui
import Lumora.Account

PageFrame {
    id: view
    required property Popup_UGUI_Settings popup

    base: popup
    title: Strings.get("option")
    titleName: "tmp_Title"

    Tabs {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        titles: [Strings.get("tab_function"), Strings.get("tab_cs"), Strings.get("tab_account")]
        names: ["tg_Function", "tg_CS", "tg_Account"]
        currentIndex: view.popup.currentIndex
        onChosen: index => view.popup.OnClickTab(index)
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
        anchors.topMargin: Theme.gapSmall

        SettingMainPageView {
            anchors.fill: parent
            visible: view.popup.currentIndex === Popup_UGUI_Settings.OptionsTab
            page: view.popup.mainPage
        }
        SettingCSPageView {
            anchors.fill: parent
            visible: view.popup.currentIndex === Popup_UGUI_Settings.SupportTab
            page: view.popup.supportPage
        }
        SettingAccountPageView {
            anchors.fill: parent
            visible: view.popup.currentIndex === Popup_UGUI_Settings.AccountTab
            page: view.popup.accountPage
        }
    }
}
