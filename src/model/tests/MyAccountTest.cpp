#include "model/MyAccount.h"

#include "core/WallClock.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/AccountPreferenceScope.h"
#include "model/BetaCourses.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/OpenUnitTry.h"
#include "model/UserCardProcessor.h"
#include "model/iOSKeyChain.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/ContentsTable.h"

namespace {

using namespace MyAccount;
using enum CardAttributeFlag;

constexpr auto Course = ContentsType::EverydayLife;
constexpr auto OtherCourse = ContentsType::TravelWords;

class Account : public EngineTest {
protected:
    Account() {
        m_plugs.add<AccountPreferenceScope>();
        TableManager::readBuiltInTables();
        signIn(1);
        SetCurrentContentsType(Course);
    }

    static void signIn(char learner) {
        SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
            ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, learner)}}));
    }

    static bool addCard(ContentsType course, int index) {
        return UserCardProcessor::InsertCard(std::make_shared<UserCardItem>(
            UserCardItem{.baseCardInfo = BasicCardInfo{.cardIndex = index, .contentsType = course}}));
    }

    static void passEveryCard(CardAttributeFlag stage) {
        for (int index = 1; index <= ContentsTable::GetTotalCardCount(Course); ++index) {
            addCard(Course, index);
            UserCardProcessor::SetCardAttributeFlag(Course, index, stage, true);
        }
    }

private:
    Plugs m_plugs;
};

// The open try is the signed-in learner's, kept across runs of the game, and its clock never gives back time: not
// when the device's clock is put back, nor past the whole paper.
TEST_F(Account, KeepsTheLearnersOpenTryWhoseClockOnlyRunsDown) {
    const QDateTime start({2027, 1, 2}, {8, 0}, QTimeZone::utc());
    WallClock::set(start);
    OpenUnitTry open{.kind = OpenUnitTry::Kind::Exam, .course = int(Course), .unit = 3, .tries = 1, .seconds = 120};
    EXPECT_EQ(open.secondsLeft(), 120) << "not started";
    open.deadline = WallClock::utcNow().addSecs(100);
    open.cards = {25, 30, 27};
    open.questions = {QJsonObject{{"choice", 2}}};
    open.leftWhenKept = 90;
    open.save();
    restartEngine();
    WallClock::set(start);
    signIn(1);
    const std::optional<OpenUnitTry> kept = OpenUnitTry::load(OpenUnitTry::Slot::Quiz, int(Course));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->unit, 3);
    EXPECT_EQ(kept->tries, 1);
    EXPECT_EQ(kept->cards, open.cards);
    EXPECT_EQ(kept->questions, open.questions);
    EXPECT_EQ(kept->deadline, open.deadline);
    EXPECT_EQ(kept->handedInWith, -1);

    EXPECT_EQ(kept->secondsLeft(), 90) << "no more than its own clock had left";
    WallClock::advance(40);
    std::optional<OpenUnitTry> resumed = kept;
    EXPECT_EQ(resumed->goOn(), 60);
    WallClock::advance(-3600);
    EXPECT_EQ(resumed->secondsLeft(), 60) << "a clock put back gives nothing";
    WallClock::advance(-3600);
    EXPECT_EQ(resumed->goOn(), 60) << "nor when it goes on again";
    WallClock::advance(2 * 3600 + 60);
    EXPECT_EQ(resumed->secondsLeft(), 0);

    signIn(2);
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz, int(Course))) << "another learner's";
    signIn(1);
    OpenUnitTry::clear(OpenUnitTry::Slot::Quiz, int(Course));
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz, int(Course)));
}

// Each course keeps its own try: one paid for in another course meanwhile neither takes its place nor is let go with
// it. A try that an earlier version kept for the account alone still counts for its own course, until it is let go or
// that course's try is written anew, which leaves no stale copy for the earlier version to read.
TEST_F(Account, KeepsEachCoursesTryApart) {
    using enum OpenUnitTry::Slot;
    ASSERT_TRUE(ContentsTable::addFromJson(QString(R"([{"contentsType": %1, "contentsTypeString": "Here"},
                                                      {"contentsType": %2, "contentsTypeString": "There"}])")
                                               .arg(int(Course))
                                               .arg(int(OtherCourse))
                                               .toUtf8()));
    const OpenUnitTry here{
        .kind = OpenUnitTry::Kind::Exam, .course = int(Course), .unit = 1, .tries = 1, .seconds = 90};
    const OpenUnitTry there{
        .kind = OpenUnitTry::Kind::Exam, .course = int(OtherCourse), .unit = 2, .tries = 0, .seconds = 60};
    here.save();
    there.save();
    ASSERT_TRUE(OpenUnitTry::load(Quiz, int(Course)));
    EXPECT_EQ(OpenUnitTry::load(Quiz, int(Course))->unit, 1);
    ASSERT_TRUE(OpenUnitTry::load(Quiz, int(OtherCourse)));
    EXPECT_EQ(OpenUnitTry::load(Quiz, int(OtherCourse))->unit, 2);
    OpenUnitTry::clear(Quiz, int(OtherCourse));
    EXPECT_FALSE(OpenUnitTry::load(Quiz, int(OtherCourse)));
    EXPECT_TRUE(OpenUnitTry::load(Quiz, int(Course)));
    OpenUnitTry::clear(Quiz, int(Course));

    UtilPlayerPrefs::SetStringWithAccount(
        UtilPlayerPrefs::Type::OpenUnitTry,
        QString(R"({"kind":0,"course":%1,"unit":3,"tries":1,"seconds":60})").arg(int(Course)), true);
    EXPECT_FALSE(OpenUnitTry::load(Quiz, int(OtherCourse)));
    ASSERT_TRUE(OpenUnitTry::load(Quiz, int(Course)));
    EXPECT_EQ(OpenUnitTry::load(Quiz, int(Course))->unit, 3);
    there.save();
    EXPECT_EQ(OpenUnitTry::load(Quiz, int(Course))->unit, 3) << "another course's try leaves it be";
    OpenUnitTry::clear(Quiz, int(Course));
    EXPECT_FALSE(OpenUnitTry::load(Quiz, int(Course)));
    EXPECT_TRUE(OpenUnitTry::load(Quiz, int(OtherCourse)));

    UtilPlayerPrefs::SetStringWithAccount(
        UtilPlayerPrefs::Type::OpenUnitTry,
        QString(R"({"kind":0,"course":%1,"unit":3,"tries":1,"seconds":60})").arg(int(Course)), true);
    here.save();
    EXPECT_EQ(OpenUnitTry::load(Quiz, int(Course))->unit, 1);
    EXPECT_EQ(UtilPlayerPrefs::GetStringWithAccount(UtilPlayerPrefs::Type::OpenUnitTry), "");
}

// A unit game played while a classroom quiz's try is kept keeps its own: neither wipes the other, which would be paid
// for again.
TEST_F(Account, KeepsAQuizsTryAndAGamesApart) {
    using enum OpenUnitTry::Slot;
    const OpenUnitTry paper{
        .kind = OpenUnitTry::Kind::Exam, .course = int(Course), .unit = 2, .tries = 1, .seconds = 90};
    paper.save();
    OpenUnitTry game{.kind = OpenUnitTry::Kind::WordJump, .course = int(Course), .unit = 1, .score = 40};
    game.save();
    const int course = int(Course);
    ASSERT_TRUE(OpenUnitTry::load(Quiz, course));
    EXPECT_EQ(OpenUnitTry::load(Quiz, course)->unit, 2);
    ASSERT_TRUE(OpenUnitTry::load(Game, course));
    EXPECT_EQ(OpenUnitTry::load(Game, course)->score, 40);
    OpenUnitTry::clear(Game, course);
    EXPECT_FALSE(OpenUnitTry::load(Game, course));
    ASSERT_TRUE(OpenUnitTry::load(Quiz, course)) << "the game's end lets the paper be";
    EXPECT_EQ(OpenUnitTry::load(Quiz, course)->kind, OpenUnitTry::Kind::Exam);
}

// A try just paid for, the unit game's or the classroom quiz's, counts the unit's tries that the server's answer to the
// payment gave, and none when there was no count; its clock has not started and it has not been handed in.
TEST_F(Account, ATryJustPaidForCountsTheTriesThatTheServersAnswerGave) {
    using ThPacket::Quiz::QuizInfoAck;
    const QuizInfoAck counted{.tryCount = 3, .quizLimitTime = 600};
    const QuizInfoAck uncounted{.quizLimitTime = 600};
    const struct {
        const QuizInfoAck* paid;
        int tries;
    } cases[] = {{&counted, 3}, {&uncounted, 0}, {nullptr, 0}};
    for (const auto& [paid, tries] : cases) {
        for (const auto kind : {OpenUnitTry::Kind::Exam, OpenUnitTry::Kind::WordJump}) {
            const OpenUnitTry open = OpenUnitTry::paidFor(kind, int(OtherCourse), 4, paid);
            EXPECT_EQ(open.kind, kind);
            EXPECT_EQ(open.course, int(OtherCourse));
            EXPECT_EQ(open.unit, 4);
            EXPECT_EQ(open.tries, tries);
            EXPECT_FALSE(open.hasStarted());
            EXPECT_EQ(open.handedInWith, -1);
        }
    }
}

// What the device kept may have been spoilt on disk: a try whose numbers are out of range, or not numbers, reads as
// none, so that nothing the server would refuse is handed in at each launch.
TEST_F(Account, ACorruptOpenTryReadsAsNone) {
    const auto read = [](const QString& json) {
        UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::OpenUnitGame, json, true);
        return OpenUnitTry::load(OpenUnitTry::Slot::Game, 1).has_value();
    };
    EXPECT_TRUE(read(R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":100000})"));
    const QString spoilt[] = {
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":100001})",
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":-5})",
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":"40"})",
        R"({"kind":2,"course":1,"unit":1,"tries":-1,"seconds":60,"score":40})",
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":-60,"score":40})",
        R"({"kind":2,"course":1,"unit":1.5,"tries":0,"seconds":60,"score":40})",
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":40,"cards":[3,"x"]})",
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":40,"handedIn":61})",
        R"({"kind":2,"course":1,"unit":1,"tries":0,"seconds":60,"score":40,"deadline":"soon"})",
        R"({"kind":2,"unit":1,"tries":0,"seconds":60,"score":40})",
        R"([2,1,1])",
    };
    for (const QString& json : spoilt)
        EXPECT_FALSE(read(json)) << json.toStdString();
}

TEST_F(Account, AnnouncesOnlyWhatChanged) {
    QStringList heard;
    const QObject screen;
    const auto& events = AccountEvents::Instance();
    QObject::connect(&events, &AccountEvents::currenciesChanged, &screen, [&] { heard << "currencies"; });
    QObject::connect(&events, &AccountEvents::levelChanged, &screen, [&] { heard << "level"; });
    SetRuby(5);
    SetRuby(5);
    SetExp(1);
    SetExp(100000);
    EXPECT_EQ(heard, QStringList({"currencies", "level"}));
}

TEST_F(Account, IsEmptyAndHarmlessOnceSignedOut) {
    addCard(Course, 1);
    SetAccountData(nullptr);
    SetRuby(5);
    EXPECT_EQ(Ruby(), 0);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(AvatarIndex(), -1);
    EXPECT_FALSE(ItemUtil::AddItem(1, 1));
    EXPECT_FALSE(UserCardProcessor::IsExistCard(Course, 1));
}

TEST_F(Account, UsingUpAnItemFreesItsBattleSlot) {
    constexpr int Blind = 10500001;
    ItemUtil::UpdateItem(std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = Blind, .itemCount = 0}));
    EXPECT_FALSE(ItemUtil::IsExistItem(Blind));
    ASSERT_TRUE(ItemUtil::AddItem(Blind, 2));
    ASSERT_TRUE(ItemUtil::UpdateEquipBattleItem(1, Blind));
    EXPECT_FALSE(ItemUtil::AddItem(Blind, -3));
    EXPECT_EQ(ItemUtil::GetEquipBattleItemIndexList(), QList({-1, Blind, -1}));
    EXPECT_TRUE(ItemUtil::AddItem(Blind, -2));
    EXPECT_FALSE(ItemUtil::IsExistItem(Blind));
    EXPECT_EQ(ItemUtil::GetEquipBattleItemIndexList(), QList({-1, -1, -1}));
}

// An item that lasts some days counts them down from the day that the server told them, by the service's midnight,
// and has run out on the day after its last: a stack told anew takes its place, and it is gone for the next learner.
TEST_F(Account, AnItemThatLastsSomeDaysCountsThemDownWhileTheGameStaysOpen) {
    constexpr int Petals = 10600001, Snowfall = 10600002;
    const auto lasting = [](int item, int days) {
        return std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = item, .itemCount = 1, .remainDays = days});
    };
    // Ten to midnight in UTC+9, where the service's days turn.
    WallClock::set(QDateTime({2027, 1, 2}, {14, 50}, QTimeZone::utc()));
    ItemUtil::UpdateItem(lasting(Petals, 1));
    ItemUtil::UpdateItem(lasting(Snowfall, 3));
    ASSERT_TRUE(ItemUtil::IsExistItem(Petals));
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Snowfall), 3);

    WallClock::advance(20 * 60);
    EXPECT_FALSE(ItemUtil::IsExistItem(Petals));
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Petals), -1);
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Snowfall), 2);

    ItemUtil::UpdateItem(lasting(Petals, 30));
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Petals), 30);
    EXPECT_EQ(
        std::ranges::count_if(*AccountData()->userItemList, [](const auto& item) { return item->itemIndex == Petals; }),
        1);

    // The same learner's account read again keeps counting down what the server told before.
    auto reread = std::make_shared<ThPacket::Login::AccountDataAck>(*AccountData());
    SetAccountData(reread);
    WallClock::advance(24 * 3600);
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Petals), 29);
    // So does their account once they have signed out, even if a notice about some item came meanwhile, and in again.
    SetAccountData(nullptr);
    ItemUtil::UpdateItem(std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = Snowfall, .itemCount = 0}));
    SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(*reread));
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Petals), 29) << "signed in again";
    ItemUtil::UpdateItem(lasting(Snowfall, 1));

    // The next learner's account data may take the place of the last one's; their own stack of an item that the last
    // learner also held is counted as their server told it.
    SetAccountData(nullptr);
    *reread = {.memberItem = MemberItem{.userGUID = QByteArray(12, 2)}, .userItemList = QList({lasting(Snowfall, 3)})};
    SetAccountData(reread);
    WallClock::advance(5 * 24 * 3600);
    EXPECT_TRUE(ItemUtil::IsExistItem(Snowfall)) << "the next learner's is theirs";
    EXPECT_EQ(ItemUtil::GetDayOfRemainTime(Snowfall), 3);
}

TEST_F(Account, ACostumeReplacesOnlyTheCostume) {
    SetEquipItems({10701001, 10200001});
    SetAvatarIndex(10701002);
    EXPECT_EQ(EquipItems(), QList({10200001, 10701002}));
    SetAvatarIndex(-1);
    EXPECT_EQ(EquipItems(), QList({10200001}));
}

TEST_F(Account, CardsAreKeptOnceAndStarsNeverFall) {
    EXPECT_TRUE(addCard(OtherCourse, 1));
    EXPECT_TRUE(addCard(Course, 1));
    EXPECT_FALSE(addCard(Course, 1));
    EXPECT_EQ(UserCardProcessor::GetContentsTypeAll(), QList({OtherCourse, Course}));
    UserCardProcessor::UpdateCardStar(Course, 1, 3, StudyType::Basic);
    UserCardProcessor::UpdateCardStar(Course, 1, 2, StudyType::Basic);
    EXPECT_EQ(*UserCardItemList().last()->basicStars, 3);
    EXPECT_EQ(*UserCardItemList().first()->basicStars, 0);
}

TEST_F(Account, FinishingAStageOpensTheNextRoomOnce) {
    EXPECT_FALSE(CheckFirstOpen());
    passEveryCard(Study);
    EXPECT_EQ(CurrentContentsStudyProgressType(), Review1);
    EXPECT_FALSE(IsOpenListeningStudy(AnswerLevel::Level2));
    EXPECT_TRUE(CheckFirstOpen(Review1, true));
    EXPECT_FALSE(CheckFirstOpen());
    DeleteAllFirstOpen();
    EXPECT_TRUE(CheckFirstOpen());
    passEveryCard(Review1);
    EXPECT_TRUE(IsOpenListeningStudy(AnswerLevel::Level2));

    EXPECT_TRUE(CheckFirstOpen(Review1, true));
    signIn(2);
    passEveryCard(Study);
    EXPECT_TRUE(CheckFirstOpen(Review1, false)) << "for another learner on the same device";
}

TEST_F(Account, AnAttendanceBonusSurvivesACourseChange) {
    using Info = ThPacket::Login::ContentsInfoAck;
    SetContentsInfo(std::make_shared<Info>(Info{.contentsNoticeFlag = 0b10, .attendanceCount = 4}));
    SetContentsInfo(std::make_shared<Info>());
    EXPECT_TRUE(PendingAttendance::Instance().s_EnableAttendance);
    EXPECT_EQ(PendingAttendance::Instance().s_AttendanceCount, 4);
}

// The server sets the new week's bit in the week's first course info only: the info that replaces it keeps the bit,
// and what has been told of it, until the week's card has opened.
TEST_F(Account, TheNewWeeksBitOutlivesTheCourseInfoThatBroughtIt) {
    using Info = ThPacket::Login::ContentsInfoAck;
    constexpr qint32 NewWeek = 1 << int(ContentsNoticeFlag::NewWeeklyStart);
    const auto info = [](qint32 flags) { return std::make_shared<Info>(Info{.contentsNoticeFlag = flags}); };
    SetContentsInfo(info(NewWeek));
    EXPECT_FALSE(IsNewWeekTold());
    SetNewWeekTold();
    SetContentsInfo(info(0));
    EXPECT_TRUE(HasFlag(ContentsNoticeFlag::NewWeeklyStart)) << "lost with the info";
    EXPECT_TRUE(IsNewWeekTold()) << "to be told again";

    SetContentsInfo(info(NewWeek));
    EXPECT_FALSE(IsNewWeekTold()) << "a bit that the server sends again is another week";

    SetNewWeekTold();
    SetContentsNoticeFlag(ContentsNoticeFlag::NewWeeklyStart, false);
    SetContentsInfo(info(0));
    EXPECT_FALSE(HasFlag(ContentsNoticeFlag::NewWeeklyStart)) << "the card has opened";

    SetContentsInfo(info(NewWeek));
    SetNewWeekTold();
    signIn(2);
    EXPECT_FALSE(MyAccount::ContentsInfo());
    EXPECT_FALSE(IsNewWeekTold()) << "another learner's week";
    SetContentsInfo(info(0));
    EXPECT_FALSE(HasFlag(ContentsNoticeFlag::NewWeeklyStart)) << "another learner's week";
}

TEST_F(Account, AnAttendanceBonusIsNotPassedToAnotherAccount) {
    using Info = ThPacket::Login::ContentsInfoAck;
    SetContentsInfo(std::make_shared<Info>(Info{.contentsNoticeFlag = 0b10, .attendanceCount = 4}));
    const auto account = [](const char* guid) {
        auto member = std::make_shared<MemberItem>(MemberItem{.userGUID = QByteArray(guid)});
        return std::make_shared<ThPacket::Login::AccountDataAck>(ThPacket::Login::AccountDataAck{.memberItem = member});
    };
    SetAccountData(account("mia"));
    SetContentsInfo(std::make_shared<Info>(Info{.contentsNoticeFlag = 0b10, .attendanceCount = 2}));
    SetAccountData(account("mia"));
    EXPECT_EQ(PendingAttendance::Instance().s_AttendanceCount, 2) << "the same account keeps it";
    SetAccountData(account("leo"));
    EXPECT_FALSE(PendingAttendance::Instance().s_EnableAttendance);
    EXPECT_EQ(PendingAttendance::Instance().s_AttendanceCount, 0);
}

TEST_F(Account, TheCoursesRecordsAndTheBetaPagesTrialAreNotPassedToAnotherAccount) {
    BetaCourses::Instance().ContentsTypes = {Course, OtherCourse};
    BetaCourses::Instance().TrialCourse = Course;
    SetContentsInfo(std::make_shared<ThPacket::Login::ContentsInfoAck>());
    MyAccount::DialogRoomProgressInfo() = std::make_shared<DialogRoomProgressInfoPtr::element_type>();
    signIn(1);
    EXPECT_EQ(BetaCourses::Instance().ContentsTypes.size(), 2) << "the same account keeps it";
    EXPECT_TRUE(MyAccount::ContentsInfo());
    EXPECT_TRUE(MyAccount::DialogRoomProgressInfo());
    signIn(2);
    EXPECT_TRUE(BetaCourses::Instance().ContentsTypes.isEmpty());
    EXPECT_EQ(BetaCourses::Instance().TrialCourse, ContentsType::None);
    EXPECT_FALSE(MyAccount::ContentsInfo());
    EXPECT_FALSE(MyAccount::DialogRoomProgressInfo());
}

TEST_F(Account, WhatAnEarlierVersionKeptForThePhoneGoesToTheNextLearnerToSignInAlone) {
    using UtilPlayerPrefs::Type;
    constexpr int Off = 0;
    constexpr int On = 2;
    signIn(2);
    UtilPlayerPrefs::SetIntWithAccount(Type::OnLearningTimeReminder, {}, On);
    SetAccountData(nullptr);
    Preferences::SetInt("OnLearningTimeReminder", Off);
    Preferences::SetString("LearningTime", "PM 09:30");
    Preferences::SetInt("BT_Shadowing", 1);

    signIn(2);
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder), On) << "the learner's own comes first";
    EXPECT_EQ(UtilPlayerPrefs::GetStringWithAccount(Type::LearningTime), "PM 09:30");
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(Type::ShadowingSeen), 1);
    signIn(3);
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder, {}, -1), -1);
    EXPECT_EQ(UtilPlayerPrefs::GetStringWithAccount(Type::LearningTime), "");
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(Type::ShadowingSeen), 0);
    EXPECT_FALSE(Preferences::HasKey("BT_Shadowing"));
}

TEST_F(Account, TheDeviceIdOutlivesARun) {
    const QString id = iOSKeyChain::GetUUID();
    EXPECT_EQ(id.size(), 32);
    EXPECT_NE(id, iOSKeyChain::getMd5Hash(QString(32, '0')));
    restartEngine();
    EXPECT_EQ(iOSKeyChain::GetUUID(), id);
}

} // namespace
