import QtQuick
import Lumora.Ui
import Lumora.Courses
import Lumora.Home

FeedRoom {
    id: view

    required property LibraryFeed feed

    base: feed
    wall: Theme.lilacSoft
    floor: "#BBA9E4"
    furniture: "ReviewRoom"
    title: Strings.get("home_review_room")
    note: Strings.get("home_review_note")

    Column {
        x: 456
        y: 22
        visible: view.feed.gaugesShown
        spacing: Theme.keyDepth

        LearningGaugeControlView {
            objectName: "FirstReview"
            control: view.feed.firstReview
            diameter: 114
        }
        LearningGaugeControlView {
            objectName: "SecondReview"
            control: view.feed.secondReview
            diameter: 114
        }
    }
    RoomButton {
        objectName: "bt_StartReview"
        text: Strings.get("start_review")
        onClicked: view.feed.OnClickReview()
    }
}
