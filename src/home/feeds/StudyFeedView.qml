pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Home

FeedRoom {
    id: view

    required property StudyFeed feed
    readonly property bool isQuiz: feed.view === StudyFeed.Quiz
    readonly property bool isFinal: feed.view === StudyFeed.FinalTest
    readonly property bool retrying: isQuiz && feed.retry

    base: feed
    wall: Theme.goldSoft
    floor: "#E2B77F"
    furniture: "Classroom"
    title: Strings.get("home_classroom")
    note: isQuiz ? Strings.get("home_quiz_due")
        : isFinal ? Strings.get("home_final_test")
        : feed.cardIndex > 0 ? Strings.get("home_next_card", feed.cardIndex) : ""

    CardUIControlView {
        objectName: "Card"
        x: 408
        y: 76
        width: 184
        height: 172
        visible: view.feed.cardShown
        scale: visible ? 1 : 0
        rotation: -3
        transformOrigin: Item.Bottom
        control: view.feed.card

        Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
    }
    Panel {
        objectName: view.isFinal ? "trophy" : "sp_Placeholder"
        x: 408
        y: 76
        width: 184
        height: 172
        radius: Theme.radiusSmall
        visible: !view.feed.cardShown

        Emoji {
            anchors { centerIn: parent; verticalCenterOffset: view.isFinal ? -40 : 0 }
            text: view.isFinal ? "🏆" : view.isQuiz ? "📝" : "📖"
            size: view.isFinal ? 64 : 90
        }
        Gauge {
            objectName: "sd_Trophy"
            x: Theme.gapSmall
            y: 92
            width: parent.width - 2 * x
            height: 18
            visible: view.isFinal
            value: view.feed.progress
            fill: Theme.gold
        }
        Label {
            objectName: "t_Progress"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            visible: view.isFinal
            text: view.feed.progressText
            size: Theme.textSmall
            strong: true
        }
    }

    // Starts the next card, or the quiz that is due.
    RoomButton {
        objectName: view.isQuiz ? "bt_Quiz" : "bt_Start"
        visible: !view.isQuiz || !view.feed.retry
        glyph: view.isQuiz ? "" : "play_arrow"
        text: !view.isQuiz ? Strings.get("start_study")
            : Strings.get(view.feed.challengeCourse ? "challengeCourse_quizroom_btn" : "3788")
        onClicked: {
            if (view.isQuiz)
                view.feed.OnClickQuiz()
            else
                view.feed.OnClickStart()
        }
    }
    // A failed quiz's retry and review, made once a quiz has failed.
    Optional {
        shown: view.retrying
        kept: true

        Item {
            visible: view.retrying

            RoomButton {
                id: retry

                objectName: "bt_Retry"
                width: 230
                text: Strings.get("ui_text_result_btn_retry")
                onClicked: view.feed.OnClickQuiz()

                Badge {
                    objectName: "t_GoldKeyCount"
                    anchors { right: parent.right; bottom: parent.bottom; bottomMargin: -Theme.gap }
                    visible: view.feed.retryPrice > 0
                    color: Theme.surface
                    text: Theme.goldKeyEmoji + " " + view.feed.retryPrice
                }
            }
            RoomButton {
                objectName: "bt_Review"
                x: retry.x + retry.width + Theme.keyDepth
                width: Theme.touch
                face: Theme.surface
                glyph: "menu_book"
                Accessible.name: Strings.get("start_review")
                onClicked: view.feed.OnClickReview()
            }
        }
    }
}
