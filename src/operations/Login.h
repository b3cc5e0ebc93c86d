#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

#include <QHash>

/// Signing in and out, the account's data and the first-run tutorial.
namespace Packet::Login {

namespace Msg = ThPacket::Login;

/// What each currency or item that the purse took from the server grew by, under its item index.
using AccountGains = QHash<int, int>;

void CheckDeviceIDRequest(const Answer<Msg::CheckDeviceIDAck>& callback);
/// Waits for the country look-up; of several that wait, only the last is sent.
///
/// Here `tooMany` hears the server's refusal of too many tries from this address for a while, as after many wrong
/// passwords or new accounts, in place of the box that closes the game.
void AuthenticationRequest(LoginType loginType, const QString& loginPlatformToken, bool inSetting,
                           Msg::AuthenticationType accountLogin, const Answer<Msg::AuthenticationAck>& callback,
                           const Callback<>& tooMany = {});
void ChangePlatformIdRequest(const Callback<>& callback = {});
void PrepareAuthInfoReq(const Answer<Msg::PrepareAuthInfoAck>& callback);
void LoginTypesWithDeviceIDReq(const Answer<Msg::LoginTypesWithDeviceIDAck>& callback);
void EmailUserCreateReq(const QString& email, const QString& password, bool isSetting,
                        const Answer<Msg::EmailUserCreateAck>& callback, const Callback<>& tooMany = {});
void TempPasswordMailReq(const QString& email, const Answer<Msg::TempPasswordMailAck>& callback,
                         const Callback<>& tooMany = {});
/// Applies the profile to the account. A refusal, as of a nickname that another learner took after it was checked,
/// changes nothing and reaches the callback with `success` false.
void UserInfoCompleteReq(const QString& nickname, const QString& recommenderCode, int yearofBirth, bool thirdPartyOffer,
                         const QString& region, const Answer<Msg::UserInfoCompleteAck>& callback);
/// Ends the session.
void UserLogoutNtf(const Callback<>& callback = {});
/// Fills MyAccount, and adopts the account's country and interface language.
void AccountDataReq(const Answer<Msg::AccountDataAck>& callback);
/// Reads the account again without blocking or a spinner, for what the server has granted meanwhile: takes its
/// experience, rubies, gold keys and items, but those that changed on this device meanwhile, and nothing else of it,
/// and then runs `taken` with what its currencies and items grew by. One that the server keeps failing on is given up
/// on without a word; the next sign-in brings those figures.
void AccountGainsReq(const Callback<const AccountGains&>& taken);
void StreetSelectInfoReq(const Answer<Msg::StreetSelectInfoAck>& callback);
/// Makes the course the current one at once; its information goes into MyAccount.
void ContentsInfoReq(ContentsType contentsType, const Answer<Msg::ContentsInfoAck>& callback);
/// Deletes the account and, if that succeeds, ends the session. While another withdrawal waits, nothing is sent and
/// `callback` never runs: that one's answer tells.
void MemberLeaveReq(const Answer<Msg::MemberLeaveAck>& callback);
/// Whether a withdrawal sent since the last sign-out waits for its answer, or for its next try.
bool IsLeaving();
/// Also reports the seconds since the ISO date-time in the preference TutorialElapsedTime.
void TutorialFinishReq(const Answer<Msg::TutorialFinishAck>& callback);
/// Keeps now, the device's local time with its offset, in the preference TutorialElapsedTime.
void MarkTutorialElapsedTime();
void LoginRestrictionInfoReq(const Answer<Msg::LoginRestrictionInfoAck>& callback);
void TutorialAccountDeleteNtf(const Callback<>& callback = {});
void AccountSocialLoginInfoReq(const Answer<Msg::AccountSocialLoginInfoAck>& callback);
void DisconnectSocialLoginNtf(LoginType loginType, const Callback<>& callback = {});
void ChangeNewAccountReq(const Answer<Msg::ChangeNewAccountAck>& callback);
void TutorialMarkingPointInfoReq(const Answer<Msg::TutorialMarkingPointInfoAck>& callback);
void TutorialUserCardInfoReq(const Answer<Msg::TutorialUserCardInfoAck>& callback);
void EmailAddressReq(const Answer<Msg::EmailAddressAck>& callback);
/// Asks too whether `passwordDigest` is the account's password: the answer's password is that digest when it is.
void EmailAddressReq(const QString& passwordDigest, const Answer<Msg::EmailAddressAck>& callback,
                     const Callback<>& tooMany = {});

} // namespace Packet::Login
