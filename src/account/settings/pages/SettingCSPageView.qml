import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

ScrollColumn {
    id: view
    required property SettingCSPage page

    spacing: Theme.gapSmall

    SettingGroup {
        Layout.bottomMargin: Theme.gapSmall
        color: Theme.skySoft
        title: Strings.get("setting_help_title")
        emoji: "💌"
        tint: Theme.surface

        Label { Layout.fillWidth: true; text: Strings.get("setting_help_text"); size: Theme.textSmall }
        PrimaryButton {
            objectName: "bt_ShowMailComposer"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            glyph: "mail"
            text: Strings.get(340)
            onClicked: view.page.OnClickShowMailComposer()
        }
    }
    ListRow {
        objectName: "bt_FAQ"
        Layout.fillWidth: true
        glyph: "help"
        text: Strings.get(397)
        onClicked: view.page.OnClickFAQ()
    }
    ListRow {
        objectName: "bt_Coupon"
        Layout.fillWidth: true
        glyph: "redeem"
        text: Strings.get(367)
        onClicked: view.page.OnClickCoupon()
    }
    ListRow {
        objectName: "bt_RecommendedCode"
        Layout.fillWidth: true
        visible: view.page.recommendedCodeShown
        glyph: "group_add"
        text: Strings.get("recomended_code")
        onClicked: view.page.OnClickRecomendedCode()
    }
    ListRow {
        objectName: "bt_Blog"
        Layout.fillWidth: true
        visible: view.page.communityShown
        glyph: "article"
        text: Strings.get(707)
        onClicked: view.page.OnClickBlog()
    }
    ListRow {
        objectName: "bt_Facebook"
        Layout.fillWidth: true
        visible: view.page.communityShown
        glyph: "forum"
        text: Strings.get(3110)
        onClicked: view.page.OnClickFacebook()
    }
    ListRow {
        objectName: "bt_Terms"
        Layout.fillWidth: true
        glyph: "description"
        text: Strings.get("termsofuse")
        onClicked: view.page.OnClickTerms()
    }
    ListRow {
        objectName: "bt_Privacy"
        Layout.fillWidth: true
        glyph: "lock"
        text: Strings.get(326)
        onClicked: view.page.OnClickPrivacy()
    }
    ListRow {
        objectName: "bt_Policy"
        Layout.fillWidth: true
        glyph: "gavel"
        text: Strings.get(3379)
        onClicked: view.page.OnClickPolicy()
    }
}
