pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_GroupManage popup

    title: Strings.get(1122)
    titleName: "t_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            Layout.alignment: Qt.AlignHCenter
            titles: [Strings.get("tab_member"), Strings.get("option")]
            names: ["tg_Members", "tg_Settings"]
            currentIndex: view.popup.tab === Popup_UGUI_GroupManage.Members ? 0 : 1
            onChosen: index => index === 0 ? view.popup.OnToggleMembers(true) : view.popup.OnToggleSettings(true)
        }
        Repeater {
            model: view.popup.tab === Popup_UGUI_GroupManage.Members ? 1 : 0

            ScrollList {
                id: members
                objectName: "sc_Scroller_Members"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: view.popup.list
                emptyText: Strings.get("studygroup_requests_empty")
                emptyEmoji: "👥"
                delegate: UserListItemView { width: members.rowWidth }
            }
        }
        Repeater {
            model: view.popup.tab === Popup_UGUI_GroupManage.Settings ? 1 : 0

            ScrollColumn {
                objectName: "sc_Scroller_Settings"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                Panel {
                    Layout.fillWidth: true
                    Layout.preferredHeight: header.implicitHeight + 2 * Theme.gap
                    color: Theme.skySoft

                    RowLayout {
                        id: header
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: Theme.gap

                        PortraitView { Layout.preferredWidth: 180; control: view.popup.portrait }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapSmall
                            RowLayout {
                                spacing: Theme.gapSmall
                                Icon { text: "group"; size: Theme.textSmall; color: Theme.muted }
                                Label { objectName: "tmp_MemberCount"; text: view.popup.memberCount; strong: true; size: Theme.textTitle }
                            }
                            Label {
                                objectName: "tmp_Info"
                                Layout.fillWidth: true
                                visible: text !== ""
                                text: view.popup.info
                                size: Theme.textSmall
                                color: Theme.muted
                            }
                        }
                    }
                }
                ListRow {
                    objectName: "bt_Photo"
                    Layout.fillWidth: true
                    glyph: "add_photo_alternate"
                    text: Strings.get(1060)
                    onClicked: view.popup.OnClickPhoto()
                }
                ListRow {
                    objectName: "bt_ChangeName"
                    Layout.fillWidth: true
                    glyph: "edit"
                    text: Strings.get("change_studygroup_title")
                    onClicked: view.popup.OnClickChangeGroupName()
                }
                ListRow {
                    objectName: "bt_ExpansionMember"
                    Layout.fillWidth: true
                    visible: view.popup.showsExpansion
                    glyph: "group_add"
                    text: Strings.get("expansion")
                    detail: view.popup.expansionInfo
                    onClicked: view.popup.OnClickExtensionMemberCount()
                }
                ListRow {
                    objectName: "go_Review"
                    Layout.fillWidth: true
                    glyph: "how_to_reg"
                    text: Strings.get("review_to_join")
                    showsArrow: false
                    onClicked: view.popup.OnTogglePending(!view.popup.review)

                    SwitchToggle {
                        objectName: "tg_Review"
                        on: view.popup.review
                        onClicked: view.popup.OnTogglePending(!view.popup.review)
                    }
                }
                ListRow {
                    objectName: "bt_DeleteGroup"
                    Layout.fillWidth: true
                    glyph: "delete"
                    text: Strings.get(1163)
                    detail: Strings.get(1162)
                    onClicked: view.popup.OnClickDeleteGroup()
                }
            }
        }
    }
}
