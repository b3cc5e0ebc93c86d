pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// Who can be invited inside the game, and the link for everyone else.
PageFrame {
    id: view
    required property Popup_NewChallengeInvite popup

    title: Strings.get("ui_text_challenge_invitefriends_title")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.rows
            spacing: 0
            emptyText: view.popup.emptyShown ? Strings.get("ui_text_challenge_friend_none") : ""
            emptyEmoji: "👋"
            delegate: NewChallengerListItemView {
                required property NewChallengerListItem row
                width: list.rowWidth
                cell: row
            }
        }
        Label {
            objectName: "tmp_Notice"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            wrapMode: Text.Wrap
            text: Strings.get("ui_text_eventchallenge_invitefriend_external")
            size: Theme.textSmall
            color: Theme.muted
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gapSmall

            SecondaryButton {
                objectName: "bt_KakaoTalk"
                visible: view.popup.showsKakaoTalk
                Layout.fillWidth: true
                text: "KakaoTalk"
                onClicked: view.popup.OnClickInviteKakaoTalk()
            }
            SecondaryButton {
                objectName: "bt_Line"
                Layout.fillWidth: true
                text: "LINE"
                onClicked: view.popup.OnClickInviteLine()
            }
            PrimaryButton {
                objectName: "bt_SMS"
                Layout.fillWidth: true
                glyph: "sms"
                text: "SMS"
                onClicked: view.popup.OnClickInviteSMS()
            }
        }
    }
}
