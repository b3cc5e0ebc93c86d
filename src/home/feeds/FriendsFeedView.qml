pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Home

FeedRoom {
    id: view

    required property FriendsFeed feed
    readonly property var look: [
        { wall: Theme.correctSoft, floor: "#A9D3BB", art: "FriendsRoom", title: "home_friends" },
        { wall: "#DFE6FF", floor: "#B3BDEB", art: "WakeUpRoom", title: "home_sleepers" },
        { wall: "#FFE4D6", floor: "#EBB99E", art: "InviteRoom", title: "home_free_room" }
    ][feed.variant]

    base: feed
    wall: look.wall
    floor: look.floor
    furniture: look.art
    title: Strings.get(look.title)
    note: feed.variant === FriendsFeed.WakeUp ? Strings.get("home_sleepers_note", feed.nudgeCount)
        : feed.variant === FriendsFeed.Manage ? Strings.get("home_free_room_note")
        : Strings.get(feed.avatarCount > 0 ? "home_friends_note" : "home_friends_none")

    Repeater {
        model: view.feed.avatarCount

        RoomAvatar {
            required property int index

            objectName: "friendAvatar"
            z: -index
            footX: view.residentX - index * (view.feed.avatarCount > 2 ? 112 : 150)
            control: view.feed.avatars[index]
        }
    }
    RoomButton {
        objectName: "bt_SendCard"
        visible: view.feed.variant === FriendsFeed.Study
        enabled: view.feed.avatarCount > 0
        face: Theme.correct
        text: Strings.get("send_card")
        onClicked: view.feed.OnClickSendCard()
    }
    RoomButton {
        objectName: "bt_WakeUP"
        visible: view.feed.variant === FriendsFeed.WakeUp
        enabled: view.feed.canWakeUp
        face: Theme.gold
        glyph: "alarm"
        text: Strings.get("wakeup_friend")
        onClicked: view.feed.OnClickWakeUp()
    }
    RoomButton {
        objectName: "bt_Invite"
        visible: view.feed.variant === FriendsFeed.Manage
        face: Theme.surface
        glyph: "person_add"
        text: Strings.get("btn_text_studyfriendinvite")
        onClicked: view.feed.OnClickInviteFriend()
    }
}
