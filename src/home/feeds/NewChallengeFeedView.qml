import QtQuick
import Lumora.Ui
import Lumora.Home

FeedRoom {
    id: view

    required property NewChallengeFeed feed

    base: feed
    wall: "#EAF7D2"
    floor: "#B9D68C"
    furniture: "ChallengeRoom"
    title: Strings.get("home_challenges")
    noteName: "tmp_Month"
    note: Strings.get("ui_text_challenge_calander_" + feed.month)

    RoomButton {
        objectName: "bt_NewChallenge"
        face: Theme.surface
        text: Strings.get("ui_text_challenge_try")
        onClicked: view.feed.OnClickChallenge()
    }
}
