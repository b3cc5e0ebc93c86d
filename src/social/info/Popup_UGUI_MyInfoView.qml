pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_MyInfo popup

    title: Strings.get(view.popup.isMe ? "myinfo" : "Quorletinfo")
    titleName: "t_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            Layout.alignment: Qt.AlignHCenter
            visible: view.popup.isMe
            titles: [Strings.get("tab_info"), Strings.get("guestbook")]
            names: ["tg_MyInfo", "tg_Guestbook"]
            currentIndex: view.popup.tab === Popup_UGUI_MyInfo.Guestbook ? 1 : 0
            onChosen: index => view.popup.OnToggleTab(index === 1 ? Popup_UGUI_MyInfo.Guestbook : Popup_UGUI_MyInfo.Info)
        }
        Repeater {
            model: view.popup.tab === Popup_UGUI_MyInfo.Info ? 1 : 0

            MyInfoPageView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                page: view.popup.infoPage
            }
        }
        Repeater {
            model: view.popup.tab === Popup_UGUI_MyInfo.Guestbook ? 1 : 0

            MyInfoGuestbookView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                page: view.popup.guestbook
            }
        }
    }
}
