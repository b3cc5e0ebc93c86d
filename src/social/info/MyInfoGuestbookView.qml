pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Content
import Lumora.Profile
import Lumora.Social

// A guestbook: another learner's header and what can be done about them, then the posts and a box to write one.
ColumnLayout {
    id: view
    required property MyInfoGuestbook page

    objectName: "MyInfoGuestbook"
    spacing: Theme.gapSmall

    Panel {
        objectName: "go_Profile"
        Layout.leftMargin: Theme.margin
        Layout.preferredWidth: Theme.contentWidth
        Layout.preferredHeight: header.implicitHeight + 2 * Theme.gap
        visible: !view.page.isMe
        color: Theme.skySoft
        clip: true

        DownloadedImage {
            objectName: "tt_Wallpaper"
            anchors.fill: parent
            visible: view.page.wallpaper !== ""
            resource: view.page.wallpaper
            crop: true
            radius: Theme.radius
        }
        ColumnLayout {
            id: header
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Avatar {
                    Layout.preferredHeight: 300
                    Layout.preferredWidth: 200
                    control: view.page.avatar
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    RowLayout {
                        spacing: Theme.gapSmall
                        PortraitView { Layout.preferredWidth: Theme.touch; control: view.page.portrait }
                        ColumnLayout {
                            spacing: 0
                            FitLabel { objectName: "t_Nickname"; Layout.fillWidth: true; text: view.page.nickname; strong: true; size: Theme.textTitle }
                            FitLabel { objectName: "t_StudyGroup"; Layout.fillWidth: true; visible: text !== ""; text: view.page.groupName; size: Theme.textTiny; color: Theme.muted }
                        }
                    }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Label { objectName: "t_Level"; text: view.page.levelText; strong: true; size: Theme.textSmall }
                        Gauge { Layout.fillWidth: true; value: view.page.levelFraction; fill: Theme.gold }
                        Label { objectName: "t_LevelPercent"; text: view.page.levelPercent; size: Theme.textTiny; color: Theme.muted }
                    }
                    Label {
                        objectName: "t_Mention"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: view.page.mention
                        size: Theme.textSmall
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "t_MentionCount"
                        Layout.alignment: Qt.AlignRight
                        text: view.page.mentionCount
                        size: Theme.textTiny
                        color: Theme.muted
                    }
                }
            }
            // A badge and up to five buttons: the card's whole width holds them, the column beside the avatar not.
            RowLayout {
                spacing: Theme.gapSmall
                Badge {
                    objectName: "friends"
                    visible: view.page.isFriend
                    text: Strings.get("friend_mark")
                    color: Theme.correct
                }
                IconButton {
                    objectName: "bt_AddFriend"
                    visible: view.page.showsAddFriend
                    glyph: "person_add"
                    text: Strings.get("friend_add")
                    color: Theme.inverse
                    ground: Theme.primary
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickAddFriend()
                }
                IconButton {
                    objectName: "bt_Chat"
                    visible: view.page.isFriend
                    glyph: "chat"
                    text: Strings.get("chat")
                    color: Theme.inverse
                    ground: Theme.primary
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickChat()
                }
                IconButton {
                    objectName: "bt_Friends"
                    visible: view.page.isFriend
                    glyph: "person_remove"
                    text: Strings.get("friend_remove")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickFriends()
                }
                IconButton {
                    objectName: "bt_Ban"
                    visible: view.page.showsBlock
                    glyph: "block"
                    text: Strings.get("friend_block_button")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickBanFriend()
                }
                IconButton {
                    objectName: "bt_JoinGroup"
                    visible: view.page.showsJoinGroup
                    glyph: "group_add"
                    text: Strings.get(1123)
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickJoinGroup()
                }
                IconButton {
                    objectName: "bt_TogetherStudy"
                    visible: view.page.showsTogetherStudy
                    glyph: "groups"
                    text: Strings.get("button_study_together")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickTogetherStudy()
                }
                IconButton {
                    objectName: "bt_ReportUser"
                    glyph: "flag"
                    text: Strings.get("button_report")
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.page.OnClickReport()
                }
            }
        }
    }
    RowLayout {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        visible: view.page.isMe || view.page.showsPost
        spacing: Theme.gapSmall

        Item {
            Layout.fillWidth: true
            implicitHeight: input.implicitHeight

            InputField {
                id: input
                objectName: "input_Post"
                anchors.fill: parent
                enabled: view.page.mayWrite
                maximumLength: 80
                placeholderText: Strings.get(view.page.mayWrite ? "guestbook_hint" : "allowwrite_notice")
                onAccepted: view.page.OnSubmitPost(text)
            }
            TapArea {
                objectName: "bt_PostWarning"
                anchors.fill: parent
                visible: !view.page.mayWrite
                text: Strings.get("allowwrite_notice")
                onClicked: view.page.OnClickPostWarning()
            }
        }
        IconButton {
            objectName: "bt_Post"
            glyph: "send"
            text: Strings.get("guestbook_send")
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.page.mayWrite ? view.page.OnSubmitPost(input.text) : view.page.OnClickPost()
        }
        Connections {
            target: view.page
            // A syllable that the keyboard still holds would otherwise be committed into the next one.
            function onPosted() {
                DeviceInput.dropTyping()
                input.text = ""
            }
        }
    }
    ScrollList {
        id: list
        objectName: "sc_Guestbook"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: view.page.posts
        loading: view.page.loading
        emptyText: Strings.get("guestbook_empty")
        emptyEmoji: "📝"
        delegate: BoardListItemView { width: list.rowWidth }
        onMovedToEnd: view.page.OnScrolledToEnd()
    }
}
