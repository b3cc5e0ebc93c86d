pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_FriendsInvite popup

    title: Strings.get(260)
    titleName: "tmp_Title"

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Label {
            objectName: "tmp_SubTitle"
            Layout.fillWidth: true
            text: Strings.get(3957)
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "tmp_TotalCount"
            Layout.fillWidth: true
            visible: view.popup.totalCount >= 0
            text: Strings.get(3958, view.popup.totalCount)
            size: Theme.textLarge
            strong: true
            color: Theme.primary
        }
        Repeater {
            model: view.popup.rewards

            RewardItemView {
                required property RewardItem modelData
                objectName: "rewardGroup"
                Layout.fillWidth: true
                control: modelData
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: Strings.get(1050)
            size: Theme.textSmall
            color: Theme.muted
        }
    }

    buttons: [
        PrimaryButton {
            objectName: "bt_SMS"
            text: Strings.get("sms")
            onClicked: view.popup.OnClickInviteSMS()
        },
        SecondaryButton {
            objectName: "bt_KakaoTalk"
            visible: view.popup.showsKakaoTalk
            text: Strings.get("kakaotalk")
            onClicked: view.popup.OnClickInviteKakaoTalk()
        },
        SecondaryButton {
            objectName: "bt_Line"
            text: Strings.get("naverline")
            onClicked: view.popup.OnClickInviteLine()
        }
    ]
}
