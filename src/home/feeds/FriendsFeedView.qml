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
    // One button, which the room's kind makes one of three.
    RoomButton {
        readonly property int variant: view.feed.variant

        objectName: variant === FriendsFeed.WakeUp ? "bt_WakeUP"
            : variant === FriendsFeed.Manage ? "bt_Invite" : "bt_SendCard"
        enabled: variant === FriendsFeed.WakeUp ? view.feed.canWakeUp
            : variant === FriendsFeed.Manage || view.feed.avatarCount > 0
        face: variant === FriendsFeed.WakeUp ? Theme.gold
            : variant === FriendsFeed.Manage ? Theme.surface : Theme.correct
        glyph: variant === FriendsFeed.WakeUp ? "alarm" : variant === FriendsFeed.Manage ? "person_add" : ""
        text: variant === FriendsFeed.WakeUp ? Strings.get("wakeup_friend")
            : variant === FriendsFeed.Manage ? Strings.get("btn_text_studyfriendinvite") : Strings.get("send_card")
        onClicked: {
            if (variant === FriendsFeed.WakeUp)
                view.feed.OnClickWakeUp()
            else if (variant === FriendsFeed.Manage)
                view.feed.OnClickInviteFriend()
            else
                view.feed.OnClickSendCard()
        }
    }
}
