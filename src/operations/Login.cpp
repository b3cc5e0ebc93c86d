/*
 * Signs learners in and out and loads the account and course state that other code reads from
 * MyAccount. Account, course and street answers arrive packed; helpers unpack them, store the
 * account and course, and only then call the caller back. Those answers are permanent, so the
 * state is stored even if the asking screen has gone. AccountDataReq() replaces the account
 * record, while AccountGainsReq() takes over only totals that have not changed on the device
 * meanwhile. A withdrawal is tied to the session it was sent in, so that one left over from an
 * earlier session does not count.
 */
#include "operations/Login.h"

#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "core/Rounding.h"
#include "core/UtilString.h"
#include "core/WallClock.h"
#include "engine/Http.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/AccountEvents.h"
#include "model/Balances.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/iOSKeyChain.h"
#include "net/NormalPacket.h"
#include "operations/Handling.h"
#include "operations/Log.h"
#include "operations/Ports.h"
#include "protocol/Login.h"
#include "protocol/UtilAppProtocol.h"
#include "tables/ItemTable.h"

#include <array>
#include <optional>

namespace Packet::Login {

using namespace PacketSender;

namespace {

// Needs the account to be stored already, since the tutorial flag is read from MyAccount. The
// country preference is written even when the answer names no country; it then repeats the one in
// AppConfig.
void adoptLocale(const Msg::AccountDataAck_Bin& packed) {
    auto& config = AppConfig::Instance();
    if (packed.countryType.isSet())
        config.CountryType = packed.countryType;
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::CountryType, Language::name(config.CountryType));

    // Until the tutorial is finished the server's language is ignored and the device keeps its
    // own.
    const bool hasOwnLanguage = packed.UILanguageType.isSet() && MyAccount::HasFlag(UserInfoExFlag::TutorialFinished);
    // The string tables are read again only for a real change, and after the new language is in
    // place, so that the reload does not run under the old one.
    if (hasOwnLanguage && packed.UILanguageType != config.UILanguageType) {
        UtilPlayerPrefs::SetUILanguageType(packed.UILanguageType);
        config.UILanguageType = packed.UILanguageType;
        TableManager::ReadLocalStringTables(false);
    }
}

// Runs after the account is stored, because the user ID comes from MyAccount. An empty advertising
// ID means that there is nothing to report, so no notice is sent.
void introduceToServices(const Msg::AccountDataAck& account) {
    auto& services = OutsideServices::get();
    services.setTestGroups(account.groupTestInfo, MyAccount::CurrentContentsType());
    services.setUserId(ObjectIdUtil::ToString(MyAccount::UserGUID()));
    if (const QString advertisingId = services.advertisingId(); !advertisingId.isEmpty())
        Log::AdvertiserIDNtf(advertisingId);
}

// The order matters: the record is filled, then stored, and then the steps that work through
// MyAccount follow. The callback comes last, so the caller finds items, locale and services
// already up to date.
void takeAccountData(const Msg::AccountDataAck_Bin& packed, int utcOffsetHours,
                     const Answer<Msg::AccountDataAck>& callback) {
    const auto account = std::make_shared<Msg::AccountDataAck>();
    account->email = packed.email;
    account->inviteCode = packed.inviteCode;
    account->VIPPoint = packed.VIPPoint;
    account->abilityTestLevel = packed.abilityTestLevel;
    account->interestList = packed.interestList;
    account->ageGroup = packed.ageGroup;
    account->dailyGoalCardCount = packed.dailyGoalCardCount;
    // Unpacks the rest into the same record. It must come before the card list is counted below,
    // as that list is not among the fields copied above.
    ProtocolUtil(packed.accountData).GetAccountDataAck(*account);

    Street::Instance().TotalObtainCardCount = static_cast<int>(account->userCardItemList->size());
    MyAccount::SetAccountData(account);
    // This is the offset that was sent with the request, passed along so that server and device
    // work with the same one.
    MyAccount::SetStudyDayOffset(utcOffsetHours);
    for (const auto& item : packed.durationItemList)
        MyAccount::ItemUtil::UpdateItem(item);
    adoptLocale(packed);
    introduceToServices(*account);
    callback(account);
}

// Joins the plain fields and the unpacked ones in one record, which is both stored in MyAccount
// and handed to the caller; a change made through either is seen by both.
void takeContentsInfo(const Msg::ContentsInfoAck_Bin& packed, const Answer<Msg::ContentsInfoAck>& callback) {
    const auto info = std::make_shared<Msg::ContentsInfoAck>();
    info->contentsLock = packed.contentsLock;
    info->attendanceGainVIPPoint = packed.attendanceGainVIPPoint;
    ProtocolUtil(packed.contentsInfo).GetContentsInfoAck(*info);
    MyAccount::SetContentsInfo(info);
    callback(info);
}

// Has the shape that unpacked() expects, the packed answer first and the one to fill second, and
// so can be passed to it by name.
void readStreets(const Msg::StreetSelectInfoAck_Bin& packed, Msg::StreetSelectInfoAck& ack) {
    ProtocolUtil(packed.streetData).GetStreetSelectInfoAck(ack);
}

// Applies a profile that the server has accepted. The account must exist, as it is used unchecked
// here; UserInfoCompleteReq() tests for it first. A year of 0 and an empty country or nickname
// mean "not given" and leave the stored value alone, but the third-party choice is always written.
// recommenderCode is not set in the request, so it comes as its own argument.
void takeProfile(const Msg::UserInfoCompleteReq& profile, const QString& recommenderCode) {
    if (profile.yearOfBirth != 0)
        MyAccount::AccountData()->yearOfBirth = profile.yearOfBirth;
    if (!profile.countryCode->isEmpty())
        MyAccount::SetCountryCode(profile.countryCode);
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::ThirdPartyOffer, profile.thirdPartyOffer);

    auto& services = OutsideServices::get();
    // Only a profile with a nickname counts as creating the account. The parameters are set before
    // the event is logged, so that they are in place for it.
    if (!profile.nickname->isEmpty()) {
        MyAccount::SetNickName(profile.nickname);
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::NeedGenderNickname, false);
        services.setEventParameter("User Name", *profile.nickname);
        services.setEventParameter("Recommended User", recommenderCode);
        services.setEventParameter("User Yearofbirth", *profile.yearOfBirth);
        services.logAccountCreated();
    }
    if (!MyAccount::HasFlag(UserInfoExFlag::TutorialFinished))
        GuideRunners::get().startTutorial();
    services.setUserAccount();
}

/// The meanings' language that a profile carries: the device's while the learner has none of their own yet, and after
/// the tutorial the one that they chose in the settings, which a profile sent again must not undo.
LanguageType profileContentsLanguage() {
    // Without account data there is no chosen language to read, so the device's is used then too.
    // ChangeContentsLanguageNtf() keeps the account's value current.
    const auto account = MyAccount::AccountData();
    if (account && MyAccount::HasFlag(UserInfoExFlag::TutorialFinished))
        return *account->contentsLanguageType;
    return UtilPlayerPrefs::GetContentLanguageType();
}

void reportTutorialTime() {
    const QString stored = UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::TutorialElapsedTime);
    // A missing or unreadable time gives an invalid date, and nothing is reported. The difference
    // is in seconds and independent of zones: 10:00:00+09:00 stored and 01:05:00 UTC now give 300.
    if (const auto since = QDateTime::fromString(stored, Qt::ISODate); since.isValid())
        OutsideServices::get().setUserProperty("TutorialElapsedTime", since.secsTo(WallClock::utcNow()));
}

// Whole hours, rounded: 5 hours 45 minutes ahead is 20700 seconds, 5.75 hours, and becomes 6. The
// divisor is a double so that the fraction survives until the rounding; whole-number division
// would already have cut it to 5.
int hoursAheadOfUtc() {
    constexpr double SecondsPerHour = 3600;
    return roundToInt(WallClock::now().offsetFromUtc() / SecondsPerHour);
}

// Shared by AccountDataReq() and AccountGainsReq(), which send the same message and differ in what
// they do with the answer. The caller passes the offset, so it can keep the value that was sent.
Msg::AccountDataReq accountDataRequest(int hours) {
    return {.platformType = PlatformType::Android,
            .deviceToken = OutsideServices::get().pushToken(),
            .storeType = UtilApp::GetStoreType(),
            .deviceID = iOSKeyChain::GetUUID(),
            .countryType = AppConfig::Instance().CountryType,
            .UTCDiffHour = hours,
            .appVerison = UtilString::GetPacketVersion()};
}

} // namespace

void CheckDeviceIDRequest(const Answer<Msg::CheckDeviceIDAck>& callback) {
    // The store is fixed here, while the other requests of this file that name one ask
    // UtilApp::GetStoreType().
    Send(Msg::CheckDeviceIDReq{.storeType = StoreType::GooglePlay, .deviceID = iOSKeyChain::GetUUID()}, callback);
}

void AuthenticationRequest(LoginType loginType, const QString& loginPlatformToken, bool inSetting,
                           Msg::AuthenticationType accountLogin, const Answer<Msg::AuthenticationAck>& callback,
                           const Callback<>& tooMany) {
    // Sending waits until the country is known, and the country is read inside the callback, so
    // the request carries the value found by then. The capture by value copies the token and both
    // callbacks, whose originals may be gone by that time.
    OutsideServices::get().whenCountryKnown(Callback<>::permanent([=] {
        SendLimited(Msg::AuthenticationReq{.deviceID = iOSKeyChain::GetUUID(),
                                           .loginType = loginType,
                                           .accessToken = loginPlatformToken,
                                           .setting = inSetting,
                                           .storeType = UtilApp::GetStoreType(),
                                           .authType = accountLogin,
                                           .countryType = AppConfig::Instance().CountryType},
                    callback, tooMany);
    }));
}

void ChangePlatformIdRequest(const Callback<>& callback) {
    Send(Msg::ChangePlatformIdNtf{}, callback);
}

void PrepareAuthInfoReq(const Answer<Msg::PrepareAuthInfoAck>& callback) {
    Send(Msg::PrepareAuthInfoReq{}, callback);
}

void LoginTypesWithDeviceIDReq(const Answer<Msg::LoginTypesWithDeviceIDAck>& callback) {
    Send(Msg::LoginTypesWithDeviceIDReq{.deviceID = iOSKeyChain::GetUUID()}, callback);
}

// Creation can be turned down for too many tries, in which case `tooMany` is the callback meant to
// run. The password is sent as passed in, so any preparation of it is up to the caller.
void EmailUserCreateReq(const QString& email, const QString& password, bool isSetting,
                        const Answer<Msg::EmailUserCreateAck>& callback, const Callback<>& tooMany) {
    SendLimited(Msg::EmailUserCreateReq{.email = email,
                                        .password = password,
                                        .deviceID = iOSKeyChain::GetUUID(),
                                        .storeType = UtilApp::GetStoreType(),
                                        .setting = isSetting},
                callback, tooMany);
}

void TempPasswordMailReq(const QString& email, const Answer<Msg::TempPasswordMailAck>& callback,
                         const Callback<>& tooMany) {
    SendLimited(Msg::TempPasswordMailReq{.email = email}, callback, tooMany);
}

void UserInfoCompleteReq(const QString& nickname, const QString& recommenderCode, int yearofBirth, bool thirdPartyOffer,
                         const QString& region, const Answer<Msg::UserInfoCompleteAck>& callback) {
    // Kept as a value and copied into the answer's callback, so that the profile applied on
    // success is exactly the one sent, whatever the learner has changed since.
    const auto request = Msg::UserInfoCompleteReq{.nickname = nickname,
                                                  .yearOfBirth = yearofBirth,
                                                  .thirdPartyOffer = thirdPartyOffer,
                                                  .countryCode = region.isEmpty() ? QString() : region,
                                                  .contentsLanguageType = profileContentsLanguage(),
                                                  .UILanguageType = AppConfig::Instance().UILanguageType};
    Send(request, Answer<Msg::UserInfoCompleteAck>::permanent([=](const auto& ack) {
             // If the account data has gone by the time of the answer, neither the profile is
             // applied nor the caller called back. A refusal does reach the caller, but changes
             // nothing in the account.
             if (!MyAccount::AccountData())
                 return;
             if (ack->success)
                 takeProfile(request, recommenderCode);
             callback(ack);
         }));
}

void UserLogoutNtf(const Callback<>& callback) {
    // The cookies are cleared in the callback, not before the send, so they are still there while
    // the notice goes out. They are gone before the caller is called back, which can therefore
    // start a new sign-in.
    Send(Msg::UserLogoutNtf{.deviceIDs = QStringList{iOSKeyChain::GetUUID()}}, Callback<>::permanent([callback] {
             Http::clearCookies();
             callback();
         }));
}

void AccountDataReq(const Answer<Msg::AccountDataAck>& callback) {
    // Read once and used twice, for the request and for the study day. Reading it again on the
    // answer could give another value if the device's zone changed in between.
    const int hours = hoursAheadOfUtc();
    SetSpinner(false);
    Send(accountDataRequest(hours), Answer<Msg::AccountDataAck_Bin>::permanent([callback, hours](const auto& packed) {
             takeAccountData(*packed, hours, callback);
         }));
}

void AccountGainsReq(const Callback<const AccountGains&>& taken) {
    // The experience, currencies and items that change on this device before the answer comes, as a lesson's result
    // or a purchase does, are newer than the answer's, and stay as they are.
    const auto& events = AccountEvents::Instance();
    // Snapshots of three change counters, in the order in which the answer compares them:
    // experience, currencies, items.
    const std::array before{events.expChanges(), events.currencyChanges(), events.itemChanges()};
    SetSpinner(false);
    SendAsyncOrFail(accountDataRequest(hoursAheadOfUtc()),
                    Answer<Msg::AccountDataAck_Bin>::permanent([taken, before,
                                                                learner = MyAccount::UserGUID()](const auto& packed) {
                        // The answer of a session that has ended since is still delivered: it is of no use to a
                        // learner signed in after it, nor to none.
                        if (!MyAccount::Util::IsStillSignedIn(learner))
                            return;
                        // All three are compared before anything is written, so what the writes
                        // below do to the counters can't matter. With 4, 7, 2 before and 4, 8, 2
                        // now, the experience and the items are taken over and the currencies are
                        // left alone.
                        const auto& now = AccountEvents::Instance();
                        const bool exp = now.expChanges() == before[0];
                        const bool currencies = now.currencyChanges() == before[1];
                        const bool items = now.itemChanges() == before[2];
                        Msg::AccountDataAck account;
                        ProtocolUtil(packed->accountData).GetAccountDataAck(account);
                        if (exp && account.memberItem)
                            MyAccount::SetExp(account.memberItem->exp);
                        // Maps an item's index to what TakeNewTotal() returned for it. Groups that
                        // were skipped have no entry, so a missing index does not mean that the
                        // total is 0.
                        AccountGains grown;
                        // Rubies and gold keys arrive as bare totals, not as items, so they are
                        // wrapped as items to go through the same TakeNewTotal() as the rest.
                        const auto take = [&grown](int itemIndex, int total) {
                            grown[itemIndex] = MyAccount::TakeNewTotal({.itemIndex = itemIndex, .itemCount = total});
                        };
                        // An unset field says nothing about the balance, whereas a set 0 is a real
                        // total and is taken over.
                        if (currencies && account.coin.isSet())
                            take(ItemTable::GetRubyItemIndex(), account.coin);
                        if (currencies && account.goldKey.isSet())
                            take(ItemTable::GetGoldKeyItemIndex(), account.goldKey);
                        if (items) {
                            for (const auto& item : *account.userItemList)
                                grown[item->itemIndex] = MyAccount::TakeNewTotal(*item);
                        }
                        // Called even when nothing was taken over, with an empty map, but not when
                        // the learner has changed.
                        taken(grown);
                    }),
                    {});
}

void StreetSelectInfoReq(const Answer<Msg::StreetSelectInfoAck>& callback) {
    // Nothing is stored for streets: the unpacked record goes to the caller alone.
    SendAsync(Msg::StreetSelectInfoReq{}, unpacked(readStreets, callback));
}

void ContentsInfoReq(ContentsType contentsType, const Answer<Msg::ContentsInfoAck>& callback) {
    // The course becomes the current one at once, before the server answers; its info is stored
    // only when the answer comes.
    MyAccount::SetCurrentContentsType(contentsType);
    SetSpinner(false);
    Send(Msg::ContentsInfoReq{.contentsType = contentsType},
         Answer<Msg::ContentsInfoAck_Bin>::permanent(
             [callback](const auto& packed) { takeContentsInfo(*packed, callback); }));
}

namespace {

/// The count of sign-outs at which the withdrawal that waits for its answer was sent, while one waits. A sign-out lets
/// it go: it was another session's.
std::optional<int>& withdrawalSession() {
    // Created empty on first use and shared by MemberLeaveReq() and IsLeaving(). An empty value
    // equals no session number, so IsLeaving() is false while nothing waits.
    static std::optional<int> session;
    return session;
}

} // namespace

void MemberLeaveReq(const Answer<Msg::MemberLeaveAck>& callback) {
    // Once the server has taken the first, another is refused for the session that went with the account, which would
    // have the game sign in again: only the first's answer says whether the account is gone.
    if (IsLeaving())
        return;
    // The cookies go only if the account is really gone; after any other result the learner stays
    // signed in and still needs them. handled() runs this before the caller's callback, and even
    // if the caller has left.
    const auto endSession = [](const Msg::MemberLeaveAck& ack) {
        if (ack.result == ThPacket::PacketResult::MemberLeave::Success)
            Http::clearCookies();
    };
    const int session = NormalPacket::Instance().session();
    // Set before the request goes out, so a second call made while the first waits is already
    // stopped by IsLeaving().
    withdrawalSession() = session;
    // Clears the mark only if it is still this request's own. If one was sent in session 3, and
    // after a sign-out another in session 4, the late end of the first finds 4 and leaves it
    // standing.
    const auto settled = [session] {
        if (withdrawalSession() == session)
            withdrawalSession().reset();
    };
    SetSpinner(false);
    SendAsyncTracked(Msg::MemberLeaveReq{}, handled(endSession, callback), Callback<>::permanent(settled));
}

// Compares with the present session, so a sign-out ends the waiting without anyone having to clear
// the mark.
bool IsLeaving() {
    return withdrawalSession() == NormalPacket::Instance().session();
}

void TutorialFinishReq(const Answer<Msg::TutorialFinishAck>& callback) {
    // Measured before the request is sent, so the time does not include the wait for the server.
    reportTutorialTime();
    SendAsync(Msg::TutorialFinishReq{.storeType = UtilApp::GetStoreType()}, callback);
}

// Stores the moment of the call, not a duration; reportTutorialTime() later works out the
// difference.
void MarkTutorialElapsedTime() {
    const QDateTime local = WallClock::now();
    // Qt writes a plain local time without its offset in ISO form. Converting it to a fixed offset
    // first adds one, such as +09:00, so the stored moment stays the same even if the device's
    // zone changes before it is read.
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::TutorialElapsedTime,
                               local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate));
}

void LoginRestrictionInfoReq(const Answer<Msg::LoginRestrictionInfoAck>& callback) {
    Send(Msg::LoginRestrictionInfoReq{}, callback);
}

// The message has no answer record, so the callback takes no arguments, as with
// ChangePlatformIdRequest() and DisconnectSocialLoginNtf().
void TutorialAccountDeleteNtf(const Callback<>& callback) {
    Send(Msg::TutorialAccountDeleteNtf{.storeType = UtilApp::GetStoreType()}, callback);
}

void AccountSocialLoginInfoReq(const Answer<Msg::AccountSocialLoginInfoAck>& callback) {
    SendAsync(Msg::AccountSocialLoginInfoReq{}, callback);
}

void DisconnectSocialLoginNtf(LoginType loginType, const Callback<>& callback) {
    Send(Msg::DisconnectSocialLoginNtf{.loginType = loginType}, callback);
}

void ChangeNewAccountReq(const Answer<Msg::ChangeNewAccountAck>& callback) {
    Send(Msg::ChangeNewAccountReq{}, callback);
}

void TutorialMarkingPointInfoReq(const Answer<Msg::TutorialMarkingPointInfoAck>& callback) {
    Send_1Frame(Msg::TutorialMarkingPointInfoReq{}, callback);
}

void TutorialUserCardInfoReq(const Answer<Msg::TutorialUserCardInfoAck>& callback) {
    Send_1Frame(Msg::TutorialUserCardInfoReq{}, callback);
}

void EmailAddressReq(const Answer<Msg::EmailAddressAck>& callback) {
    Send(Msg::EmailAddressReq{}, callback);
}

// The overload that sends a password digest goes through SendLimited() and takes `tooMany`; the
// one above sends no password and has no such limit to handle. The digest must be made by the
// caller, as it is sent unchanged.
void EmailAddressReq(const QString& passwordDigest, const Answer<Msg::EmailAddressAck>& callback,
                     const Callback<>& tooMany) {
    SendLimited(Msg::EmailAddressReq{.password = passwordDigest}, callback, tooMany);
}

} // namespace Packet::Login
