pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Home

// The roof, with the course's sign on it.
Item {
    id: view

    required property CourseInfoFeed feed
    required property BuildingScrollRectView building
    readonly property color ink: Theme.textOn(sign.color)

    height: view.building.home.building.roofHeight

    Art {
        anchors.bottom: cornice.top
        width: 1080
        height: 150
        source: "art/Roof.svg"
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: cornice.verticalCenter; bottom: parent.bottom }
        anchors { leftMargin: 30; rightMargin: 30; bottomMargin: -1 }
        color: view.building.wall
    }
    Rectangle {
        id: cornice

        objectName: "sp_Bottom"
        x: 10
        y: 196
        width: parent.width - 2 * x
        height: 44
        radius: height / 2
        color: Qt.darker(view.building.wall, 1.3)
    }
    Panel {
        id: sign

        objectName: "sp_Frame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 720
        height: 200
        color: view.feed.frameColor
        border { color: Qt.tint(Theme.line, Qt.alpha(Theme.gold, view.building.night)); width: Theme.strokeStrong }

        Behavior on color { ColorAnimation { duration: view.building.home.dayAndNight.fadeMilliseconds } }

        // Under the sign's own buttons, which take their taps first.
        TapArea {
            objectName: "bt_CourseCard"
            anchors.fill: parent
            text: view.feed.courseName
            onClicked: view.feed.OnClickCourse()
        }
        Rectangle {
            id: cover

            x: 22
            y: x
            width: parent.height - 2 * x
            height: width
            radius: Theme.radiusSmall
            color: Theme.goldSoft

            Emoji {
                anchors.centerIn: parent
                text: "📚"
                size: 80
            }
            DownloadedImage {
                objectName: "tt_Course"
                anchors.fill: parent
                url: view.feed.coverUrl
                crop: true
                radius: cover.radius
            }
            Badge {
                objectName: "sp_New"
                x: -Theme.gap
                y: -Theme.gap
                visible: view.feed.isNew
                text: Strings.get("catalogue_new")
            }
        }
        FitLabel {
            id: name

            objectName: "t_CourseName"
            anchors { left: cover.right; right: parent.right; margins: Theme.radiusSmall }
            y: 18
            text: view.feed.courseName
            size: Theme.textTitle
            strong: true
            color: view.ink
        }
        Badge {
            objectName: "sp_Difficulty"
            anchors { left: name.left; verticalCenter: buttons.verticalCenter }
            visible: view.feed.difficultyShown
            color: view.feed.difficultyColor
            text: view.feed.difficulty
        }
        Row {
            objectName: "sp_Level"
            anchors { left: name.left; verticalCenter: buttons.verticalCenter }
            visible: view.feed.levelShown
            spacing: 8
            Accessible.role: Accessible.Graphic
            Accessible.name: Strings.get("home_level", view.feed.level)

            Repeater {
                model: Math.max(5, view.feed.level)

                Rectangle {
                    required property int index

                    y: 52 - height
                    width: 18
                    height: Math.min(52, 20 + 8 * index)
                    radius: 6
                    color: index < view.feed.level ? Theme.gold : Qt.alpha(view.ink, 0.15)
                }
            }
        }
        Row {
            id: buttons

            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 4 }

            TapArea {
                objectName: "bt_StudyFriends"
                visible: !view.feed.challengeCourse
                text: Strings.get("home_friend_rooms")
                contentItem: Row {
                    spacing: 8

                    Icon { height: parent.height; text: "people"; size: Theme.textButton; color: view.ink }
                    FitLabel {
                        objectName: "t_StudyFriendsCount"
                        height: parent.height
                        text: view.feed.friendCount
                        size: Theme.textSmall
                        strong: true
                        color: view.ink
                    }
                }
                onClicked: view.feed.OnClickStudyFriends()
            }
            IconButton {
                objectName: "tg_Lock"
                visible: !view.feed.challengeCourse
                glyph: view.feed.locked ? "lock" : "lock_open"
                size: Theme.textTitle
                color: view.ink
                text: Strings.get("home_course_lock")
                Accessible.checked: view.feed.locked
                onClicked: view.feed.OnClickLock()
            }
            TextButton {
                objectName: "bt_Detail"
                visible: view.feed.challengeCourse
                text: Strings.get("btn_course_detail")
                size: Theme.textSmall
                color: view.feed.frameColor.hslLightness > 0.5 ? Theme.primary : Theme.gold
                onClicked: view.feed.OnClickDetail()
            }
        }
    }
}
