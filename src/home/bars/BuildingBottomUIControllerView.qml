pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Profile
import Lumora.Home

// Fills the scene: the tab bar along the bottom, and the floating buttons, which unfold above it.
Item {
    id: view

    required property BuildingBottomUIController control
    property bool unfolded: false

    component HomeTab: TapArea {
        id: tab

        required property int page
        property string glyph
        property NotificationsBadgeControl1 badge: NotificationsBadgeControl1 {}
        readonly property bool selected: view.control.tab === page
        readonly property color tint: selected ? Theme.primary : Theme.muted

        width: bar.width / 5
        height: bar.height
        Accessible.role: Accessible.PageTab
        Accessible.checked: selected
        onClicked: {
            view.unfolded = false
            view.control.OnToggle(page)
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            width: 140
            height: 88
            radius: height / 2
            color: tab.selected || tab.down ? Theme.primarySoft : "transparent"

            Icon { anchors.centerIn: parent; text: tab.glyph; size: 72; color: tab.tint }
            NotificationsBadgeControl1View { objectName: "NotificationsBadge"; x: 88; y: -12; control: tab.badge }
        }
        FitLabel {
            y: 110
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tab.text
            size: Theme.textTiny
            strong: true
            color: tab.tint
        }
    }

    component FloatingButton: TapArea {
        id: button

        property string glyph
        property color tint
        property NotificationsBadgeControl1 badge: NotificationsBadgeControl1 {}

        width: parent.width
        onClicked: view.unfolded = false
        background: Rectangle {
            radius: Theme.radiusSmall
            color: button.down ? Theme.primarySoft : "transparent"
        }

        Rectangle {
            id: disc

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gapSmall
            width: 88
            height: width
            radius: width / 2
            color: Qt.alpha(button.tint, 0.14)

            Icon { anchors.centerIn: parent; text: button.glyph; size: Theme.textTitle; color: button.tint }
        }
        FitLabel {
            anchors { left: disc.right; right: count.left; verticalCenter: parent.verticalCenter; leftMargin: 24 }
            text: button.text
            strong: true
        }
        NotificationsBadgeControl1View {
            id: count
            objectName: "NotificationsBadge"

            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
            control: button.badge
        }
    }

    objectName: "BottomUI"

    Item {
        objectName: "go_FloatingButtons"
        anchors { fill: parent; bottomMargin: bar.height }
        visible: view.control.tab === BuildingBottomUIController.Home

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: view.unfolded ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: Theme.quick } }

            TouchShield { onClicked: view.unfolded = false }
        }
        // The menu is made as it first unfolds: most visits home never open it.
        Optional {
            shown: view.unfolded
            kept: true

            Panel {
                // Unfolded only once made, so that the first unfolding grows as the later ones do.
                property bool shown: false

                anchors { right: plus.right; bottom: plus.top; bottomMargin: Theme.gapSmall }
                width: 480
                height: menu.height + 2 * menu.y
                visible: shown
                scale: shown ? 1 : 0.8
                transformOrigin: Item.BottomRight
                Component.onCompleted: shown = Qt.binding(() => view.unfolded)

                Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }

                Column {
                    id: menu

                    x: Theme.gapSmall
                    y: x
                    width: parent.width - 2 * x

                    FloatingButton {
                        objectName: "bt_Mail"
                        glyph: "mail"
                        tint: Theme.wrong
                        text: Strings.get("home_mail")
                        badge: view.control.mailBadge
                        onClicked: view.control.OnClickMail()
                    }
                    FloatingButton {
                        objectName: "bt_Ranking"
                        glyph: "emoji_events"
                        tint: "#B87400"
                        text: Strings.get("home_ranking")
                        onClicked: view.control.OnClickRanking()
                    }
                    FloatingButton {
                        objectName: "bt_Board"
                        glyph: "article"
                        tint: "#1B7FB8"
                        text: Strings.get("home_board")
                        onClicked: view.control.OnClickBoard()
                    }
                    FloatingButton {
                        objectName: "bt_Quest"
                        glyph: "flag"
                        tint: Theme.correct
                        text: Strings.get("home_quests")
                        badge: view.control.questBadge
                        onClicked: view.control.OnClickQuest()
                    }
                    FloatingButton {
                        objectName: "bt_Shop"
                        glyph: "storefront"
                        tint: "#C23E95"
                        text: Strings.get("home_shop")
                        onClicked: view.control.OnClickShop()
                    }
                    FloatingButton {
                        objectName: "bt_Lab"
                        visible: view.control.lab.shown
                        glyph: "science"
                        tint: "#0F8A7E"
                        text: Strings.get("lab_title")
                        onClicked: view.control.lab.openBetaPage()
                    }
                    FloatingButton {
                        objectName: "bt_Settings"
                        glyph: "settings"
                        tint: Theme.primary
                        text: Strings.get("home_settings")
                        onClicked: view.control.OnClickSettings()
                    }
                    FloatingButton {
                        objectName: "bt_FAQ"
                        glyph: "help"
                        tint: Theme.muted
                        text: Strings.get("home_help")
                        onClicked: view.control.OnClickFAQ()
                    }
                }
            }
        }
        IconButton {
            id: plus

            objectName: "bt_FloatingPlusButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: 136
            height: width
            glyph: view.unfolded ? "close" : "add"
            color: Theme.inverse
            text: Strings.get("home_more")
            background: Rectangle {
                radius: width / 2
                color: Theme.primary
                border { color: Theme.surface; width: 6 }
            }
            onClicked: view.unfolded = !view.unfolded

            NotificationsBadgeControl1View { x: 88; y: -8; control: view.control.floatingBadge }
        }
    }

    Rectangle {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tabBarHeight
        color: Theme.surface

        TouchShield {}
        Row {
            enabled: view.control.tabsEnabled

            HomeTab {
                objectName: "bt_Home"
                page: BuildingBottomUIController.Home
                glyph: "home"
                text: Strings.get("home_tab_home")
            }
            HomeTab {
                objectName: "bt_Course"
                page: BuildingBottomUIController.Course
                glyph: "school"
                text: Strings.get("home_tab_courses")
                badge: view.control.courseBadge
            }
            HomeTab {
                objectName: "bt_Cards"
                page: BuildingBottomUIController.Cards
                glyph: "style"
                text: Strings.get("home_tab_cards")
            }
            HomeTab {
                objectName: "bt_Friends"
                page: BuildingBottomUIController.Friends
                glyph: "people"
                text: Strings.get("home_friends")
                badge: view.control.friendsBadge
            }
            HomeTab {
                objectName: "bt_Group"
                page: BuildingBottomUIController.Group
                glyph: "forum"
                text: Strings.get("home_tab_group")
            }
        }
    }
}
