import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

ScrollColumn {
    id: view
    required property SettingMainPage page
    readonly property var options: page.options
    readonly property bool pushOn: options.PushMessage
    readonly property bool quietOn: options.PushDoNotDisturb

    SettingGroup {
        title: Strings.get("tab_sound")
        emoji: "🎵"
        tint: Theme.lilacSoft

        SettingRow {
            text: Strings.get(374)

            ValueSlider {
                objectName: "sd_BGM"
                Accessible.name: Strings.get(374)
                value: view.page.bgmVolume
                onMoved: view.page.OnChangeBGM(value)
            }
        }
        SettingRow {
            text: Strings.get(375)

            ValueSlider {
                objectName: "sd_SFX"
                Accessible.name: Strings.get(375)
                value: view.page.effectVolume
                onMoved: view.page.OnChangeSFX(value)
            }
        }
        SettingRow {
            text: Strings.get(1078)

            ValueSlider {
                objectName: "sd_Native"
                Accessible.name: Strings.get(1078)
                value: view.page.nativeVolume
                onMoved: view.page.OnChangeNative(value)
            }
        }
        SettingOptionRow { page: view.page; option: "TTS"; text: Strings.get("tts") }
    }

    SettingGroup {
        title: Strings.get("setting_title_language")
        emoji: "🌏"
        tint: Theme.skySoft

        SettingRow {
            text: Strings.get("setting_select_title_system_language")

            Chip { objectName: "bt_UILanguage"; text: view.page.uiLanguage; onClicked: view.page.OnClickUILanguage() }
        }
        SettingRow {
            text: Strings.get("setting_select_title_content_language")
            detail: Strings.get("ui_text_setting_language_notice")

            Chip {
                objectName: "bt_ContentsLanguage"
                text: view.page.contentsLanguage
                onClicked: view.page.OnClickContentsLanguage()
            }
        }
    }

    SettingGroup {
        title: Strings.get(3910)
        emoji: "🔔"
        tint: Theme.goldSoft

        SettingOptionRow { page: view.page; option: "PushMessage"; text: Strings.get("onpush") }
        SettingOptionRow {
            enabled: view.pushOn
            page: view.page
            option: "PushDoNotDisturb"
            text: Strings.get("donotdisturbpush")
            detail: view.quietOn ? "" : Strings.get("setting_quiet_off")
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            visible: view.quietOn
            enabled: view.page.quietHoursReady
            opacity: enabled ? 1 : 0.4
            spacing: Theme.margin

            QuietHourPicker { objectName: "Start"; title: Strings.get("setting_quiet_from"); time: view.page.quietStart }
            QuietHourPicker { objectName: "End"; title: Strings.get("setting_quiet_until"); time: view.page.quietEnd }
        }
        SettingOptionRow {
            enabled: view.pushOn
            page: view.page
            option: "PushMessageSound"
            text: Strings.get("push_sound")
            detail: Strings.get("detailpushinfo")
        }
        SettingOptionRow { page: view.page; option: "FriendNewsAtLogin"; text: Strings.get(632) }
    }

    SettingGroup {
        title: Strings.get("tab_function")
        emoji: "🎮"
        tint: Theme.correctSoft

        SettingOptionRow { page: view.page; option: "FriendRankChangePopup"; text: Strings.get("onchangefriendranking") }
        SettingOptionRow { page: view.page; option: "StudyButtonHaptic"; text: Strings.get("studyhaptic") }
        SettingOptionRow { page: view.page; option: "StudyPastMode"; text: Strings.get("study_fastmode") }
        SettingOptionRow { page: view.page; option: "AllowFriendNewCard"; text: Strings.get("allowfriendnewcard") }
        SettingRow {
            text: Strings.get("popupword")
            detail: Strings.get("setting_seconds", view.page.loadingSteps)

            ValueSlider {
                objectName: "sd_Loading"
                Accessible.name: Strings.get("popupword")
                to: view.page.maxLoadingSteps
                stepSize: 1
                snapMode: ValueSlider.SnapAlways
                value: view.page.loadingSteps
                onMoved: view.page.OnChangeLoading(Math.round(value))
            }
        }
    }

    SettingGroup {
        title: Strings.get("guestbook")
        emoji: "📖"
        tint: Theme.wrongSoft

        SettingOptionRow { page: view.page; option: "GuestBookOpen"; text: Strings.get("allowwrite") }
        SettingOptionRow { page: view.page; option: "GuestBookOnlyFriend"; text: Strings.get(3122) }
        SettingOptionRow { page: view.page; option: "GuestBookGMMessageHide"; text: Strings.get(3348) }
    }

    SettingGroup {
        visible: view.page.adConsentShown
        title: Strings.get("ui_text_gdpr_privacy")
        emoji: "🔒"

        SettingRow {
            text: Strings.get("ui_text_gdpr")

            SwitchToggle {
                objectName: "tg_GDPR"
                text: Strings.get("ui_text_gdpr")
                on: view.page.adConsent
                onClicked: view.page.OnToggleGDPR(!on)
            }
        }
    }
}
