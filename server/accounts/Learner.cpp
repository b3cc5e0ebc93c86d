/*
 * Stores accounts as rows of the learners table and derives from them what other code asks for:
 * calendar days, payments and public profiles. Loading and saving share one tuple of references to
 * the fields, which ties the struct to the table by position. A new account starts as a row with
 * little more than a guid, is filled in through the call, announced so that others can add to it,
 * and only then saved.
 */
#include "server/accounts/Learner.h"

#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "server/Call.h"
#include "server/accounts/Items.h"

namespace Server {
namespace {

constexpr int StartingRubies = 100;
constexpr int StartingGoldKeys = 50;
constexpr int StartingGoalSeconds = 10 * 60;
constexpr int StartingGoalCards = 10;
/// Stands in for a placement test. Courses are suggested around this level, the middle of the samples' range; a
/// learner without any level would never be offered another course after a lesson.
constexpr int StartingAbility = 3;
constexpr int FirstGuestNumber = 1000;

/// The fields in the order of the table's columns.
auto columnsOf(auto& it) {
    // Load matches these to `SELECT *` by position and save to the numbered parameters of its
    // UPDATE, so a new field needs the same place in all three. As the tuple holds references,
    // load can write through it into the learner.
    return std::tie(it.id, it.guid, it.nickname, it.countryCode, it.mention, it.yearOfBirth, it.photoVersion,
                    it.avatarVfxIndex, it.rubies, it.goldKeys, it.exp, it.tierIndex, it.vipPoints, it.comboCount,
                    it.flags.word, it.options.word, it.course, it.country, it.contentsLanguage, it.uiLanguage,
                    it.utcOffsetHours, it.abilityTestLevel, it.dailyGoalSeconds, it.dailyGoalCards, it.lastSignIn);
}

QString freeNickname(Database& db, LearnerId id) {
    // Ids differ, so the first try is normally free: learner 7 gets Guest1007. If someone has
    // chosen that name, Guest1008 is tried next, and learner 8 in turn moves on to a later number.
    for (qint64 number = FirstGuestNumber + id;; ++number) {
        const QString nickname = "Guest" + QString::number(number);
        if (!Learners::findByNickname(db, nickname))
            return nickname;
    }
}

void giveStartingValues(Learner& learner) {
    learner.abilityTestLevel = StartingAbility;
    learner.rubies = StartingRubies;
    learner.goldKeys = StartingGoldKeys;
    learner.dailyGoalSeconds = StartingGoalSeconds;
    learner.dailyGoalCards = StartingGoalCards;
    learner.flags.set(UserInfoExFlag::NeedGenderNickname);

    using enum UserOptionFlag;
    for (const UserOptionFlag option :
         {PushMessage, PushMessageSound, FriendNewsAtLogin, FriendRankChangePopup, StudyButtonHaptic, GuestBookOpen,
          AllowFriendNewCard, AllowFriendMoveIn, LearningInfoEnable})
        learner.options.set(option);

    learner.course = AppConfig::isKoreanEdition() ? ContentsType::EverydayKorean : ContentsType::EverydayLife;
    // Reads the country, so create has to set it before it calls giveStartingValues.
    learner.contentsLanguage = Learners::startingContentsLanguage(learner.country);
}

} // namespace

QDate Learner::today() const {
    return dayOf(WallClock::utcNow());
}

QDate Learner::dayOf(const QDateTime& time) const {
    return dayOf(time, utcOffsetHours);
}

QDate Learner::dayOf(const QDateTime& time, int utcOffsetHours) {
    // 20:00 UTC is 05:00 on the next day at an offset of 9, and 03:00 UTC is 22:00 on the day
    // before at -5. Converting to UTC first makes the result depend on the moment alone, not on
    // the zone that `time` is expressed in.
    return time.toUTC().addSecs(qint64{utcOffsetHours} * 3600).date();
}

QDate Learner::rewardDay() {
    return WallClock::toServiceTime(WallClock::utcNow()).date();
}

bool pay(int& balance, int price) {
    // A negative price would add to the balance, so it is refused like one that is too high. A
    // price of 0 passes, and one equal to the balance leaves 0.
    if (price < 0 || price > balance)
        return false;
    balance -= price;
    return true;
}

void payKeys(Learner& learner, int price) {
    if (!pay(learner.goldKeys, price))
        throw Refusal{Status::Forbidden};
}

LanguageType Learners::startingContentsLanguage(CountryType country) {
    // The cards are explained in Korean and in plain English in the English edition, and in English and Japanese in
    // the Korean one. Until the profile is sent, only the country tells which.
    if (AppConfig::isKoreanEdition())
        return country == CountryType::Japan ? LanguageType::Japanese : LanguageType::English;
    return country == CountryType::Korea ? LanguageType::Korean : LanguageType::English;
}

Learner& Learners::create(Call& call, CountryType country) {
    call.db.run("INSERT INTO learners (guid) VALUES (?)", ObjectIdUtil::generate());
    // The id has to be read before anything else is inserted on this connection, as it is that of
    // the latest insert.
    Learner& learner = *call.learner(call.db.lastRowId());
    learner.nickname = freeNickname(call.db, learner.id);
    learner.country = country;
    giveStartingValues(learner);

    // Listeners get a reference to the same learner, with the starting values already in it. What
    // they change is in place before saveLearners runs.
    LearnerCreated created{learner};
    call.announce(created);
    call.saveLearners();
    return learner;
}

MemberItemPtr Learners::memberItem(Call& call, const Learner& learner) {
    MemberItem member{.userGUID = learner.guid,
                      .nickname = learner.nickname,
                      .photoVersion = learner.photoVersion,
                      .avatarVFXIndex = learner.avatarVfxIndex,
                      .exp = learner.exp,
                      .countryCode = learner.countryCode,
                      .tierIndex = quint8(learner.tierIndex),
                      .equipItems = Items::equipped(call.db, learner.id)};
    // Announced before the move, which leaves the strings and lists of `member` unspecified.
    call.announce(member);
    return std::make_shared<MemberItem>(std::move(member));
}

QList<MemberItemPtr> Learners::membersOf(Call& call, const QList<LearnerId>& ids) {
    QList<MemberItemPtr> members;
    // An id without a learner is skipped, so the result can be shorter than `ids` and its
    // positions need not match. An id given twice appears twice.
    for (const LearnerId id : ids) {
        if (const Learner* learner = call.learner(id))
            members.append(memberItem(call, *learner));
    }
    return members;
}

std::optional<LearnerId> Learners::findByNickname(Database& db, const QString& nickname) {
    // The column's NOCASE collation applies to this comparison, so "guest1007" finds "Guest1007".
    // It folds only the letters A to Z. The UNIQUE constraint compares the same way, so at most
    // one row matches.
    return db.value<LearnerId>("SELECT id FROM learners WHERE nickname = ?", nickname);
}

void Learners::createTables(Database& db) {
    // The INSERT in create names only the guid, so the columns after it have to allow null; UNIQUE
    // lets several rows have a null nickname. AUTOINCREMENT keeps the id of a deleted learner from
    // being given to a new one. A column added later by ALTER TABLE lands at the end, and so must
    // its field in columnsOf.
    db.migrate("Learner", {R"(
        CREATE TABLE learners (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            guid BLOB NOT NULL UNIQUE,
            nickname TEXT UNIQUE COLLATE NOCASE,
            country_code TEXT, mention TEXT, year_of_birth INTEGER, photo_version INTEGER, avatar_vfx_index INTEGER,
            rubies INTEGER, gold_keys INTEGER, exp INTEGER, tier_index INTEGER, vip_points INTEGER, combo_count INTEGER,
            flags INTEGER, options INTEGER, course INTEGER, country INTEGER,
            contents_language INTEGER, ui_language INTEGER, utc_offset_hours INTEGER, ability_test_level INTEGER,
            daily_goal_seconds INTEGER, daily_goal_cards INTEGER, last_sign_in INTEGER
        ))"});
}

std::optional<Learner> Learners::load(Database& db, LearnerId id) {
    // The column types are deduced from the fields, so each value is read as the type of the
    // member that takes it.
    const auto read = [&]<class... Columns>(Columns&... fields) {
        const auto row = db.row<Columns...>("SELECT * FROM learners WHERE id = ?", id);
        if (row)
            std::tie(fields...) = *row;
        return row.has_value();
    };
    Learner learner;
    return std::apply(read, columnsOf(learner)) ? std::optional(learner) : std::nullopt;
}

void Learners::save(Database& db, const Learner& learner) {
    const auto write = [&](const auto&... fields) {
        // The id is the tuple's first element and so ?1, though it is used last. Writing ?2 for
        // the guid makes the plain marks count on from there: the nickname is ?3 and last_sign_in
        // ?25. A learner without a row is not inserted; the update then changes nothing.
        db.run(R"(
            UPDATE learners SET
                guid = ?2, nickname = ?, country_code = ?, mention = ?, year_of_birth = ?, photo_version = ?,
                avatar_vfx_index = ?, rubies = ?, gold_keys = ?, exp = ?, tier_index = ?, vip_points = ?,
                combo_count = ?, flags = ?, options = ?, course = ?, country = ?, contents_language = ?,
                ui_language = ?, utc_offset_hours = ?, ability_test_level = ?, daily_goal_seconds = ?,
                daily_goal_cards = ?, last_sign_in = ?
            WHERE id = ?1)",
               fields...);
    };
    std::apply(write, columnsOf(learner));
}

} // namespace Server
