pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The month's challenges, joined ones first, and the finished ones on their own tab.
PageFrame {
    id: view
    required property Popup_NewChallenge popup

    title: Strings.get("ui_text_challenge")
    titleName: "t_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            objectName: "Tabs"
            Layout.alignment: Qt.AlignHCenter
            titles: view.popup.doneTabShown ? [Strings.get("ui_text_in_progress"), Strings.get("ui_text_done")]
                                            : [Strings.get("ui_text_in_progress")]
            names: ["tg_InProgress", "tg_Done"]
            currentIndex: view.popup.tab
            onChosen: index => view.popup.OnToggleTab(index)
        }
        ScrollList {
            id: cards
            objectName: "go_InProgressPage"
            visible: view.popup.tab === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.cards
            delegate: NewChallengeGroupView {
                required property NewChallengeGroup modelData
                width: cards.rowWidth
                card: modelData
            }
        }
        ScrollList {
            id: done
            objectName: "NewChallengeDonePage"
            visible: view.popup.tab === 1 && view.popup.donePage.shown
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.donePage.cells
            emptyText: view.popup.donePage.empty ? Strings.get("ui_text_nothing_done") : ""
            emptyEmoji: "🏅"
            delegate: NewChallengeGroupView {
                required property NewChallengeGroup modelData
                width: done.rowWidth
                card: modelData
            }
        }
    }
    // The joined overlay, which fades in over 0.8 s and out over 0.3 s.
    Rectangle {
        id: joined
        objectName: "go_Join"
        anchors.fill: parent
        visible: view.popup.joinShown
        color: Theme.scrim
        opacity: view.popup.joinOpacity

        Behavior on opacity {
            id: fade
            NumberAnimation { duration: fade.targetValue > 0.5 ? 800 : 300 }
        }
        TouchShield {}
        Panel {
            anchors.centerIn: parent
            width: Theme.contentWidth
            height: joinColumn.implicitHeight + 2 * Theme.margin

            ColumnLayout {
                id: joinColumn
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                spacing: Theme.gap

                Emoji { Layout.alignment: Qt.AlignHCenter; size: 160; text: "🎉" }
                Label {
                    objectName: "t_JoinTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Strings.get("ui_text_challenge")
                    size: Theme.textTitle
                    strong: true
                }
                Label {
                    objectName: "t_JoinMessage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Strings.get("ui_text_joined_challenge")
                }
            }
        }
    }
}
