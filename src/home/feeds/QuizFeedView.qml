pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Courses
import Lumora.Home

FeedRoom {
    id: view

    required property QuizFeed feed
    readonly property var look: [
        { wall: "#FFE3EE", floor: "#EBB0C8", art: "QuizRoom", button: "bt_OXQuiz", key: "home_ox" },
        { wall: "#DDF1FF", floor: "#A8CDEB", art: "TypingRoom", button: "bt_JumptQuiz", key: "home_jump" },
        { wall: "#FFE0DA", floor: "#E3A79E", art: "BattleRoom", button: "bt_Battle", key: "home_battle" },
        { wall: "#E6EDF7", floor: "#B4C2D9", art: "ExamRoom", button: "bt_Exam", key: "home_exam" },
        { wall: "#FFF4C9", floor: "#E5C36E", art: "ContestRoom", button: "bt_King", key: "home_contest" },
        { wall: "#D9F5F3", floor: "#9CD2CF", art: "DialogRoom", button: "bt_Challenge", key: "home_dialog" }
    ][feed.type]

    base: feed
    wall: look.wall
    floor: look.floor
    furniture: look.art
    title: Strings.get(look.key)
    note: feed.type === QuizFeed.King ? feed.thisWeekCourse
        : Strings.get(feed.type === QuizFeed.Battle ? "battlefeed_bot_message" : look.key + "_note")

    Repeater {
        model: view.feed.type === QuizFeed.Challenge ? view.feed.steps : []

        LearningGaugeControlView {
            required property int index
            required property LearningGaugeControl modelData

            x: index === 1 ? 490 : 406
            y: 14 + 84 * index
            diameter: 104
            control: modelData
        }
    }
    RoomButton {
        objectName: view.look.button
        face: Theme.surface
        text: view.feed.type === QuizFeed.Exam
              ? Strings.get(view.feed.englishEdition ? "ui_text_qelt_title" : "ui_text_jyrt_title")
              : Strings.get(view.feed.type === QuizFeed.Challenge ? "ui_text_challenge_room" : "home_take_challenge")
        onClicked: view.feed.OnClickChallenge()
    }
}
