/*
 * Fills the account page with link buttons for the sign-in providers, and runs the two ways out of
 * the account. Logging out and deleting the account both start from a confirmation box and both
 * end in LoginSceneStart, which clears stored progress and loads the login level. Logging out
 * hands that function to LoginManager as a callback, while deletion calls it from onMemberLeft
 * once the server has answered. The functions that finish either job are free functions and use
 * nothing of the page, so they can run after it has closed.
 */
#include "account/settings/pages/SettingAccountPage.h"

#include "account/settings/SettingsCommon.h"
#include "account/signin/LinkButton.h"
#include "account/signin/LoginManager.h"
#include "cards/CardPlayerSoundController.h"
#include "core/AppConfig.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Login.h"
#include "profile/Portrait.h"
#include "profile/rename/Popup_UGUI_ChangeName.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/sound/SoundController.h"

namespace {

using Box = Popup_UGUI_MessageBox;
using Pref = UtilPlayerPrefs::Type;
using ThPacket::Login::MemberLeaveAck;

// The keys are deleted before the load starts, so that whatever the load brings up finds them
// already gone.
void LoginSceneStart() {
    SoundController::Instance().StopAllBGM();
    Settings::forgetTutorial();
    UtilPlayerPrefs::DeleteKey(Pref::Opening);
    UtilPlayerPrefs::DeleteKey(Pref::BOOTCAMP_PLAY_CARD_COUNT);
    Preferences::DeleteKey("IsFirstLogin");
    LoadLevelController::LoadLevelStart();
}

void onMemberLeft(const std::shared_ptr<MemberLeaveAck>& ack) {
    // A learner who leads a study group has to hand it over first. Returning here comes before any
    // clearing, so the account, its recordings and the sign-in stay as they were.
    if (*ack->result == ThPacket::PacketResult::MemberLeave::NeedStudyGroupLeaderDelegate) {
        Box::Create()->Init(StringTable::GetString("noti_11000"), StringTable::GetString("noti_21032"), {},
                            Box::Type::Confirm, false);
        return;
    }
    AnalyticsManager::Instance().LogEvent("Withdraw", true);
    // The learner's voice and photo go with their account; the next learner on the phone has no use for them.
    OwnRecordings::get().forgetLearner();
    // The photo is found by the GUID of the current account, so this has to come before the
    // logout.
    Portrait::ForgetPhotoOf(MyAccount::UserGUID());
    LoginManager::Instance().Logout(true);
    // Deleted here and not in LoginSceneStart, which an ordinary logout also runs.
    UtilPlayerPrefs::DeleteKey(Pref::PolicyVersion);
    LoginSceneStart();
}

} // namespace

// IsInit is set by the answer and not by the request, so the page does not count as filled while
// the server is silent.
void SettingAccountPage::Init() {
    const auto show = [this](const std::shared_ptr<ThPacket::Login::AccountSocialLoginInfoAck>& ack) {
        LoginManager::Instance().SetLinkPlatforms(*ack);
        // std::exchange gives back the old value: the first answer finds false and builds the
        // buttons, and a later one finds true and only refreshes the links. Building twice would
        // list every provider twice, since InitLoginButton appends without clearing.
        if (!std::exchange(IsInit, true))
            InitLoginButton();
    };
    Packet::Login::AccountSocialLoginInfoReq({this, show});
}

void SettingAccountPage::InitLoginButton() {
    const auto add = [this](LinkButton* button) { m_linkButtons.append(QVariant::fromValue(button)); };
    add(new LoginEmailButtonController(this));
    add(new LinkButton(LoginType::Google, this));
    add(new LinkButton(LoginType::Facebook, this));
    if (AppConfig::learnsEnglishIn(CountryType::Korea))
        add(new LinkButton(LoginType::Kakao, this));
    if (AppConfig::learnsEnglishIn(CountryType::Japan))
        add(new LinkButton(LoginType::Line, this));
    // Sent once, after the last button, so that a view reading the list on this signal gets all of
    // it.
    emit changed();
}

QString SettingAccountPage::inviteCode() const {
    const auto account = MyAccount::AccountData();
    return account ? *account->inviteCode : QString();
}

bool SettingAccountPage::CheckLinkedPlatform() {
    // This is a copy, so clearing the Game Center flag below leaves LoginManager's own record
    // alone. With Game Center as the only link the rest is 0 and the result is false; with Google
    // linked as well it is true.
    auto links = LoginManager::Instance().IsLinkedPlatform;
    return links.setFlag(LinkedPlatformType::GameCenter, false).toInt() != 0;
}

QString SettingAccountPage::nickname() const {
    return MyAccount::NickName();
}

void SettingAccountPage::OnClickChangeNickname() {
    Popup_UGUI_ChangeName::Create()->Init(Popup_UGUI_ChangeName::Type::Nickname);
}

void SettingAccountPage::OnClickLogout() {
    if (!CheckLinkedPlatform()) {
        Popup_ToastMessage::showString("logout_error");
        return;
    }
    auto* box = Box::Create();
    box->Init({}, StringTable::GetString("logout_confirm"), {}, Box::Type::Choice, StringTable::GetString(343),
              StringTable::GetString("button_cancel"), false);
    box->OnYesCallBack = {this,
                          [] { LoginManager::Instance().Logout(false, Callback<>::permanent(&LoginSceneStart)); }};
}

void SettingAccountPage::OnClickRemoveAccount() {
    // While a deletion is under way, a second one cannot be started from here.
    if (Packet::Login::IsLeaving()) {
        Popup_ToastMessage::showString("withdrawal_under_way");
        return;
    }
    auto* box = Box::Create();
    box->Init(StringTable::GetString("noti_28036"), StringTable::GetString("noti_38036"), Box::Type::Choice);
    // Yes only leads to a second question; the request goes out when that one is answered too.
    box->OnYesCallBack = {this, &SettingAccountPage::OnYesRemoveAccount};
}

void SettingAccountPage::OnYesRemoveAccount() {
    auto* box = Box::Create();
    box->Init(StringTable::GetString("noti_23017"), {}, Box::Type::Choice);
    // The account is gone once this is answered, even if the settings have been closed meanwhile.
    box->OnYesCallBack = {this,
                          [] { Packet::Login::MemberLeaveReq(Answer<MemberLeaveAck>::permanent(&onMemberLeft)); }};
}
