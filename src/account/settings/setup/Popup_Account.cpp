/*
 * Runs the set-up popup in its several modes, from a new account's nickname to a bare agreement to
 * policies. Init chooses what is shown, the handlers collect and check what the learner gives, and
 * IsCompleted decides whether OnClickOk may go on. OnClickOk copies the results into AccountSetup,
 * then finishes by one of two routes, depending on the active scene. In the game the popup waits
 * for the server to accept the profile; before the game it closes first and goes on to fetch the
 * account data. Answers about a nickname count only while that name is still the one typed.
 */
#include "account/settings/setup/Popup_Account.h"

#include "account/signin/LoginManager.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/VersionInfo.h"
#include "operations/Login.h"
#include "operations/StudyMember.h"
#include "operations/User.h"
#include "profile/nation/Popup_SelectNation.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/remote/GeolocationGetter.h"
#include "services/web/WebPageManager.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "tables/UtilAppTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

#include <QMetaEnum>

namespace {

using Type = Popup_Account::Type;

// Measured with QString::size, which counts UTF-16 units: one unit is refused, two go on to the
// next checks.
constexpr int ShortestNickname = 2;

QString titleKey(Type type) {
    switch (type) {
    case Type::UpdatePolicy:
    case Type::AgreePolicy: return "termsofuse";
    case Type::PrivacyRegist: return "guidance";
    case Type::InputReccomender: return "input_recommender";
    default: return "signup";
    }
}

/// Why the nickname cannot be used; empty if only the server can tell.
QString faultOf(const QString& nickname) {
    // The first fault found is the one shown, so a name that is too short is never looked up among
    // the banned words.
    if (nickname.size() < ShortestNickname)
        return StringTable::GetString("not_enough_text");
    if (const QStringList banned = BannedWordTable::GetBannedWord(nickname); !banned.isEmpty())
        return format(StringTable::GetString("not_available_use"), banned.join(", "));
    return CheckUtil::IsValidNickname(nickname) ? QString() : StringTable::GetString("only_text_and_number");
}

void logSignUpTried() {
    const auto& conversion = AppsFlyerManager::Instance().conversion();
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Acquisition_campaign", conversion.Campaign);
    analytics.SetLogEventParameter("Install_time", conversion.InstallTime);
    analytics.LogEvent("Sign_up_tried", true, true, true, true);
    analytics.SetUserProperty("Tutorial_states", "Sign_up_tried");
}

void acceptPolicies() {
    auto& version = VersionInfo::Instance();
    // The country's enum value serves as the index, and the check keeps a country beyond the end
    // of the list from reaching outside it.
    if (const int country = static_cast<int>(AppConfig::Instance().CountryType); country < version.PolicyUpdate.size())
        version.PolicyUpdate[country] = false;
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::PolicyInfo, version.PolicyInfos);
}

void logFirstTime(FirstTimeLog step) {
    AnalyticsManager::Instance().LogFirstTimeExperience(step);
}

} // namespace

void Popup_Account::SendLog(LogType type) {
    const QString name = QMetaEnum::fromType<LogType>().valueToKey(static_cast<int>(type));
    // The set lives in AccountSetup and not in the popup, so opening the popup again does not log
    // a step again.
    auto& sent = AccountSetup::Instance().m_SendAnalyticsList;
    if (sent.contains(name))
        return;
    sent.insert(name);
    AnalyticsManager::Instance().LogEvent(name, true);
}

void Popup_Account::Init(Type type, bool isUsedRecommender, bool isShowNickName, bool /*isShowGender*/,
                         bool /*isShowAge*/, bool isShowPolicy, bool otherLogin) {
    const auto& config = AppConfig::Instance();
    m_Type = type;
    m_IsUsedRecommender = isUsedRecommender;
    m_otherLogin = otherLogin;
    m_title = StringTable::GetString(titleKey(type));
    m_isNicknameShown = isShowNickName;
    // In Korea the policies show only in the UpdatePolicy mode, whatever the caller asks. Where
    // they are hidden, IsCompleted does not wait for the two agreements.
    m_isPolicyShown = isShowPolicy && (type == Type::UpdatePolicy || config.CountryType != CountryType::Korea);

    const auto nation = GeolocationGetter::Instance().GetCurrentNationInfo();
    AccountSetup::Instance().ThirdPartyOffer = true;
    // The region is kept for every edition, but only the Korean one also passes the nation to
    // SetRegion. Elsewhere m_NationInfo is not set here, which leaves the nation's text and flag
    // empty.
    AccountSetup::Instance().Region = nation->TwoCode;
    if (AppConfig::isKoreanEdition())
        SetRegion(nation);

    if (type == Type::InputReccomender)
        top()->Init(true, false, true);
    if (type == Type::CreateAccount)
        logSignUpTried();
    emit changed();
}

void Popup_Account::SetRegion(const std::shared_ptr<const NationInfo>& info) {
    m_NationInfo = info;
    AccountSetup::Instance().Region = info->TwoCode;
    emit changed();
}

QString Popup_Account::nationText() const {
    return m_NationInfo ? format("{0} ({1})", m_NationInfo->Name, m_NationInfo->TwoCode) : QString();
}

QString Popup_Account::flag() const {
    return m_NationInfo ? Popup_SelectNation::flagOf(*m_NationInfo) : QString();
}

bool Popup_Account::IsCompleted() const {
    // A part that is not shown counts as done. With the nickname hidden and the policies shown,
    // the two agreements alone decide.
    return (!m_isNicknameShown || m_IsCompletedNickName) &&
           (!m_isPolicyShown || (m_isPrivacyAgreed && m_areTermsAgreed));
}

void Popup_Account::OnChangeInputNickName(const QString& text) {
    m_nickname = text;
    // Approval belongs to the exact text that was checked, so any edit withdraws it before the new
    // text is looked at.
    m_IsCompletedNickName = false;
    m_nicknameCheck = faultOf(text);
    emit changed();
    // An empty check means only that no fault was found here. The name is still unapproved until
    // the server has answered.
    if (!m_nicknameCheck.isEmpty())
        return;
    const auto take = [this, text](const std::shared_ptr<ThPacket::User::ExistNicknameAck>& ack) {
        onNicknameChecked(text, ack->exist);
    };
    Packet::User::ExistNicknameReq(text, {this, take});
}

void Popup_Account::onNicknameChecked(const QString& nickname, bool isTaken) {
    logFirstTime(FirstTimeLog::SubmitNickName);
    SendLog(LogType::ClickNickname);
    // If the learner types "anna" and then "annab", the answer for "anna" can arrive while "annab"
    // is in the field. It is dropped here, or it would approve a name that was not checked.
    if (nickname != m_nickname)
        return;
    m_nicknameCheck = StringTable::GetString(isTaken ? "already_exist_nickname" : "great_nickname");
    m_IsCompletedNickName = !isTaken;
    emit changed();
}

void Popup_Account::OnSubmitInputRecommendCode(const QString& code) {
    // Cleared before the request, so an empty or refused code leaves none behind from an earlier
    // try.
    m_acceptedCode.clear();
    if (code.isEmpty())
        return;
    const auto take = [this, code](const std::shared_ptr<ThPacket::StudyMember::FriendInviteCodeInputAck>& ack) {
        if (!*ack->success)
            return;
        // Kept in capitals, the form in which the server was asked about it.
        m_acceptedCode = code.toUpper();
        logFirstTime(FirstTimeLog::SubmitRecommender);
        SendLog(LogType::ClickRecommender);
    };
    Packet::StudyMember::FriendInviteCodeInputReq(code.toUpper(), false, {this, take});
}

void Popup_Account::OnClickNationality() {
    SendLog(LogType::ClickNation);
    auto* list = PopupCreator::CreatePopup<Popup_SelectNation>();
    list->Init(m_NationInfo);
    // The choice comes back through SetRegion, which updates both the shown nation and the region
    // to be sent.
    list->onClick = {this, &Popup_Account::SetRegion};
}

void Popup_Account::OnTogglePolicyAll(bool isOn) {
    // Only an agreement that differs is switched, as each switch also logs a step. With privacy
    // already agreed, turning all on runs OnTogglePolicy2 alone.
    if (m_isPrivacyAgreed != isOn)
        OnTogglePolicy1(isOn);
    if (m_areTermsAgreed != isOn)
        OnTogglePolicy2(isOn);
    SendLog(LogType::Agree_All);
}

void Popup_Account::OnTogglePolicy1(bool isOn) {
    m_isPrivacyAgreed = isOn;
    logFirstTime(FirstTimeLog::AgreePolicy1);
    SendLog(LogType::Agree_1);
    emit changed();
}

void Popup_Account::OnTogglePolicy2(bool isOn) {
    m_areTermsAgreed = isOn;
    logFirstTime(FirstTimeLog::AgreePolicy2);
    SendLog(LogType::Agree_2);
    emit changed();
}

void Popup_Account::OnClickPolicy_1() {
    WebPageManager::OpenPrivacy();
    SendLog(LogType::Policy_1);
}

void Popup_Account::OnClickPolicy_2() {
    WebPageManager::OpenTerms();
    SendLog(LogType::Policy_2);
}

void Popup_Account::OnClickOk() {
    // Checked here too, so that a click cannot get past an unfinished form whatever state the
    // button is in.
    if (!IsCompleted())
        return;
    AccountSetup::Instance().NickName = m_nickname;
    // This has to be stored before either route below runs, since sendProfile takes the code from
    // AccountSetup and not from the popup.
    AccountSetup::Instance().RecommenderCode = m_acceptedCode;
    acceptPolicies();

    // These two scenes count as being in the game; any other is treated as the time before it.
    const QString scene = Engine::scenes().activeSceneName();
    if (scene == "Building" || scene == "Learning")
        completeInGame();
    else
        completeBeforeGame();
    SendLog(LogType::Complete);
}

void Popup_Account::sendProfile(const Callback<>& onSuccess) {
    const auto& setup = AccountSetup::Instance();
    const bool isPolicyOnly = m_Type == Type::UpdatePolicy || m_Type == Type::AgreePolicy;
    // A mode that only records an agreement sends an empty name and 0 for the year of birth. The
    // empty name also tells onProfileRefused that the refusal cannot be about a nickname.
    const QString nickname = isPolicyOnly ? QString() : m_nickname;
    Packet::Login::UserInfoCompleteReq(nickname, setup.RecommenderCode, isPolicyOnly ? 0 : setup.Yearofbirth,
                                       setup.ThirdPartyOffer, setup.Region,
                                       {this, [this, onSuccess, nickname](const auto& ack) {
                                            if (ack->success)
                                                onSuccess();
                                            else
                                                onProfileRefused(nickname);
                                        }});
}

/// The answer says only that the profile was refused, and with a name to give that can only be for the name: it was
/// free when it was checked, so the server is asked whether another learner has taken it since. Until it answers, and
/// if it never does, the name is shown as refused.
void Popup_Account::onProfileRefused(const QString& nickname) {
    if (nickname.isEmpty()) {
        // An agreement alone: there is no name to blame, and the popup stays for the learner to agree again.
        Popup_ToastMessage::showString("agreement_not_saved");
        return;
    }
    if (!m_isNicknameShown)
        return;
    // With the approval gone IsCompleted is false, so OK does nothing until the learner edits the
    // name and the new text is approved.
    m_IsCompletedNickName = false;
    m_nicknameCheck = StringTable::GetString("nickname_refused");
    emit changed();
    const auto tell = [this, nickname](const std::shared_ptr<ThPacket::User::ExistNicknameAck>& ack) {
        if (nickname != m_nickname || !ack->exist)
            return; // The learner has typed on, or the name breaks a rule of the server's own.
        m_nicknameCheck = StringTable::GetString("already_exist_nickname");
        emit changed();
    };
    Packet::User::ExistNicknameReq(nickname, {this, tell});
}

void Popup_Account::completeInGame() {
    // This mode sends no profile. The server judged the code when it was submitted, so all that is
    // left is to report the outcome; a failure keeps the popup open.
    if (m_Type == Type::InputReccomender) {
        const bool isAccepted = !m_acceptedCode.isEmpty();
        if (isAccepted)
            close();
        Popup_ToastMessage::showString(isAccepted ? "recommendcode_success" : "recommendcode_fail");
        return;
    }
    // Runs only on success, so a refused profile leaves the popup open with its message. m_Type is
    // read after close(), so the popup has to outlive that call. A policy update does not move the
    // tutorial on.
    const auto goOn = [this] {
        close();
        if (m_Type != Type::UpdatePolicy)
            SetupTutorial::get().next();
    };
    sendProfile({this, goOn});
}

void Popup_Account::completeBeforeGame() {
    // Closes without waiting for any answer, unlike the route in the game. The members are still
    // used below, so here too the popup must not be destroyed within close().
    close();
    // Only the year of birth is sent in this mode, with neither a profile nor a request for the
    // account data.
    if (m_Type == Type::PrivacyRegist) {
        Packet::User::UpdateDataPrivacyInfoNtf(AccountSetup::Instance().Yearofbirth);
        SetupTutorial::get().next();
        return;
    }
    // Nothing here waits for success, so the callback is left empty.
    sendProfile({});
    if (m_Type == Type::AgreePolicy)
        AnalyticsManager::Instance().LogFirstTimeExperience("AgreePolicy");
    // Asked for after the profile has been sent. The answer goes to LoginManager and not to this
    // popup, which is already closing.
    Packet::Login::AccountDataReq({&LoginManager::Instance(), &LoginManager::OnAccountDataReq});
}
