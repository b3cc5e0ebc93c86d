// What the client loads after signing in, and the learner's profile.

#include "core/AppConfig.h"
#include "core/WallClock.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Items.h"
#include "tables/BannedWordTable.h"
#include "tables/UtilAppTables.h"

#include <algorithm>
#include <iterator>

namespace Server {
namespace {

using namespace ThPacket;
using namespace ThPacket::Login;
using PacketResult::ChangeNickname;

constexpr int ShortestNickname = 2;
constexpr int LongestNickname = 10;
constexpr int LongestCountryCode = 8;
constexpr int LongestMention = 500;
constexpr int WidestUtcOffset = 14;
constexpr int InviteCodeBytes = 4;
constexpr qint64 SecondsAMinute = 60;

/// Other domains add their share to the announced AccountDataAck: cards, quests, courses, time learned.
AccountDataAck_Bin accountData(Call& call, const AccountDataReq& request) {
    Learner& me = call.me();
    if (me.lastSignIn == 0 && request.countryType.isSet()) {
        // An account made on the e-mail form was told no country, so its first sign-in settles both.
        me.country = request.countryType;
        me.contentsLanguage = Learners::startingContentsLanguage(me.country);
    }
    // Others are shown it in minutes, so a learner who loads the account again within one writes nothing.
    if (const qint64 now = WallClock::unixSeconds(); now - me.lastSignIn >= SecondsAMinute)
        me.lastSignIn = now;
    me.utcOffsetHours = std::clamp(*request.UTCDiffHour, -WidestUtcOffset, WidestUtcOffset);

    AccountDataAck account{.userInfoExFlag = qint32(me.flags.word),
                           .userOptionFlag = qint32(me.options.word),
                           .yearOfBirth = me.yearOfBirth,
                           .groupTestInfo = QString("[]"),
                           .dailyLearningGoalTime = me.dailyGoalSeconds,
                           .contentsLanguageType = me.contentsLanguage,
                           .lastContentsType = me.course};
    call.announce(account);
    // Read once the other domains have had their say, as a sign-in may pay what the seven-day plan owes.
    account.memberItem = Learners::memberItem(call, me);
    account.coin = me.rubies;
    account.goldKey = me.goldKeys;
    account.userItemList = Items::all(call.db, me.id);

    AccountDataAck_Bin ack{.accountData = PackedWriter().put(account).bytes(),
                           .countryType = me.country,
                           .email = account.email,
                           .inviteCode = QString(me.guid.right(InviteCodeBytes).toHex().toUpper()),
                           .VIPPoint = me.vipPoints,
                           .abilityTestLevel = me.abilityTestLevel,
                           .interestList = account.interestList,
                           .ageGroup = account.ageGroup,
                           .dailyGoalCardCount = me.dailyGoalCards};
    // The packed list above cannot say how many days an item that lasts some days has left; this one does.
    QList<UserItemInfoPtr> timed;
    std::ranges::copy_if(*account.userItemList, std::back_inserter(timed),
                         [](const UserItemInfoPtr& item) { return item->remainDays.isSet(); });
    ack.durationItemList = timed;
    if (me.uiLanguage)
        ack.UILanguageType = *me.uiLanguage;
    return ack;
}

/// Makes the course the current one. Other domains fill in the announced ContentsInfoAck: attendance, rooms, notices.
ContentsInfoAck_Bin contentsInfo(Call& call, const ContentsInfoReq& request) {
    if (request.contentsType > ContentsType::None && request.contentsType < ContentsType::Max) {
        call.chooseCourse(*request.contentsType);
    }
    ContentsInfoAck info;
    call.announce(info);
    return {.contentsInfo = PackedWriter().put(info).bytes(),
            .contentsLock = *info.contentsLock,
            .attendanceGainVIPPoint = *info.attendanceGainVIPPoint};
}

Etc::UserItemListAck itemList(Call& call, const Etc::UserItemListReq&) {
    return {.userItemList = Items::all(call.db, call.me().id)};
}

/// Other learners see it, so it holds nothing that would not show as text, no space or blank letter that would make it
/// blank or look like another's, and no banned word.
ChangeNickname rename(Call& call, const QString& nickname) {
    if (nickname.size() < ShortestNickname || nickname.size() > LongestNickname || !Texts::isShowable(nickname) ||
        std::ranges::any_of(nickname,
                            [](QChar unit) { return unit.isSpace() || CheckUtil::IsBlankLetter(unit.unicode()); }) ||
        BannedWordTable::IsExistBannedWord(nickname))
        return ChangeNickname::LengthError;
    Learner& me = call.me();
    if (Learners::findByNickname(call.db, nickname).value_or(me.id) != me.id)
        return ChangeNickname::ExistNickname;
    me.nickname = nickname;
    me.flags.set(UserInfoExFlag::NeedGenderNickname, false);
    return ChangeNickname::Success;
}

/// The answer is announced, so that the domain that sells name changes can take its item.
User::ChangeNicknameAck changeNickname(Call& call, const User::ChangeNicknameReq& request) {
    User::ChangeNicknameAck ack{.result = rename(call, request.nickname)};
    call.announce(ack);
    return ack;
}

User::ExistNicknameAck isNicknameTaken(Call& call, const User::ExistNicknameReq& request) {
    return {.exist = Learners::findByNickname(call.db, request.nickname).has_value()};
}

User::ExistRecommendNicknameAck isRecommender(Call& call, const User::ExistRecommendNicknameReq& request) {
    return {.exist = Learners::findByNickname(call.db, request.nickname).has_value()};
}

QString shownCountryCode(const QString& code) {
    Texts::limit(code, LongestCountryCode);
    Texts::requireShowable(code);
    return code;
}

/// The game proposes Korean for every device whose language it has no meanings in, an English one included; and in
/// the Korean edition English, also to a learner whose screens are Japanese, whom the Japanese meanings suit better.
LanguageType readableContentsLanguage(const UserInfoCompleteReq& request) {
    using enum LanguageType;
    if (request.contentsLanguageType == Korean && request.UILanguageType != Korean)
        return English;
    if (AppConfig::isKoreanEdition() && request.contentsLanguageType == English && request.UILanguageType == Japanese)
        return Japanese;
    return *request.contentsLanguageType;
}

/// Names a learner who has no name yet. Later names are changed with ChangeNicknameReq, which takes a rename item.
UserInfoCompleteAck completeProfile(Call& call, const UserInfoCompleteReq& request) {
    Learner& me = call.me();
    const bool isNaming = me.flags.has(UserInfoExFlag::NeedGenderNickname) && !request.nickname->isEmpty();
    if (isNaming && rename(call, request.nickname) != ChangeNickname::Success)
        return {.success = false};
    if (request.yearOfBirth != 0)
        me.yearOfBirth = request.yearOfBirth;
    if (!request.countryCode->isEmpty())
        me.countryCode = shownCountryCode(request.countryCode);
    // The proposal settles the first meanings, which are read by the edition and the country; after the tutorial the
    // learner chooses them in the settings, and a profile sent again, as with an agreement to new terms, keeps that.
    if (request.contentsLanguageType.isSet() && !me.flags.has(UserInfoExFlag::TutorialFinished))
        me.contentsLanguage = readableContentsLanguage(request);
    if (request.UILanguageType.isSet())
        me.uiLanguage = *request.UILanguageType;
    me.flags.set(UserInfoExFlag::ThirdPartyOffer, request.thirdPartyOffer);
    return {.success = true};
}

void changeYearOfBirth(Call& call, const User::UpdateDataPrivacyInfoNtf& notice) {
    call.me().yearOfBirth = notice.ageGroup;
}

void changeCountryCode(Call& call, const User::ChangeCountryCodeNtf& notice) {
    call.me().countryCode = shownCountryCode(notice.countryCode);
}

/// A resolution comes the same way, but no answer ever carries one back.
void changeMention(Call& call, const User::ChangeMentionNtf& notice) {
    Texts::limit(notice.mention, LongestMention);
    Texts::requireShowable(notice.mention);
    if (!notice.primise)
        call.me().mention = notice.mention;
}

} // namespace

void serveAccount(Router& router) {
    router.on(&accountData);
    router.on(&contentsInfo, Router::Grants); // the day's first pays the attendance
    router.on(&itemList);
    router.on(&changeNickname, Router::Grants);
    router.on(&isNicknameTaken, Router::Anyone);
    router.on(&isRecommender, Router::Anyone);
    router.on(&completeProfile, Router::Changes);
    router.on(&changeYearOfBirth, Router::Changes);
    router.on(&changeCountryCode, Router::Changes);
    router.on(&changeMention, Router::Changes);
}

} // namespace Server
