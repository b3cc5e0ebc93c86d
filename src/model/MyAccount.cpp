/*
 * Keeps the signed-in learner's account, course info and the data that screens leave for each
 * other in one State. Getters go through account() and member(), which fall back on an empty
 * record when none is held. The setters for profile, currencies, equipment and flags go through
 * write(), which stores a value only if it differs and then announces it. SetAccountData replaces
 * the account, drops what belonged to another learner and regroups the cards. SetStudyDayOffset
 * has to follow it, since TurnStudyDay does nothing until the study day is known.
 */
#include "model/MyAccount.h"

#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/BetaCourses.h"
#include "model/HomeState.h"
#include "model/UserExtensions.h"
#include "protocol/Login.h"
#include "tables/LevelUpTable.h"
#include "tables/progress/QuestTable.h"
#include "tables/shop/CosmeticTables.h"

namespace MyAccount {
namespace {

using ThPacket::Login::AccountDataAck;
using Signal = void (AccountEvents::*)();

constexpr QStringView GMList[] = {u"000000000000000000000001", u"000000000000000000000002"};

// The one instance behind the functions here. Getters that return a non-const reference hand out
// its fields directly, so a change made through them announces nothing.
struct State : NonMonoSingletonBase<State> {
    std::shared_ptr<ThPacket::Login::AccountDataAck> accountData;
    std::shared_ptr<ThPacket::Login::ContentsInfoAck> contentsInfo;
    /// Whether the new week that the course info's bit stands for has been told; goes with the bit, not the info.
    bool isNewWeekTold = false;
    ContentsType currentContentsType = ContentsType::None;
    QMap<ContentsType, CardList> cardsByCourse;
    CardInfoList studyCards;
    CardInfoList filteredStudyCards;
    CardInfoList newCards;
    QMap<ContentsType, QList<::ContentsVideoInfo>> videos;
    DialogRoomProgressInfoPtr dialogRoomProgress;
    FunctionType lastMainFeature = FunctionType::Max;
    int studyDayOffsetHours = 0;
    /// Of today's study time; none while the account data came from no sign-in.
    QDate studyDay;
    int totalFriendRoomCount = -1;
    bool enableRubyShop = false;
};

State& state() {
    return State::Instance();
}

// Qt's emit expands to nothing, which leaves a plain call through a member pointer. Directly
// connected slots run before it returns, so callers store the new value first.
void announce(Signal signal) {
    emit(AccountEvents::Instance().*signal)();
}

template <class Record>
const Record& orEmpty(const std::shared_ptr<Record>& record) {
    // One empty record per type, shared by its callers and const. With a record held, the
    // reference returned points into it and is good only while that record lives; for the account,
    // SetAccountData may end that.
    static const Record empty;
    return record ? *record : empty;
}

const AccountDataAck& account() {
    return orEmpty(AccountData());
}

const MemberItem& member() {
    return orEmpty(Member());
}

/// Writes a field of a record, if that is held, and announces a change.
template <class Record, class Slot, class Value>
void write(const std::shared_ptr<Record>& record, Slot Record::* field, const Value& value, Signal signal) {
    // The field wraps its value, which the outer * reads. An equal value ends here, so storing the
    // same nickname again announces nothing.
    if (!record || *(*record.*field) == value)
        return;
    (*record).*field = value;
    announce(signal);
}

void replaceEquipped(int worn, int itemIndex) {
    // Edits a copy, so that write() can still compare with the old list. With items 10 and 20,
    // worn 10 and itemIndex 30 the result is 20, 30; itemIndex -1 leaves just 20. A worn index
    // that is not in the list removes nothing.
    QList<int> items = EquipItems();
    items.removeOne(worn);
    if (itemIndex >= 0)
        items.append(itemIndex);
    SetEquipItems(items);
}

template <class Flag>
qint32 withBit(qint32 word, Flag flag, bool value) {
    return UtilApp::SetBitArray(word, static_cast<int>(flag), value);
}

QDate serversStudyDay() {
    return MyAccount::ServersDayOf(WallClock::utcNow());
}

int avatarEffectIndex(const QString& vfxName) {
    // A name that the table lacks gives 0, so the setter stores 0 for it and the query asks about
    // 0.
    const auto effect = AvatarVFXTable::GetAvatarVFX(vfxName);
    return effect ? effect->index : 0;
}

} // namespace

std::shared_ptr<ThPacket::Login::AccountDataAck> AccountData() {
    return state().accountData;
}

void SetAccountData(std::shared_ptr<ThPacket::Login::AccountDataAck> accountData) {
    // An attendance waiting to be shown, the cards marked new in the collection, the beta page's course trial, the
    // course's records and the conversations' progress are the account's: another account does not inherit them. The
    // same learner's account read again, after a sign-in is linked say, is no other account, and what is kept of it
    // stays.
    const QByteArray before = UserGUID();
    // Like the identifier above, this is read before the move, since both ask the state that the
    // move overwrites.
    const bool wasHeld = state().accountData != nullptr;
    state().accountData = std::move(accountData);
    // Without a valid day TurnStudyDay leaves the new account's study time and reward flag alone
    // until SetStudyDayOffset names their day.
    state().studyDay = {};
    const bool isOtherLearner = UserGUID() != before;
    // Also true when an account with an empty identifier comes or goes, which the identifiers
    // alone cannot tell from no account.
    const bool isAnother = isOtherLearner || wasHeld != (state().accountData != nullptr);
    if (isOtherLearner) {
        PendingAttendance& pending = PendingAttendance::Instance();
        pending.s_EnableAttendance = false;
        pending.s_AttendanceCount = 0;
        state().newCards.clear();
        state().contentsInfo = nullptr;
        state().isNewWeekTold = false;
        state().dialogRoomProgress = nullptr;
        BetaCourses::Instance().ContentsTypes.clear();
        BetaCourses::Instance().TrialCourse = {};
        // What an earlier version kept for the whole phone is taken over by the first learner to sign in after it.
        UtilPlayerPrefs::TakeOverPhoneWideSettings();
    }
    state().studyCards.clear();
    state().cardsByCourse.clear();
    for (const auto& card : UserCardItemList()) {
        // A card without base info names no course to file it under, so it is left out of the map
        // but stays in UserCardItemList().
        if (card && card->baseCardInfo.ptr())
            state().cardsByCourse[card->baseCardInfo->contentsType].append(card);
    }
    // The signals come last, when the account and the cards grouped from it agree, so that a slot
    // may read either. accountChanged goes ahead of the signals for single parts.
    if (isAnother)
        announce(&AccountEvents::accountChanged);
    for (const Signal signal :
         {&AccountEvents::currenciesChanged, &AccountEvents::expChanged, &AccountEvents::levelChanged,
          &AccountEvents::profileChanged, &AccountEvents::equipmentChanged, &AccountEvents::itemsChanged,
          &AccountEvents::flagsChanged, &AccountEvents::dailyLearningTimeChanged, &AccountEvents::cardsChanged})
        announce(signal);
}

MemberItemPtr Member() {
    return account().memberItem.ptr();
}

std::shared_ptr<ThPacket::Login::ContentsInfoAck> ContentsInfo() {
    return state().contentsInfo;
}

void SetContentsInfo(std::shared_ptr<ThPacket::Login::ContentsInfoAck> contentsInfo) {
    BuildingInfo::Instance().LastEnterRoomType = RoomType::None;
    // The server sets the new week's bit in the week's first course info only. Until the week's card has opened, the
    // info that replaces that one, as for another course, keeps the bit; a bit that the server sends again is another
    // week, to be told anew.
    constexpr auto NewWeek = ContentsNoticeFlag::NewWeeklyStart;
    // HasFlag in this block reads the info still held, so the block has to come before the move. A
    // null info skips it, and the bit goes with the old info.
    if (contentsInfo) {
        if (UtilApp::GetBitArray(contentsInfo->contentsNoticeFlag, static_cast<int>(NewWeek)))
            state().isNewWeekTold = false;
        else if (HasFlag(NewWeek))
            contentsInfo->contentsNoticeFlag = withBit(*contentsInfo->contentsNoticeFlag, NewWeek, true);
    }
    state().contentsInfo = std::move(contentsInfo);
    auto& attendance = PendingAttendance::Instance();
    // An attendance already waiting keeps its count, and a further course info does not overwrite
    // it. HasFlag now reads the info just stored.
    if (!attendance.s_EnableAttendance && HasFlag(ContentsNoticeFlag::AttendanceBonus)) {
        attendance.s_EnableAttendance = true;
        attendance.s_AttendanceCount = ContentsInfo()->attendanceCount;
    }
    announce(&AccountEvents::contentsInfoChanged);
}

void ChangeEnabledRoomCount(int by) {
    if (const auto contents = ContentsInfo()) {
        // A count of 1 moved by -3 gives 0. The signal goes out even if the count stays at 0,
        // since this does not pass through write().
        contents->enableRoomCount = qint16(std::max(0, *contents->enableRoomCount + by));
        announce(&AccountEvents::contentsInfoChanged);
    }
}

ContentsType CurrentContentsType() {
    return state().currentContentsType;
}

void SetCurrentContentsType(ContentsType contentsType) {
    if (std::exchange(state().currentContentsType, contentsType) != contentsType)
        announce(&AccountEvents::currentContentsTypeChanged);
}

QByteArray UserGUID() {
    return member().userGUID;
}

bool HasBlocked(const QByteArray& userGUID) {
    return account().blockMemberGUIDList->contains(userGUID);
}

// No AccountEvents signal tells of this change. Blocking twice keeps one entry, and unblocking
// removes every entry of that learner.
void SetBlocked(const QByteArray& userGUID, bool blocked) {
    const auto data = AccountData();
    if (!data)
        return;
    if (!blocked)
        data->blockMemberGUIDList.edit().removeAll(userGUID);
    else if (!data->blockMemberGUIDList->contains(userGUID))
        data->blockMemberGUIDList.edit().append(userGUID);
}

QString NickName() {
    return member().nickname;
}

void SetNickName(const QString& nickName) {
    write(Member(), &MemberItem::nickname, nickName, &AccountEvents::profileChanged);
}

QString Email() {
    return account().email;
}

void SetEmail(const QString& email) {
    write(AccountData(), &AccountDataAck::email, email, &AccountEvents::profileChanged);
}

QString CountryCode() {
    return member().countryCode;
}

void SetCountryCode(const QString& countryCode) {
    write(Member(), &MemberItem::countryCode, countryCode, &AccountEvents::profileChanged);
}

QString StudyGroupName() {
    return member().groupName;
}

void SetStudyGroupName(const QString& groupName) {
    write(Member(), &MemberItem::groupName, groupName, &AccountEvents::profileChanged);
}

int GoldKey() {
    return account().goldKey;
}

void SetGoldKey(int goldKey) {
    write(AccountData(), &AccountDataAck::goldKey, goldKey, &AccountEvents::currenciesChanged);
}

int Ruby() {
    return account().coin;
}

void SetRuby(int ruby) {
    write(AccountData(), &AccountDataAck::coin, ruby, &AccountEvents::currenciesChanged);
}

int DailyLearningTime() {
    return account().dailyLearningTime;
}

void SetDailyLearningTime(int seconds) {
    write(AccountData(), &AccountDataAck::dailyLearningTime, seconds, &AccountEvents::dailyLearningTimeChanged);
}

void SetStudyDayOffset(int hoursAheadOfUtc) {
    state().studyDayOffsetHours = hoursAheadOfUtc;
    state().studyDay = serversStudyDay();
}

QDate ServersToday() {
    return serversStudyDay();
}

QDate ServersDayOf(const QDateTime& time) {
    // The shifted time still counts as UTC, so date() gives the learner's day: at 9 hours ahead,
    // 16:00 UTC on the 1st becomes 01:00 on the 2nd.
    return time.toUTC().addSecs(qint64{state().studyDayOffsetHours} * 3600).date();
}

void TurnStudyDay() {
    const QDate today = serversStudyDay();
    // Validity is tested first, so an unknown day stays unknown. Otherwise today is stored before
    // the setters below announce, and a slot that calls this again returns here.
    if (!state().studyDay.isValid() || std::exchange(state().studyDay, today) == today)
        return;
    SetUserInfoExFlag(UserInfoExFlag::CompletedDailyLearningReward, false);
    SetDailyLearningTime(0);
}

QList<int> EquipItems() {
    return member().equipItems;
}

void SetEquipItems(const QList<int>& equipItems) {
    write(Member(), &MemberItem::equipItems, equipItems, &AccountEvents::equipmentChanged);
}

int Exp() {
    return member().exp;
}

void SetExp(int exp) {
    // Level() is derived from the experience, so the old level has to be taken before the write.
    // levelChanged follows expChanged, and a gain within one level sends only expChanged.
    const int levelBefore = Level();
    write(Member(), &MemberItem::exp, exp, &AccountEvents::expChanged);
    if (Level() != levelBefore)
        announce(&AccountEvents::levelChanged);
}

int Level() {
    return AccountData() ? LevelUpTable::GetLevel(Exp()) : 1;
}

int DaysFromCreationTime() {
    using namespace std::chrono;
    const QDateTime created = ObjectIdUtil::GetCreationTime(UserGUID());
    if (!created.isValid())
        return 1;
    // A clock behind the creation time counts as age 0. Part days are cut off, not rounded: 47
    // hours give 1, and 23 give 0.
    const seconds age(std::max<qint64>(0, created.secsTo(WallClock::utcNow())));
    return static_cast<int>(duration_cast<days>(age).count());
}

// Depends on the app's edition alone, so the answer is the same for each learner and before
// sign-in.
bool IsADUser() {
    return AppConfig::isKoreanEdition();
}

int AvatarIndex() {
    return UserExtensions::EquipedCostumeIndex(member());
}

void SetAvatarIndex(int costumeIndex) {
    replaceEquipped(AvatarIndex(), costumeIndex);
}

int WallpaperIndex() {
    return UserExtensions::WallpaperIndex(member());
}

void SetWallpaperIndex(int wallpaperIndex) {
    replaceEquipped(WallpaperIndex(), wallpaperIndex);
}

int BackgroundEffectIndex() {
    return UserExtensions::BackgroundEffectIndex(member());
}

void SetBackgroundEffectIndex(int effectIndex) {
    replaceEquipped(BackgroundEffectIndex(), effectIndex);
}

void SetAvatarVFXIndex(const QString& vfxName) {
    write(Member(), &MemberItem::avatarVFXIndex, avatarEffectIndex(vfxName), &AccountEvents::equipmentChanged);
}

bool IsAvatarVFXIndex(const QString& vfxName) {
    return IsAvatarVFXIndex(avatarEffectIndex(vfxName));
}

bool IsAvatarVFXIndex(int vfxIndex) {
    return UtilApp::IsItem(member().avatarVFXIndex, vfxIndex);
}

bool HasFlag(UserInfoExFlag flag) {
    return UtilApp::GetBitArray(account().userInfoExFlag, static_cast<int>(flag));
}

bool HasFlag(UserOptionFlag flag) {
    return UtilApp::GetBitArray(account().userOptionFlag, static_cast<int>(flag));
}

bool HasFlag(ContentsNoticeFlag flag) {
    return UtilApp::GetBitArray(orEmpty(ContentsInfo()).contentsNoticeFlag, static_cast<int>(flag));
}

void SetUserInfoExFlag(qint32 word) {
    write(AccountData(), &AccountDataAck::userInfoExFlag, word, &AccountEvents::flagsChanged);
}

void SetUserInfoExFlag(UserInfoExFlag flag, bool value) {
    SetUserInfoExFlag(withBit(account().userInfoExFlag, flag, value));
}

void SetUserOptionFlag(UserOptionFlag flag, bool value) {
    const qint32 word = withBit(account().userOptionFlag, flag, value);
    write(AccountData(), &AccountDataAck::userOptionFlag, word, &AccountEvents::flagsChanged);
}

void SetContentsNoticeFlag(ContentsNoticeFlag flag, bool value) {
    // Compared before the bit is written: a real change of the bit means the week has yet to be
    // told, while setting it to what it already is keeps the mark.
    if (flag == ContentsNoticeFlag::NewWeeklyStart && value != HasFlag(flag))
        state().isNewWeekTold = false;
    const qint32 word = withBit(orEmpty(ContentsInfo()).contentsNoticeFlag, flag, value);
    write(ContentsInfo(), &ThPacket::Login::ContentsInfoAck::contentsNoticeFlag, word,
          &AccountEvents::contentsInfoChanged);
}

bool IsNewWeekTold() {
    return state().isNewWeekTold;
}

void SetNewWeekTold() {
    state().isNewWeekTold = true;
}

bool IsPaybackActivate() {
    return HasFlag(UserInfoExFlag::PaybackEventActivate);
}

bool IsPaybackJoined() {
    return HasFlag(UserInfoExFlag::PaybackEventJoined);
}

bool EnableHaptic() {
    return HasFlag(UserOptionFlag::StudyButtonHaptic);
}

bool IsFastMode() {
    return HasFlag(UserOptionFlag::StudyPastMode);
}

bool EnableTTS() {
    return HasFlag(UserOptionFlag::TTS);
}

// The reference points into the account, or into the shared empty record before sign-in, so it
// must not be kept across SetAccountData.
const CardList& UserCardItemList() {
    return *account().userCardItemList;
}

QMap<ContentsType, CardList>& UserCardItemDictionary() {
    return state().cardsByCourse;
}

CardInfoList& StudyCardItemList() {
    return state().studyCards;
}

CardInfoList& FilteredStudyCardItemList() {
    return state().filteredStudyCards;
}

CardInfoList& NewOtainedCardItemList() {
    return state().newCards;
}

QMap<ContentsType, QList<::ContentsVideoInfo>>& ContentsVideoInfo() {
    return state().videos;
}

DialogRoomProgressInfoPtr& DialogRoomProgressInfo() {
    return state().dialogRoomProgress;
}

FunctionType& LastMainFeature() {
    return state().lastMainFeature;
}

int& CurrentTotalFriendRoomCount() {
    return state().totalFriendRoomCount;
}

bool Util::IsMe(const QByteArray& userGUID) {
    // Before sign-in UserGUID() is empty, so without the first test an empty identifier would
    // count as the learner's own.
    return !userGUID.isEmpty() && userGUID == UserGUID();
}

bool Util::IsStillSignedIn(const QByteArray& learner) {
    // An empty identifier would match the empty UserGUID() of no account, so an account has to be
    // held as well.
    return AccountData() && UserGUID() == learner;
}

bool Util::IsGM(const QByteArray& userGUID) {
    // The temporary string behind the view lives until the end of the full expression, which
    // covers the count. The comparison is exact, letter case included.
    return std::ranges::count(GMList, QStringView(ObjectIdUtil::ToString(userGUID))) > 0;
}

bool Util::IsMyAvatar(int avatarIndex) {
    return avatarIndex == AvatarIndex();
}

bool Util::IsInProgressQuest(QuestCompleteType type) {
    // The type leads to a quest in the table, whose index is then sought in the account's list. A
    // type without a quest gives false.
    const auto quest = QuestTable::GetQuestByCompleteType(type);
    return quest && std::ranges::any_of(*account().questList,
                                        [&](const auto& held) { return held->questIndex == quest->index; });
}

QuestInfoPtr Util::QuestRecord(int questIndex) {
    const auto account = AccountData();
    if (!account)
        return nullptr;
    const auto held = std::ranges::find_if(*account->questList, [questIndex](const QuestInfoPtr& record) {
        return record && record->questIndex == questIndex;
    });
    return held == account->questList->end() ? nullptr : *held;
}

bool Util::EnableBuyRuby() {
    return state().enableRubyShop;
}

void Util::SetEnableBuyRuby(bool enableRubyShop) {
    state().enableRubyShop = enableRubyShop;
}

} // namespace MyAccount
