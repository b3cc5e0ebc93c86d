/*
 * Runs the client's operations against a test server and checks what was sent, what came back and
 * what the account holds afterwards. The fixture signs a guest in before each test; a test then
 * either lets the server answer by itself or sets a canned answer or a fault for one kind of
 * request. Since answers arrive only while the engine is stepped, tests wait with stepUntil for
 * something to happen and use step to give something unwanted the time to show itself. Helper
 * classes plugged in for a test stand in for parts of the game such as a lesson, the quest records
 * or the missions popup.
 */
#include "core/AppConfig.h"
#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "model/AccountPreferenceScope.h"
#include "model/MyAccount.h"
#include "net/NormalPacket.h"
#include "operations/Answering.h"
#include "operations/Board.h"
#include "operations/Building.h"
#include "operations/Contents.h"
#include "operations/GuideRequests.h"
#include "operations/Login.h"
#include "operations/Ports.h"
#include "operations/Quest.h"
#include "operations/Quiz.h"
#include "operations/Ranking.h"
#include "operations/Room.h"
#include "operations/StudyGroup.h"
#include "operations/StudyMember.h"
#include "operations/User.h"
#include "operations/UserCard.h"
#include "protocol/Answering.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "protocol/Ranking.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/progress/QuestTable.h"

namespace {

using namespace ThPacket;

/// A guest who has signed in to a real server.
class Operations : public EngineTest {
protected:
    // The order is needed: tables are read first, the server's address is set before the first
    // request, and the account data is asked for only once the sign-in is answered. A missing
    // answer throws out of answerOf, so a test body does not run without an account.
    Operations() {
        TableManager::readBuiltInTables();
        AppConfig::Instance().IPAdress = server.url();
        // Binds the arguments of a guest sign-in, leaving only the callback open, which is the
        // shape answerOf calls.
        const auto signIn = [](const Answer<Login::AuthenticationAck>& answer) {
            Packet::Login::AuthenticationRequest(LoginType::Guest, QString(), false, Login::AuthenticationType::None,
                                                 answer);
        };
        answerOf<Login::AuthenticationAck>(signIn);
        answerOf<Login::AccountDataAck>(&Packet::Login::AccountDataReq);
    }

    // Turns an operation with a callback into a plain call: the callback is passed last, after
    // args, and the engine is stepped until it has run. Ack must be named by the caller because it
    // cannot be deduced. The callback is built from a braced list, so the operation needs a
    // concrete parameter type there, not auto.
    template <class Ack, class Operation, class... Args>
    std::shared_ptr<Ack> answerOf(Operation operation, const Args&... args) {
        const QObject caller;
        std::shared_ptr<Ack> answer;
        operation(args..., {&caller, [&](std::shared_ptr<Ack> ack) { answer = std::move(ack); }});
        // A null answer counts as no answer, so a test using this helper can dereference the
        // result without checking it.
        if (!stepUntil([&] { return answer != nullptr; }, 2))
            throw std::runtime_error("no answer");
        return answer;
    }

    /// As a sign-in does, without a session on the server.
    static void holdAccountOf(const QByteArray& learner) {
        // The whole account is replaced, not just its GUID, so figures such as gold keys fall back
        // to their defaults. Tests rely on that to see whether a late answer wrote into the new
        // account.
        MyAccount::SetAccountData(std::make_shared<Login::AccountDataAck>(
            Login::AccountDataAck{.memberItem = MemberItem{.userGUID = learner}}));
    }

    // Twelve bytes, the length that a learner's GUID from the server has too.
    static inline const QByteArray AnotherLearner = QByteArray(12, 'b');
    // GoogleTest builds a new fixture for each test, so canned answers, faults and counted
    // requests do not carry over from one test to the next.
    TestServer server;
};

TEST_F(Operations, SigningInFillsTheAccountAndAnswersAreHandledWithoutACaller) {
    EXPECT_EQ(MyAccount::UserGUID().size(), 12);
    EXPECT_GT(MyAccount::Ruby(), 0);
    // Sent with an empty callback: the answer must still be taken into the account. The current
    // course is checked before any stepping, the course's information only after waiting for it.
    Packet::Login::ContentsInfoReq(ContentsType::TravelWords, {});
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
    EXPECT_TRUE(stepUntil([] { return MyAccount::ContentsInfo() != nullptr; }, 2));
}

TEST_F(Operations, AContestResultLeavesOutThePlacesThatNobodyWithAnIdTookAndRoundsItsFiguresToEven) {
    answerOf<Quiz::QuizQuizStartInfoAck>(&Packet::Quiz::QuizQuizStartInfoReq, QList<QByteArray>{});
    // Only the first place has a GUID; the second and third are passed as empty byte arrays. Both
    // figures end in exactly one half, the only case in which rounding to even differs from
    // rounding up.
    const auto sendResult = [](const Answer<Quiz::QuizQuizResultInfoAck>& callback) {
        Packet::Quiz::QuizQuizResultInfoReq(Packet::Quiz::ContestRecord{.reactionTime = 1800.5f, .typing = 121.5f},
                                            MyAccount::CurrentContentsType(), InputType::Unscramble,
                                            MyAccount::UserGUID(), QByteArray(), QByteArray(), QList<int>{175, 40, 20},
                                            callback, {});
    };
    answerOf<Quiz::QuizQuizResultInfoAck>(sendResult);
    const auto sent = server.last<Quiz::QuizQuizResultInfoReq>();
    EXPECT_EQ(*sent.firstPlaceUserGUID, MyAccount::UserGUID());
    // An empty GUID must leave the field out of the message, which is not the same as sending an
    // empty value.
    EXPECT_FALSE(sent.secondPlaceUserGUID.isSet());
    EXPECT_FALSE(sent.thirdPlaceUserGUID.isSet());
    // 1800.5 lies between 1800 and 1801 and goes to the even 1800; 121.5 goes to the even 122.
    // Rounding halves up would give 1801 here and still 122 below, so this line is the one that
    // tells the two rules apart.
    EXPECT_EQ(sent.reactionTime, 1800);
    EXPECT_EQ(sent.typing, 122);
}

TEST_F(Operations, GuideProgressComesFromTheServerAndIsStoredForTheAccount) {
    Plugs plugs;
    plugs.add<AccountPreferenceScope>();
    plugs.add<GuideRequests>();
    auto& guides = TutorialController::Instance();
    guides.CompleteGuide(Guide::Quest);
    // Gives the completion time to reach the server before the local progress is cleared.
    step();
    guides.ClearGuideData(true);
    // Shows that the clearing worked. Without this check, the true expected at the end could be a
    // leftover of CompleteGuide above.
    EXPECT_FALSE(guides.CheckGuide(Guide::Quest));
    guides.StartGuide(Guide::Quest);
    guides.ClearGuideData(false);
    EXPECT_TRUE(guides.CheckGuide(Guide::Quest));
}

TEST_F(Operations, OnlyACorrectLastStepAsksForTheResult) {
    server.answer<Answering::MidCheckingReq>({});
    server.answer<Answering::AnsweringResultReq>({.success = true, .userExp = 70});
    // The answer is taken as a plain Message because its type depends on the outcome: a wrong step
    // gives the checking's own answer, a correct one the result of the lesson.
    const auto check = [this](bool isCorrect) {
        const Answering::MidCheckingReq step{.correctAnswer = isCorrect};
        return answerOf<Message>(&Packet::Answering::LastCheckingRequest, step, 1000, false);
    };
    EXPECT_TRUE(messageCast<Answering::MidCheckingAck>(check(false)));
    EXPECT_EQ(server.count("AnsweringResultReq"), 0);
    // This compares pointers: the callback must receive the very object that the operations keep,
    // not an equal copy.
    EXPECT_EQ(check(true), Packet::Answering::answeringAck());
    // The experience of the canned result must have reached the account as well, not only the
    // callback.
    EXPECT_EQ(MyAccount::Exp(), 70);
}

// Fills three kept answers, from a lesson, the building and a quiz try, and then sets the account
// twice. Setting it for the same learner, as a renewed sign-in would, must leave all three;
// setting it for another must drop all three.
TEST_F(Operations, TheKeptAnswersAreForgottenAsAnotherLearnerSignsIn) {
    server.answer<Answering::MidCheckingReq>({});
    server.answer<Answering::AnsweringResultReq>({.success = true});
    server.answer<Quiz::QuizInfoReq>({.tryCount = 1});
    const Answering::MidCheckingReq correct{.correctAnswer = true};
    answerOf<Message>(&Packet::Answering::LastCheckingRequest, correct, 1000, false);
    answerOf<StudyBuilding::BuildingInfoAck>(&Packet::Building::BuildingInfoReq);
    const auto startTry = [](int unit, int price, const Answer<Quiz::QuizInfoAck>& callback) {
        Packet::Quiz::QuizInfoReq(unit, price, callback);
    };
    answerOf<Quiz::QuizInfoAck>(startTry, 1, 0);
    // The account object is new but the GUID is the same, so this shows that the GUID decides and
    // not the replacement itself.
    holdAccountOf(MyAccount::UserGUID());
    EXPECT_TRUE(Packet::Answering::answeringAck()) << "the same learner keeps them";
    EXPECT_TRUE(Packet::Building::buildingInfoAck());
    EXPECT_EQ(Packet::Quiz::quizInfoAck()->tryCount, 1);

    holdAccountOf(AnotherLearner);
    EXPECT_FALSE(Packet::Answering::answeringAck());
    EXPECT_FALSE(Packet::Building::buildingInfoAck());
    EXPECT_FALSE(Packet::Quiz::quizInfoAck());
}

// A verb is sent with "i" before it, so "live" in "We live here." goes as "i live", while an
// adjective goes as the bare word. The sentence decides, so the same word appears in the table
// with both results.
TEST_F(Operations, LiveIsAssessedAsAVerbUnlessItsSentenceMakesItAnAdjective) {
    server.answer<Answering::WordPronAssessmentReq>({});
    const struct {
        const char *word, *sentence, *sent;
    } cases[] = {
        {"live", "We live here.", "i live"},
        {"live", "It Was a live show.", "live"},
        {"live", "They are happy to live here.", "i live"},
        {"live", "Is it alive?", "live"},
        {"live", "This isn't live.", "i live"},
        {"lives", "She lives here.", "lives"},
    };
    // Edges in the table: "Was" has a capital, "alive" contains the letters but not the word,
    // "live." is followed by a full stop, and "lives" is a different word that stays as it is.
    for (const auto& [word, sentence, sent] : cases) {
        answerOf<Answering::WordPronAssessmentAck>(&Packet::Answering::WordPronunciationAssessmentReq,
                                                   QByteArray("wav"), QString(word), QString(sentence));
        // Read from the request that the server received, since the canned answer says nothing
        // about the word.
        EXPECT_EQ(server.last<Answering::WordPronAssessmentReq>().word, sent) << sentence;
    }
}

// The plugged-in lesson reports itself as a test. A correct last step must then yield a result at
// once, and the server is given no canned answers because no request should reach it.
TEST_F(Operations, ATestLessonIsAnsweredAtOnceWithoutTheServer) {
    struct TestLesson : RunningLesson {
        bool isTest() const override { return true; }
    };
    Plugs plugs;
    plugs.add<TestLesson>();
    const Answering::MidCheckingReq step{.correctAnswer = true};
    EXPECT_TRUE(messageCast<Answering::AnsweringResultAck>(
        answerOf<Message>(&Packet::Answering::LastCheckingRequest, step, 1000, false)));
    // Matches on the group's part of the address, so it covers the step's check and the result
    // request together.
    EXPECT_EQ(server.count("Answering/"), 0);
}

// The server sends the marks beside the posts, keyed in two ways: the lists of game masters and
// premium answers hold post ids, and the sentence map holds positions counted from zero. The
// operation has to join them onto the posts.
TEST_F(Operations, PostsTakeTheirMarksByIdAndTheirSentencesByPosition) {
    const auto post = [](const char* id) {
        return Board::BoardItemInPacket{.boardGUID = QByteArray(id), .memberItem = MyAccount::Member()};
    };
    Board::BoardListAck_Bin packed{.count = 2, .messageData = PackedWriter().put(post("a")).put(post("b")).bytes()};
    // Position 1 is the second post, "b". Were positions counted from one, the sentence would land
    // on "a" and the checks below would fail.
    packed.sentenceMap.edit().insert(1, "Good morning.");
    packed.gmList.edit().append("a");
    packed.premiumAnswerList.edit().append("b");
    server.answer<Board::BoardListReq>(packed);

    const auto posts =
        *answerOf<Board::BoardListAck>(&Packet::Board::BoardListReq, 1, BoardType::Study, ContentsType::None, 0, false)
             ->messageItems;
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(posts.size(), 2);
    EXPECT_TRUE(*posts[0]->isGM && !*posts[0]->hasPremiumAnswer && !posts[0]->sentence.isSet());
    EXPECT_TRUE(!*posts[1]->isGM && *posts[1]->hasPremiumAnswer);
    EXPECT_EQ(*posts[1]->sentence, "Good morning.");
}

// The three members have 900, 800 and 800 points and the learner is the last of them. The expected
// rank is 2, shared with the other 800, and not the position 3.
TEST_F(Operations, MyRankAmongMembersIsTheOneInTheList) {
    QList<RankingItemPtr> items;
    for (const int value : {900, 800, 800})
        items << std::make_shared<RankingItem>(RankingItem{.value = value});
    // Makes the last entry the learner's own; the other two carry no member.
    items.last()->memberItem = MyAccount::Member();
    server.answer<Ranking::RankingReq>({.count = 3, .rankingData = PackedWriter().put(items).bytes()});
    const auto myRank = [this](RankingRange range) {
        return *answerOf<Ranking::RankingAck>(&Packet::Ranking::RankingReq, RankingKind{}, RankingSpan{}, range)
                    ->myRanking->rank;
    };
    EXPECT_EQ(myRank(RankingRange::Memebers), 2);
    // The same canned answer gives 0 here: it names no rank for the learner, and for this range
    // none is worked out from the list.
    EXPECT_EQ(myRank(RankingRange::Top100), 0);
}

// Each of the three kinds of date must end up two hours later exactly once. 10:00 becomes 12:00 on
// the 10th, 23:00 on the 9th becomes 01:00 on the 10th, and 20:00 becomes 22:00 on the 9th.
TEST_F(Operations, ChatIsShiftedOnceAndMarkedByLocalDay) {
    WallClock::setTimeZone(QTimeZone(2 * 3600));
    const auto at = [](const char* time, BinaryDateTime::Kind kind) {
        return PackedChatLine{.date = BinaryDateTime::toBinary(QDateTime::fromString(time, Qt::ISODate), kind)};
    };
    PackedWriter lines;
    lines.put(at("2026-03-10T10:00:00Z", BinaryDateTime::Kind::Local));
    lines.put(at("2026-03-09T23:00:00Z", BinaryDateTime::Kind::Utc));
    lines.put(at("2026-03-09T20:00:00Z", BinaryDateTime::Kind::Unspecified));
    server.answer<StudyMember::ChattingMessageListReq>({.count = 3, .messageData = lines.bytes()});

    QStringList rows;
    const QObject screen;
    Packet::StudyMember::ChattingMessageListReq(
        {}, 0, {&screen, [&](const QList<Chatting::Item>& items) {
                    // Items of type TIME are the day marks among the lines, so they are printed as
                    // a day and the others as a time.
                    for (const auto& item : items)
                        rows << item.date.toString(item.type == Chatting::Type::TIME ? "'day' d" : "HH:mm");
                }});
    ASSERT_TRUE(stepUntil([&] { return !rows.isEmpty(); }, 2));
    // A day's mark follows that day's lines, as the list runs from newest to oldest. The second
    // line belongs to day 10 only in local time; grouped by UTC it would fall under day 9.
    EXPECT_EQ(rows, QStringList({"12:00", "01:00", "day 10", "22:00", "day 9"}));
}

TEST_F(Operations, ClearingAChatHasAnAddressOfItsOwn) {
    Packet::StudyMember::ChattingMessageDeleteAllNtf(MyAccount::UserGUID());
    step();
    // Compares the full list of addresses in the group, so it also fails if a second request goes
    // out along with the right one.
    EXPECT_EQ(server.paths("StudyMember/"), QStringList{"/StudyMember/ChattingMessageDeleteAllNtf"});
}

TEST_F(Operations, AFriendIsLookedForThroughEveryPageOfTheFriendListAndNoFurther) {
    answerOf<StudyMember::MyFriendAck>(&Packet::StudyMember::MyFriendReq, 1, SortType::Descending); // meets the others
    // The row id, which the friends table uses, as against the GUID used in messages.
    const qint64 me = *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    const auto guidOf = [&](const char* nickname) {
        return *server.db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = ?", QString(nickname));
    };
    // More than a page of friends; the one seen longest ago comes last.
    server.db().run("INSERT OR IGNORE INTO friends SELECT ?1, l.id, 0 FROM learners l JOIN society s ON s.learner_id = "
                    "l.id WHERE l.nickname != 'Olivia' ORDER BY l.last_sign_in DESC LIMIT 11",
                    me);
    // The friend list puts recent sign-ins first, so sorting the other way and taking one row
    // finds the friend at its very end, on the second page.
    const QByteArray last = *server.db().value<QByteArray>(
        "SELECT l.guid FROM friends f JOIN learners l ON l.id = f.friend_id WHERE f.learner_id = ? "
        "ORDER BY l.last_sign_in LIMIT 1",
        me);
    // Asks once and waits. The optional keeps "not answered yet" apart from the answer false,
    // which a plain bool could not do.
    const auto isFriend = [&](const QByteArray& guid, bool permanent = false) {
        const QObject caller;
        std::optional<bool> found;
        const auto take = [&](bool is) { found = is; };
        // One callback is tied to an owner object, the other has none. Both write to locals by
        // reference, which is fine only because the wait below ends before they go.
        Packet::StudyMember::IsMyFriend(guid,
                                        permanent ? Callback<bool>::permanent(take) : Callback<bool>(&caller, take));
        if (!stepUntil([&] { return found.has_value(); }, 2))
            throw std::runtime_error("no answer");
        return *found;
    };
    // The list was already asked for at the start of the test, so requests are counted from here.
    // The figures below add up: two pages for the first search, and two more for the second.
    const int asked = server.count("MyFriendReq");
    EXPECT_TRUE(isFriend(last));
    EXPECT_EQ(server.count("MyFriendReq") - asked, 2) << "on the second page";
    // Olivia was left out of the inserted friends, so the search has to go through both pages
    // before it can say no.
    EXPECT_FALSE(isFriend(guidOf("Olivia")));
    EXPECT_EQ(server.count("MyFriendReq") - asked, 4) << "both pages, and no third";
    EXPECT_FALSE(isFriend(MyAccount::UserGUID()));
    EXPECT_TRUE(isFriend(last, true)) << "a callback without an owner hears too";
}

TEST_F(Operations, AnAbsentRoomListIsEmpty) {
    // The canned answer leaves the list out altogether. The operation must fill in an empty one,
    // so that callers can read it without asking whether it is there.
    server.answer<Room::FriendRoomListReq>({});
    EXPECT_TRUE(answerOf<Room::FriendRoomListAck>(&Packet::Room::FriendRoomListReq)->friendRoomList->isEmpty());
}

// Whether a kept try is still open is read off the list of units; what a unit's entry leaves out says "no".
TEST_F(Operations, ATryIsOpenOnlyWhereItsUnitSaysSoWithTheSameTries) {
    // Sets the list of units the server will give, then asks whether the try of unit 2 with a
    // count of 1 is open. The arguments stay the same throughout; only the list varies.
    const auto isOpen = [this](const QList<Quiz::QuizChallengeInfo>& units) {
        Quiz::QuizChallengeInfoAck list;
        for (const Quiz::QuizChallengeInfo& unit : units)
            list.infos.edit().append(std::make_shared<Quiz::QuizChallengeInfo>(unit));
        server.answer<Quiz::QuizChallengeInfoReq>(list);
        const QObject caller;
        std::optional<bool> answer;
        Packet::Quiz::QuizTryOpenReq(2, 1, {&caller, [&](bool open) { answer = open; }});
        // Ensures that a missing answer fails the test, since the value_or below would otherwise
        // let it pass for a "no".
        EXPECT_TRUE(stepUntil([&] { return answer.has_value(); }, 2));
        return answer.value_or(false);
    };
    // The matching unit stands second, so the search must go by unit index and not take the first
    // entry.
    EXPECT_TRUE(isOpen({{.testReviewUnitIndex = 1}, {.testReviewUnitIndex = 2, .tryCount = 1, .openTry = true}}));
    // The unit is right and open, but its count of 2 differs from the 1 asked about: the open try
    // is a later one.
    EXPECT_FALSE(isOpen({{.testReviewUnitIndex = 2, .tryCount = 2, .openTry = true}})) << "one finished since";
    EXPECT_FALSE(isOpen({{.testReviewUnitIndex = 2, .tryCount = 1, .openTry = false}}));
    EXPECT_FALSE(isOpen({{.testReviewUnitIndex = 2, .openTry = true}})) << "no count";
    // The first entry has the right count and is open but names no unit, and the second names
    // another unit. Neither may be taken for unit 2.
    EXPECT_FALSE(isOpen({{.tryCount = 1, .openTry = true}, {.testReviewUnitIndex = 3}})) << "no unit";
    EXPECT_FALSE(isOpen({}));
}

// Each hand-in of a kept score holds its unit until it settles itself: one that settles leaves another on its way,
// of that unit or another, marked.
TEST_F(Operations, AHandInSettlesOnlyItsOwnMark) {
    const int course = int(MyAccount::CurrentContentsType());
    // Each mark returns a handle of its own. Unit 2 is marked twice, so settling has to go by
    // handle: settling by unit would clear both marks at once.
    const int first = Packet::Quiz::markHandingIn(course, 1);
    const int second = Packet::Quiz::markHandingIn(course, 2);
    const int again = Packet::Quiz::markHandingIn(course, 2);
    EXPECT_TRUE(Packet::Quiz::isHandingIn(course, 1));
    EXPECT_FALSE(Packet::Quiz::isHandingIn(course, 3));
    EXPECT_FALSE(Packet::Quiz::isHandingIn(course + 1, 1)) << "another course";

    // Takes off one of unit 2's two marks. The unit must still count as being handed in until the
    // other is settled too.
    Packet::Quiz::settleHandingIn(second);
    EXPECT_TRUE(Packet::Quiz::isHandingIn(course, 1));
    EXPECT_TRUE(Packet::Quiz::isHandingIn(course, 2)) << "the other hand-in of the unit is still on its way";
    Packet::Quiz::settleHandingIn(again);
    EXPECT_FALSE(Packet::Quiz::isHandingIn(course, 2));
    EXPECT_TRUE(Packet::Quiz::isHandingIn(course, 1));
    Packet::Quiz::settleHandingIn(first);
    EXPECT_FALSE(Packet::Quiz::isHandingIn(course, 1));
}

// Rooms in the state Asking or Answering move to the front, and within both groups the server's
// order holds. From AskingWait, Asking, None, Answering comes Asking, Answering, AskingWait, None.
// With no such room, as in the third case, nothing moves.
TEST_F(Operations, FriendRoomsThatCanBeEnteredComeFirstInTheServersOrder) {
    using enum StudyState;
    const auto roomsIn = [](const QList<StudyState>& states) {
        QList<RoomInfoPtr> rooms;
        // The GUIDs are made from the list's size, so the first room gets twelve times "a", the
        // next twelve times "b", and no two rooms in a list share one.
        for (const StudyState state : states)
            rooms << std::make_shared<RoomInfo>(RoomInfo{.roomGUID = QByteArray(12, char('a' + rooms.size())),
                                                         .studyState = state,
                                                         .studyMember = MyAccount::Member()});
        return rooms;
    };
    const struct {
        QList<StudyState> server, shown;
    } cases[] = {
        {{AskingWait, Asking, None, Answering}, {Asking, Answering, AskingWait, None}},
        {{AnsweringWait, Asking, AskingWait}, {Asking, AnsweringWait, AskingWait}},
        {{AnsweringWait, None, AskingWait}, {AnsweringWait, None, AskingWait}},
        {{}, {}},
    };
    // The name server hides the fixture's member inside this loop, which is why the member is
    // reached through this.
    for (const auto& [server, shown] : cases) {
        const StudyBuilding::BuildingInfoAck packed{.friendRoomList = roomsIn(server)};
        // The building's information travels as packed bytes inside the outer answer, so the test
        // packs its rooms in the same way.
        this->server.answer<StudyBuilding::BuildingInfoReq>({.buildingInfo = PackedWriter().put(packed).bytes()});
        const auto answer = answerOf<StudyBuilding::BuildingInfoAck>(&Packet::Building::BuildingInfoReq);
        QList<StudyState> states;
        for (const RoomInfoPtr& room : *answer->friendRoomList)
            states << *room->studyState;
        EXPECT_EQ(states, shown);
        // The kept answer must be the same object the callback got, so the sorted order is what
        // later readers see as well.
        EXPECT_EQ(Packet::Building::buildingInfoAck(), answer);
    }
}

// The course used here ends at card 324, which must stay, while 325 must go. The caller's own list
// is checked straight after the call, without stepping, because the trimming happens before the
// request is sent.
TEST_F(Operations, CardsBeyondTheCourseAreNotAskedFor) {
    QList<int> indexes{5, 324, 325};
    Packet::UserCard::BasicCardInfoListReq(ContentsType::None, indexes, {});
    EXPECT_EQ(indexes, QList({5, 324}));
}

TEST_F(Operations, TheReminderGoesAsTheLocalTimeOfDayWithNoZone) {
    WallClock::setTimeZone(QTimeZone(9 * 3600));
    // The clock is set to a moment when the local date is already a day ahead of the UTC date, so
    // a reminder dated by UTC would show the 10th.
    WallClock::set(QDateTime::fromString("2026-03-10T20:00:00Z", Qt::ISODate)); // 05:00 on the 11th, there.
    Packet::User::ChangeLearningTimeRemindNtf({7, 30});
    ASSERT_TRUE(stepUntil([&] { return server.count("ChangeLearningTimeRemindNtf") == 1; }, 2));

    const qint64 date = *server.last<User::ChangeLearningTimeRemindNtf>().date;
    // The top two bits of the number hold the kind of date, and zero there means that no zone is
    // stated.
    EXPECT_EQ(date >> 62, 0) << "no kind bits";
    // The ticks read as 07:30 on the 11th, the learner's own clock and date. Had the time been
    // converted to UTC, nine hours less would give 22:30 on the 10th.
    EXPECT_EQ(BinaryDateTime::fromTicks(date), QDateTime::fromString("2026-03-11T07:30:00Z", Qt::ISODate));
}

/// The learner sets something, the call fails, and they set it again at once: the first must not be sent again after
/// the second, while a call that failed setting something else of the same kind is still sent again.
TEST_F(Operations, ASettingThatFailedIsNotSentAgainOverANewerOneOfTheSameThing) {
    using enum ContentsType;
    // Thing 0 becomes "thing-a" and thing 1 "thing-b", so calls about different things differ in
    // their GUID.
    const auto guid = [](int thing) { return QByteArray("thing-") + char('a' + thing); };
    const auto text = [](bool isNewer) { return isNewer ? QString("newer") : QString("older"); };
    const struct {
        const char* path;
        int otherThings; ///< That the same operator sets.
        // Sends one setting: false stands for the older value and true for the newer, whatever the
        // operation itself means by the flag.
        std::function<void(int thing, bool isNewer)> set;
    } cases[] = {
        {"ChangeUserOptionNtf", 1,
         [](int thing, bool isOn) {
             Packet::User::ChangeUserOptionNtf(thing == 0 ? UserOptionFlag::PushMessage : UserOptionFlag::TTS, isOn);
         }},
        {"ChangePushDoNotDisturbTimeNtf", 0,
         [](int, bool isNewer) { Packet::User::ChangePushDoNotDisturbTimeNtf(22, isNewer ? 8 : 7); }},
        {"ChangeCountryCodeNtf", 0,
         [](int, bool isNewer) { Packet::User::ChangeCountryCodeNtf(isNewer ? "JP" : "KR"); }},
        {"UpdateDataPrivacyInfoNtf", 0,
         [](int, bool isNewer) { Packet::User::UpdateDataPrivacyInfoNtf(isNewer ? 2001 : 1999); }},
        {"ChangeBookmarkNtf", 2,
         [](int thing, bool mark) {
             // The second card differs from the first only by its index and the third only by its
             // course, so a key that left out either part would make a failed call look replaced.
             const std::pair<ContentsType, int> cards[] = {{EverydayLife, 1}, {EverydayLife, 2}, {TravelWords, 1}};
             Packet::UserCard::ChangeBookmarkRequest(cards[thing].first, cards[thing].second, mark);
         }},
        {"ContentsLockNtf", 1,
         [](int thing, bool isLocked) {
             Packet::Contents::ContentsLockNtf(thing == 0 ? EverydayLife : TravelWords, isLocked);
         }},
        {"PushMessageLikeUpdateNtf", 1,
         [&](int thing, bool like) { Packet::Board::PushMessageLikeUpdateNtf(guid(thing), like); }},
        {"StudyGroupGuestBookLikeUpdateNtf", 1,
         [&](int thing, bool like) { Packet::StudyGroup::StudyGroupGuestBookLikeUpdateNtf(guid(thing), like); }},
        {"StudyGroupGuestBookCommentLikeUpdateNtf", 1,
         [&](int thing, bool like) { Packet::StudyGroup::StudyGroupGuestBookCommentLikeUpdateNtf(guid(thing), like); }},
        {"StudyGroupChangeReviewOptionNtf", 0,
         [](int, bool review) { Packet::StudyGroup::StudyGroupChangeReviewOptionNtf(review); }},
        {"StudyGroupMarkUploadNtf", 0,
         [](int, bool isNewer) { Packet::StudyGroup::StudyGroupMarkUploadNtf(isNewer ? "newer" : "older"); }},
        {"EditStudyGroupIntroduceMessageNtf", 0,
         [&](int, bool isNewer) { Packet::StudyGroup::EditStudyGroupIntroduceMessageNtf(text(isNewer)); }},
        {"EditStudyGroupNoticeMessageNtf", 0,
         [&](int, bool isNewer) { Packet::StudyGroup::EditStudyGroupNoticeMessageNtf(text(isNewer)); }},
        {"FriendBlockNtf", 1,
         [&](int thing, bool cancels) { Packet::StudyMember::FriendBlockNtf(guid(thing), cancels); }},
        {"ChangeStudyScheduleNtf", 0,
         [](int, bool isNewer) { Packet::User::ChangeStudyScheduleNtf(isNewer ? 300 : 3600); }},
        {"ChangeDailyGoalCardCountNtf", 0,
         [](int, bool isNewer) { Packet::User::ChangeDailyGoalCardCountNtf(isNewer ? 55 : 50); }},
        {"CardMemoModifyNtf", 1,
         [&](int thing, bool isNewer) { Packet::UserCard::CardMemoModifyNtf(guid(thing), text(isNewer)); }},
    };
    for (const auto& [path, otherThings, set] : cases) {
        // Counts and ids start afresh for each row, so the ids below belong to this operation
        // alone.
        server.forgetRequests();
        // The number of faults equals the number of older calls, one for each thing. The newer
        // call, sent last, therefore gets through at its first try.
        server.inject(path, {.times = 1 + otherThings, .cutsOff = true});
        // One at a time, so that the server's list of them is in this order.
        for (int thing = 0; thing <= otherThings; ++thing) {
            set(thing, false);
            // Waits for each call to arrive before the next is set, since the checks below find a
            // thing's call by its place in the list.
            ASSERT_TRUE(stepUntil([&] { return server.count(path) == thing + 1; })) << path;
        }
        set(0, true);
        // The wait grows with the number of calls that failed, leaving time for each resend. It
        // also has to be long enough for a wrong resend of the older setting to show.
        step(5.5 * (otherThings + 1));
        const QByteArrayList ids = server.requestIds(path);
        // Every thing has one older call, thing 0 has a newer one, and each other thing is sent
        // again once. For bookmarks, with two other things, that is 3 + 1 + 2 = 6.
        EXPECT_EQ(ids.size(), otherThings + 2 + otherThings) << path;
        // A resend keeps the id of its request, so an id found once was sent once and an id found
        // twice was sent again.
        EXPECT_EQ(ids.count(ids[0]), 1) << path << ": the older one is not sent again";
        for (int thing = 1; thing <= otherThings; ++thing)
            EXPECT_EQ(ids.count(ids[thing]), 2) << path << ": another thing's is";
    }
}

/// Whatever the server makes of a withdrawal, once it has said so the game no longer waits for one.
TEST_F(Operations, AWithdrawalThatTheServerRefusesWaitsNoMore) {
    // Two ways of refusing: a proper answer whose result says no, and an HTTP error with no usable
    // answer. Both must end the waiting.
    const struct {
        const char* name;
        TestServer::Fault fault;
    } cases[] = {
        {"a study group's leader",
         {.body = serialize(Login::MemberLeaveAck{.result = PacketResult::MemberLeave::NeedStudyGroupLeaderDelegate})}},
        {"an error status", {.status = 500}},
    };
    for (const auto& [name, fault] : cases) {
        server.inject("MemberLeaveReq", fault);
        Packet::Login::MemberLeaveReq({});
        // Checked before any stepping: the withdrawal counts as under way from the call itself.
        EXPECT_TRUE(Packet::Login::IsLeaving()) << name;
        EXPECT_TRUE(stepUntil([] { return !Packet::Login::IsLeaving(); }, 2)) << name;
        // A refusal from the server is final, so unlike a call cut off on the way it is not tried
        // again.
        EXPECT_EQ(server.count("MemberLeaveReq"), 1) << name;
        // The learner must still be signed in after a refused withdrawal.
        EXPECT_FALSE(MyAccount::UserGUID().isEmpty()) << name;
        server.forgetRequests();
    }
}

/// The first withdrawal fails on the way and waits for its next try; a second, sent meanwhile, would be refused for
/// the session that went with the account, had the first been taken. Only the first goes, and only its answer comes.
TEST_F(Operations, AWithdrawalAskedForWhileAnotherWaitsForItsNextTryIsNotSent) {
    server.inject("MemberLeaveReq", {.cutsOff = true});
    const QObject caller;
    QList<std::shared_ptr<Login::MemberLeaveAck>> answers;
    // Both withdrawals share this callback, so an answer to the second would show up as an extra
    // entry.
    const Answer<Login::MemberLeaveAck> keep{
        &caller, [&](std::shared_ptr<Login::MemberLeaveAck> ack) { answers.append(std::move(ack)); }};
    Packet::Login::MemberLeaveReq(keep);
    // The second call must fall in the gap between the failed try and the next one, so the test
    // waits for that state.
    ASSERT_TRUE(stepUntil([] { return NormalPacket::Instance().isRetrying(); }, 2));
    Packet::Login::MemberLeaveReq(keep);
    EXPECT_TRUE(Packet::Login::IsLeaving());
    // Allows more time than most waits here, because the answer comes only after the pause before
    // the next try.
    ASSERT_TRUE(stepUntil([&] { return !answers.isEmpty(); }, 8));
    // Leaves time for a second request or answer to turn up before they are counted.
    step(1);
    const QByteArrayList ids = server.requestIds("MemberLeaveReq");
    ASSERT_EQ(ids.size(), 2);
    // Two requests with one id are one withdrawal sent twice. A second withdrawal would have
    // brought an id of its own.
    EXPECT_EQ(ids.count(ids[0]), 2) << "the first, sent again";
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(*answers[0]->result, PacketResult::MemberLeave::Success);
    EXPECT_FALSE(Packet::Login::IsLeaving());
}

/// Keeps the seven-day plan's answers that would open the popup of its missions done.
class ShownMissions : public DailyRewardDisplay {
public:
    // Takes the place of the popup: the answer is only noted, so a test can tell whether and with
    // what it would have opened.
    void queue(const std::shared_ptr<Quest::SevenDaysPlanQuestCompleteCheckAck>& answer) override {
        shown.append(answer);
    }
    QList<std::shared_ptr<Quest::SevenDaysPlanQuestCompleteCheckAck>> shown;
};

TEST_F(Operations, ThePlansCheckTakesTheNewTotalsOfWhatItPaidAtOnce) {
    Plugs plugs;
    server.joinThePlansTrial(MyAccount::UserGUID());
    const auto& missions = plugs.add<ShownMissions>();
    // Remembered before the quest is done, because the check below looks at the gain and not at a
    // fixed total.
    const int keys = MyAccount::GoldKey();
    answerOf<User::MyUserInfoAck>(&Packet::User::MyUserInfoReq); // the first day's visit to the own profile
    const QObject caller;
    bool isAnswered = false;
    // The quest has to be fulfilled before this check is sent; the check is what pays it.
    Packet::Quest::CheckSevenDaysPlanQuestCompleteReq({&caller, [&] { isAnswered = true; }});
    ASSERT_TRUE(stepUntil([&] { return isAnswered; }, 2));
    // The totals must be in the account once the callback has run, with no further request for the
    // account data.
    EXPECT_EQ(MyAccount::GoldKey(), keys + 10) << "the quest's ten gold keys";
    ASSERT_EQ(missions.shown.size(), 1);
    EXPECT_TRUE(missions.shown.first()->questInfo);
}

TEST_F(Operations, ThePlansCheckPaysNoLearnerWhoSignedInAfterItWent) {
    Plugs plugs;
    server.joinThePlansTrial(MyAccount::UserGUID());
    const auto& missions = plugs.add<ShownMissions>();
    answerOf<User::MyUserInfoAck>(&Packet::User::MyUserInfoReq);
    const QObject caller;
    bool isAnswered = false;
    Packet::Quest::CheckSevenDaysPlanQuestCompleteReq({&caller, [&] { isAnswered = true; }});
    // The learner changes right after the call and before any stepping, so the answer for the
    // first learner can only arrive when the second is signed in.
    holdAccountOf(AnotherLearner);
    ASSERT_TRUE(stepUntil([&] { return server.count("SevenDaysPlanQuestCompleteCheckReq") == 1; }, 2));
    // The request having reached the server does not mean that its answer has come back, so the
    // test steps on before looking at the account.
    step(1);
    // The new account starts with no gold keys. Taking the totals from the late answer would put
    // the former learner's keys here.
    EXPECT_EQ(MyAccount::GoldKey(), 0);
    EXPECT_TRUE(missions.shown.isEmpty());
    EXPECT_TRUE(isAnswered) << "a guide waiting for the check must still end";
}

/// The records that the quest manager keeps, as a test sets them.
class KeptRecords : public QuestRecords {
public:
    // QMap::value gives a null pointer for an index that is not there, which stands for a quest
    // without a kept record.
    QuestInfoPtr find(int questIndex) const override { return kept.value(questIndex); }
    QMap<int, QuestInfoPtr> kept;
};

TEST_F(Operations, AQuestNoticeIsSentOnlyForAKindWithAQuestStillOpen) {
    Plugs plugs;
    auto& records = plugs.add<KeptRecords>();
    // Makes a record in the given state for every quest the table lists under the kind, so that
    // none of them is left open by accident.
    const auto recordsOf = [](QuestCompleteType kind, QuestState state) {
        QMap<int, QuestInfoPtr> records;
        for (const auto& quest : QuestTable::GetQuestListByCompleteType(kind))
            records.insert(quest->index,
                           std::make_shared<QuestInfo>(QuestInfo{.questIndex = quest->index, .state = state}));
        return records;
    };
    const auto closed = recordsOf(QuestCompleteType::SevenDays_VisitFAQ, QuestState::Closed);
    // Guards the cases below: if the table had no quest of this kind, "closed" would be an empty
    // map and those cases would test nothing.
    ASSERT_FALSE(closed.isEmpty());
    // The kept record is asked before the account: closed there means no notice, even if the
    // account says in progress. A quest with no record in either place counts as open, but a kind
    // without quests has nothing to report.
    const struct {
        const char* name;
        QuestCompleteType kind;
        QMap<int, QuestInfoPtr> kept;
        QMap<int, QuestInfoPtr> account;
        bool isSent;
    } cases[] = {
        {"a quest that nothing lists", QuestCompleteType::SevenDays_VisitFAQ, {}, {}, true},
        {"closed in the account", QuestCompleteType::SevenDays_VisitFAQ, {}, closed, false},
        {"closed in the kept record, though the account still has it open", QuestCompleteType::SevenDays_VisitFAQ,
         closed, recordsOf(QuestCompleteType::SevenDays_VisitFAQ, QuestState::InProgress), false},
        {"a kind with no quest", QuestCompleteType::None, {}, {}, false},
    };
    for (const auto& test : cases) {
        records.kept = test.kept;
        MyAccount::AccountData()->questList = test.account.values();
        // Requests pile up over the cases, so each one looks only at the difference it made.
        const int before = server.count("UpdateQuestProgressValueNtf");
        Packet::Quest::UpdateQuestProgressValueNtf(test.kind);
        // A fixed wait and not stepUntil, because in most cases the point is that nothing is sent,
        // and that shows only after some time.
        step(2);
        EXPECT_EQ(server.count("UpdateQuestProgressValueNtf") - before, test.isSent ? 1 : 0) << test.name;
    }
}

} // namespace
