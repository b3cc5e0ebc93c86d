pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_BuildingFriends popup
    readonly property bool studying: popup.tab === Popup_UGUI_BuildingFriends.Study
    readonly property bool managing: popup.tab === Popup_UGUI_BuildingFriends.Manage
    readonly property bool inviting: !studying && !managing
    // Only the open tab's list shows.
    readonly property bool invitesShown: popup.tab === Popup_UGUI_BuildingFriends.Invite

    // A tab's list of people. A locked course's list is neither shown nor scrolled until it is unlocked.
    component RoomList: PeopleList {
        id: list
        property bool locked: false

        objectName: "sc_Scroller"
        anchors.fill: parent
        emptyEmoji: "🏠"
        interactive: !list.locked
        contentItem.visible: !list.locked
    }

    title: Strings.get(view.studying ? "room_name_friendroom" : "study_friend")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            objectName: "go_Tabs"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
            visible: view.popup.showsTabs
            titles: [Strings.get("button_friend_add"), Strings.get("tab_management")]
            names: ["tg_Invite", "tg_Manage"]
            currentIndex: view.managing ? 1 : 0
            onChosen: index => view.popup.OnClickTab(index === 1 ? Popup_UGUI_BuildingFriends.Manage
                                                                 : Popup_UGUI_BuildingFriends.Invite)
        }
        // Inviting
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.inviting

            Label {
                objectName: "tmp_Info"
                Layout.fillWidth: true
                text: Strings.get(3088)
                size: Theme.textSmall
                color: Theme.muted
            }
            Label {
                objectName: "tmp_Count"
                text: view.popup.invitePage.countText
                strong: true
            }
        }
        // Managing
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.managing

            Label {
                Layout.fillWidth: true
                text: Strings.get("friend_rooms_in_course")
                size: Theme.textSmall
                color: Theme.muted
            }
            Label {
                objectName: "tmp_FriendsCount"
                text: view.popup.managePage.countText
                strong: true
            }
        }
        // Studying
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.studying

            FitLabel {
                objectName: "tmp_CourseName"
                Layout.fillWidth: true
                text: view.popup.studyPage.courseName
                size: Theme.textSmall
                color: Theme.muted
            }
            SecondaryButton {
                objectName: "bt_SelectCourse"
                text: Strings.get("select_course")
                onClicked: view.popup.studyPage.OnClickSelectCourse()
            }
        }
        // Each tab has a list of its own, made once its tab is chosen and kept. The lists are stacked rather than laid
        // out, so that a hidden one has its size too and makes its rows.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Optional {
                shown: view.invitesShown
                kept: true

                RoomList {
                    id: invites
                    visible: view.invitesShown
                    model: view.popup.invitePage.list
                    emptyText: Strings.get("invite_friends_empty")
                    locked: view.popup.invitePage.isLocked

                    Rectangle {
                        objectName: "go_Lock"
                        parent: invites
                        anchors.fill: parent
                        visible: invites.locked
                        color: Theme.scrim

                        TouchShield {}

                        ColumnLayout {
                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.margin
                            spacing: Theme.gap

                            Label {
                                objectName: "tmp_Lock_Notice"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: Strings.get("content_lock_notice")
                                color: Theme.inverse
                            }
                            PrimaryButton {
                                objectName: "bt_Lock"
                                Layout.alignment: Qt.AlignHCenter
                                text: Strings.get("content_unlock")
                                onClicked: view.popup.invitePage.OnClickLock()
                            }
                        }
                    }
                }
            }
            Optional {
                shown: view.managing
                kept: true

                RoomList {
                    visible: view.managing
                    model: view.popup.managePage.list
                    emptyText: Strings.get("manageable_friend_is_empty")
                }
            }
            Optional {
                shown: view.studying
                kept: true

                RoomList {
                    visible: view.studying
                    model: view.popup.studyPage.list
                    emptyText: Strings.get("empty_studyfriends")
                }
            }
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Cancel"
            visible: view.inviting
            text: Strings.get("button_cancel")
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_Ok"
            visible: view.inviting
            enabled: !view.popup.invitePage.isLocked
            text: Strings.get(710)
            onClicked: view.popup.invitePage.OnClickOk()
        }
    ]
}
