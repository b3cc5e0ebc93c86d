import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

DialogFrame {
    id: view
    required property Popup_NewRank popup
    // The score shown, which counts from the friend's to the learner's once the animation plays.
    property int shownScore: popup.friendScore

    title: Strings.get("new_rank_title")
    titleName: "tmp_Title"

    Label {
        objectName: "t_Rank"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("new_rank", view.popup.rank)
        size: Theme.textTitle
        strong: true
        color: Theme.primary
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 2 * Theme.touch + 2 * Theme.textSmall
        spacing: Theme.gap

        ColumnLayout {
            id: me
            objectName: "TR_Profile_Me"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 0

            PortraitView {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 1.5 * Theme.touch
                control: view.popup.myPortrait
            }
            FitLabel {
                objectName: "t_Nickname_Me"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: view.popup.myNickname
                strong: true
            }
            FitLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: text !== ""
                text: view.popup.myGroup
                size: Theme.textTiny
                color: Theme.muted
            }
        }
        ColumnLayout {
            id: other
            objectName: "TR_Profile_Friend"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 0

            PortraitView {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 1.5 * Theme.touch
                control: view.popup.friendPortrait
            }
            FitLabel {
                objectName: "t_Nickname_Friend"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: !view.popup.playing
                text: view.popup.friendNickname
                strong: true
            }
            FitLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: !view.popup.playing && text !== ""
                text: view.popup.friendGroup
                size: Theme.textTiny
                color: Theme.muted
            }
        }
    }
    Label {
        objectName: "t_Score"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Number(view.shownScore).toLocaleString(Qt.locale("en_US"), "f", 0)
        size: Theme.textLarge
        strong: true
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_FriendsRanking"
            text: Strings.get(3337)
            onClicked: view.popup.OnClickFriendsRanking()
        },
        PrimaryButton {
            objectName: "bt_Ok"
            text: Strings.get(710)
            onClicked: view.popup.OnClickClose()
        }
    ]

    SequentialAnimation {
        running: view.popup.playing
        ParallelAnimation {
            NumberAnimation { target: me; property: "scale"; from: 0.8; to: 1; duration: 750; easing.type: Easing.OutBounce }
            SequentialAnimation {
                PauseAnimation { duration: 250 }
                ParallelAnimation {
                    NumberAnimation { target: other; property: "rotation"; to: -900; duration: 750 }
                    SequentialAnimation {
                        PauseAnimation { duration: 250 }
                        NumberAnimation { target: other; property: "scale"; to: 0; duration: 750; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: view; property: "shownScore"; from: view.popup.friendScore; to: view.popup.score; duration: 1000 }
    }
}
