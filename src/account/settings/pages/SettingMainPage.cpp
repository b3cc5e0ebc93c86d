/*
 * Backs the options page by reading and writing settings that live elsewhere, chiefly in
 * MyAccount, so most getters hold no copy of their own. The do-not-disturb time is the exception:
 * its two ends are edited here, and m_savedHours remembers what the server holds. SetDisturbTimer
 * empties that memory and asks the server, the answer fills the ends and the memory, and
 * saveQuietHours sends the ends back only if they differ from it.
 */
#include "account/settings/pages/SettingMainPage.h"

#include "account/settings/Popup_UGUI_SettingsLanguage.h"
#include "account/settings/SettingsCommon.h"
#include "account/settings/notices/Popup_GDPR.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Rounding.h"
#include "engine/audio/SoundData.h"
#include "model/MyAccount.h"
#include "operations/Quest.h"
#include "operations/User.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/PushNotificationManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

namespace {

using LanguagePopup = Popup_UGUI_SettingsLanguage;

// Start and end as hours of the day: from 22, ten in the evening, to 7 in the morning.
constexpr std::pair DefaultQuietHours{22, 7};
// One slider step is a fifth of a unit, so the last step, 6, stands for 1.2.
constexpr float LoadingStepsPerUnit = 5;

/// The options below push messages keep their value while those are off, but show as off.
bool isShownOn(UserOptionFlag option) {
    const bool needsPush = option == UserOptionFlag::PushDoNotDisturb || option == UserOptionFlag::PushMessageSound;
    // With the do-not-disturb flag set and push messages off, this is false although the flag
    // itself is untouched; turning push messages on again brings the old choice back.
    return MyAccount::HasFlag(option) && (!needsPush || MyAccount::HasFlag(UserOptionFlag::PushMessage));
}

} // namespace

SettingMainPage::SettingMainPage() {
    // Gives the ends something to show before any answer. m_savedHours stays empty, so these
    // defaults cannot be sent as if the learner had chosen them.
    showQuietHours(DefaultQuietHours);
}

void SettingMainPage::Init() {
    SetDisturbTimer();
    IsInit = true;
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_SettingsSoundClick);
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_SettingsFunctionClick);
}

QVariantMap SettingMainPage::options() const {
    QVariantMap shown;
    // The keys are the enum's names, the same ones that OnToggleOption turns back into a flag.
    for (const UserOptionFlag option : enumValues<UserOptionFlag>())
        shown.insert(enumName(option), isShownOn(option));
    return shown;
}

void SettingMainPage::OnToggleOption(const QString& name, bool enable) {
    const auto option = enumFromName<UserOptionFlag>(name);
    if (!option)
        return;
    // This has to come before applyOption: SetDisturbTimer goes by the flags in MyAccount and not
    // by the value of enable.
    Packet::User::ChangeUserOptionNtf(*option, enable);
    applyOption(*option, enable);
    emit changed();
}

void SettingMainPage::applyOption(UserOptionFlag option, bool enable) {
    switch (option) {
    // Do-not-disturb shows on only along with push messages, so switching these can bring its
    // hours into view and they have to be asked for again.
    case UserOptionFlag::PushMessage:
        SetDisturbTimer();
        PushNotificationManager::Instance().FollowPushMessages();
        break;
    case UserOptionFlag::PushMessageSound: PushNotificationManager::Instance().FollowPushMessages(); break;
    case UserOptionFlag::PushDoNotDisturb: SetDisturbTimer(); break;
    case UserOptionFlag::TTS: AnalyticsManager::Instance().SetUserProperty("ENABLE_TTS", formatValue(enable)); break;
    default: break;
    }
}

void SettingMainPage::SetDisturbTimer() {
    if (!isShownOn(UserOptionFlag::PushDoNotDisturb))
        return;
    // A choice made before the answer would be overwritten by it, and one sent without it might undo what the server
    // holds: the ends wait for it.
    m_savedHours.reset();
    emit changed();
    const auto show = [this](const std::shared_ptr<ThPacket::User::UserOptionAck>& ack) {
        const Hours hours{*ack->startDoNotDisturbHour, *ack->endDoNotDisturbHour};
        // An answer of 0 and 0, midnight to midnight, counts as no time set and shows as 22 to 7.
        showQuietHours(hours == Hours{} ? DefaultQuietHours : hours);
        // Read back from the ends and not from the answer, because setHourOfDay wraps at 24: an
        // hour of 24 is held as 0, and comparing with the raw 24 would look like a change by the
        // learner.
        m_savedHours = shownQuietHours();
        emit changed();
    };
    // Switched off and on again before the answer, the time asks again: only the last answer stands.
    Packet::User::UserOptionReqAsync({this, m_hoursAsked.latest(show)});
}

void SettingMainPage::showQuietHours(Hours hours) {
    m_quietStart.setHourOfDay(hours.first);
    m_quietEnd.setHourOfDay(hours.second);
}

void SettingMainPage::saveQuietHours() {
    const Hours hours = shownQuietHours();
    // Without an answer there is nothing to compare with, so nothing is sent.
    if (!m_savedHours || hours == m_savedHours)
        return;
    // Remembered at once, so that a second call with the same hours sends nothing.
    m_savedHours = hours;
    Packet::User::ChangePushDoNotDisturbTimeNtf(hours.first, hours.second);
}

int SettingMainPage::loadingSteps() const {
    // A stored 0.6 gives step 3. A stored 2 would give 10 and is held to the slider's last step,
    // 6.
    return std::clamp(roundToInt(MyAccount::GetPopupWordTime() * LoadingStepsPerUnit), 0, MAX_SLIDER_VALUE);
}

void SettingMainPage::OnChangeLoading(int steps) {
    MyAccount::SetPopupWordTime(static_cast<float>(steps) / LoadingStepsPerUnit);
    emit changed();
}

QString SettingMainPage::uiLanguage() const {
    return LanguagePopup::displayName(AppConfig::Instance().UILanguageType);
}

QString SettingMainPage::contentsLanguage() const {
    return LanguagePopup::displayName(Settings::contentsLanguage());
}

void SettingMainPage::OnClickUILanguage() {
    PopupCreator::CreatePopup<LanguagePopup>()->Init(LanguagePopup::Type::UI, AppConfig::Instance().UILanguageType);
}

void SettingMainPage::OnClickContentsLanguage() {
    PopupCreator::CreatePopup<LanguagePopup>()->Init(LanguagePopup::Type::Contents, Settings::contentsLanguage());
}

float SettingMainPage::bgmVolume() const {
    return MyAccount::GetBGMVolume();
}

float SettingMainPage::effectVolume() const {
    return SoundData::Instance().soundVolume();
}

float SettingMainPage::nativeVolume() const {
    return MyAccount::GetNativeVoice();
}

void SettingMainPage::OnChangeBGM(float volume) {
    MyAccount::SetBGMVolume(volume);
    // Storing the volume is not enough for music, so the sound controller is given the new value
    // as well.
    SoundController::Instance().BgmAudioVolume(volume);
    emit changed();
}

void SettingMainPage::OnChangeSFX(float volume) {
    MyAccount::SetEffectSoundVolume(volume);
    emit changed();
}

void SettingMainPage::OnChangeNative(float volume) {
    MyAccount::SetNativeVoice(volume);
    emit changed();
}

bool SettingMainPage::isAdConsentShown() const {
    return MyAccount::IsADUser();
}

bool SettingMainPage::hasAdConsent() const {
    return Popup_GDPR::hasConsent();
}

void SettingMainPage::OnToggleGDPR(bool enable) {
    Popup_GDPR::setConsent(enable);
    emit changed();
}
