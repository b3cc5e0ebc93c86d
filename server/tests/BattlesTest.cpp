#include "protocol/Battle.h"
#include "protocol/Login.h"
#include "protocol/Ranking.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "server/content/Courses.h"
#include "server/social/Society.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/battle/BattleItemTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using namespace ThPacket::Battle;

namespace {

const QDateTime Noon(QDate(2026, 12, 30), QTime(3, 0), Qt::UTC);

/// A card's chunks in the sample course, in their order.
QStringList chunksOf(int card) {
    static const Server::Courses courses(
        {QCoreApplication::applicationDirPath() + "/../content", "http://127.0.0.1:1/content"}, LanguageType::English);
    QStringList chunks;
    if (const auto found = courses.card(ContentsType::EverydayLife, card))
        for (const Card::Example& example : *found->GetExampleList(AnswerLevel::Level1))
            chunks.append(example.correctExample);
    return chunks;
}

/// Answers a card of the battle with its chunks, or with their order turned round; the game's own word on it is the
/// opposite, which the server does not heed. An answer given a turn says it, as the game's does; one without is as
/// from a game that says none.
BattleAnsweringAck answer(TestClient& client, int card, bool right, std::optional<int> turn = std::nullopt) {
    QStringList chunks = chunksOf(card);
    if (!right)
        std::ranges::reverse(chunks);
    BattleAnsweringReq request{.cardIndex = card,
                               .answerLevel = AnswerLevel::Level1,
                               .userAnswers = chunks,
                               .times = QList<int>{},
                               .correctAnswer = !right};
    if (turn)
        request.turn = *turn;
    return client.call(request);
}

QList<int> cardsOf(TestClient& client) {
    const BattleInfoAck info = client.call(BattleInfoReq{});
    QList<int> cards;
    for (const auto& card : *info.cardList)
        cards.append(card->cardIndex);
    return cards;
}

void startTraining(TestClient& client, int robot = 1) {
    client.call(BattleLobbyEnterReq{});
    client.call(BattleTrainingStartNtf{.robotIndex = robot, .contentsType = ContentsType::EverydayLife});
}

/// Both enter the lobby and search for an opponent, and so meet each other.
void searchTogether(TestClient& first, TestClient& second) {
    for (TestClient* client : {&first, &second}) {
        client->call(BattleLobbyEnterReq{});
        client->call(BattleLobbyStartNtf{});
    }
}

/// Both, having met, see it in the lobby and come into the battle.
void comeIn(TestClient& first, TestClient& second) {
    for (TestClient* client : {&first, &second}) {
        client->call(BattleLobbySyncUpdateReq{});
        client->call(BattleSyncUpdateReq{});
    }
}

/// Ana and Ben, two guests of a server whose clock stands at noon.
class TwoLearners : public testing::Test {
protected:
    struct AtNoon : TestServer {
        AtNoon() { setClock(Noon); }
    };
    AtNoon server;
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
};

/// Answers the battle's cards right in the game's order, round again past the last, `count` of them from the `from`th
/// on; gives the last answer.
BattleAnsweringAck answerInTurn(TestClient& client, int count, int from = 0) {
    const QList<int> cards = cardsOf(client);
    BattleAnsweringAck last;
    for (int turn = from; turn < from + count; ++turn)
        last = answer(client, cards.at(turn % cards.size()), true);
    return last;
}

/// Starts a training battle against robot 1 and answers that many of its cards right; gives the card that comes next.
int answerRight(TestClient& client, int times) {
    startTraining(client);
    client.call(BattleSyncUpdateReq{});
    answerInTurn(client, times);
    const QList<int> cards = cardsOf(client);
    return cards.at(times % cards.size());
}

/// Wins a training battle against robot 1 and gives its result.
BattleResultAck winTraining(TestClient& client) {
    answerRight(client, 4);
    return client.call(BattleResultReq{});
}

int brokenStreak(TestServer& server) {
    return *server.db().value<int>("SELECT broken_streak FROM battle_players ORDER BY learner_id DESC LIMIT 1");
}

QByteArray guidOf(TestClient& learner) {
    return *learner.account()->memberItem->userGUID;
}

/// Ana, in the lobby, invites her friend Ben, who waits in his. Cleo is a friend of both.
struct AnInvitation : TestServer {
    TestClient ana = TestClient::guest(*this, "ana");
    TestClient ben = TestClient::guest(*this, "ben");
    TestClient cleo = TestClient::guest(*this, "cleo");

    AnInvitation() {
        setClock(Noon);
        const auto idOf = [this](TestClient& learner) {
            return *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guidOf(learner));
        };
        for (const auto& [one, other] : {std::pair{&ana, &ben}, {&ana, &cleo}, {&ben, &cleo}})
            db().run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?1, ?2, 0), (?2, ?1, 0)", idOf(*one),
                     idOf(*other));
        for (TestClient* learner : {&ana, &ben, &cleo})
            learner->call(BattleLobbyEnterReq{});
        ana.call(BattleFriendStartNtf{.userGUID = guidOf(ben)});
    }

    /// Ana's game polls for her friend's answer, as it does every 3 s while she waits.
    void anaWaits(int seconds) {
        for (int waited = 0; waited < seconds; waited += 3) {
            advanceClock(3);
            ana.call(BattleFriendSyncUpdateReq{});
        }
    }
};

} // namespace

TEST(Battles, RightAnswersScoreTheirChunksTheComboAndWinAtCompletePoint) {
    TestServer server;
    server.setClock(Noon);
    TestClient learner = TestClient::guest(server);
    startTraining(learner);
    EXPECT_TRUE(learner.call(BattleSyncUpdateReq{}).bothReady) << "a robot is ready at once";
    const QList<int> cards = cardsOf(learner);
    ASSERT_FALSE(cards.isEmpty());

    EXPECT_EQ(answer(learner, cards.first(), false).takePoint, 0) << "a wrong answer that the game calls right";
    int total = 0;
    int turn = 1;
    for (const int expected : {30, 32, 33, 34}) {
        const BattleAnsweringAck ack = answerInTurn(learner, 1, turn++);
        EXPECT_EQ(ack.totalPoint, total) << "the total before this answer";
        EXPECT_EQ(ack.takePoint, expected);
        total += *ack.takePoint;
    }
    EXPECT_EQ(answerInTurn(learner, 1, turn).takePoint, 0) << "the battle is over";
    const BattleResultAck result = learner.call(BattleResultReq{});
    EXPECT_TRUE(result.winner);
    EXPECT_GT(*result.takeUserExp, 0);
    EXPECT_EQ(learner.call(BattleLobbyEnterReq{}).unlockRobotLevel, 2) << "beating the best robot opens the next";
    EXPECT_EQ(server.db().value<int>("SELECT COUNT(*) FROM battle_events JOIN battle_sides USING (battle_id) "
                                     "WHERE side = to_side AND learner_id IS NULL"),
              0)
        << "nothing is left for the robot to read";
}

/// The first servers with battles kept no side that left one, and for a while counted a side's passes where its
/// missed places are now; their worlds were brought up to date by every later server all the same.
TEST(Battles, AWorldOfTheFirstBattleServersStillPlaysThem) {
    for (const bool keptPasses : {false, true}) {
        SCOPED_TRACE(keptPasses ? "passes kept in place of missed places" : "no side that left kept");
        TestServer server;
        server.setClock(Noon);
        TestClient learner = TestClient::guest(server);
        server.stop();
        if (keptPasses)
            server.db().run("ALTER TABLE battle_sides RENAME COLUMN missed TO passes");
        else
            server.db().run("ALTER TABLE battles DROP COLUMN left_by");
        server.db().run("UPDATE schema_versions SET version = 6 WHERE owner = 'Battles'"); // every step of the day
        server.start();

        startTraining(learner);
        EXPECT_TRUE(learner.call(BattleSyncUpdateReq{}).bothReady);
        const QList<int> cards = cardsOf(learner);
        ASSERT_FALSE(cards.isEmpty());
        EXPECT_EQ(answerInTurn(learner, 1, 1).takePoint, 30);
    }
}

/// A guest in a training battle against robot 1 that has begun, and its cards in the game's order.
class ATrainingBattle : public testing::Test {
protected:
    void SetUp() override {
        server.setClock(Noon);
        startTraining(learner);
        learner.call(BattleSyncUpdateReq{});
        cards = cardsOf(learner);
        ASSERT_GE(cards.size(), 6); // more than an answer may look ahead, and then some
    }

    static constexpr int Pass = -1;
    struct Step {
        int turn; // the question's number in the battle, its cards coming round again, or a pass
        bool right = true;
        int takes = 0;
    };

    /// Answers each step's question, the card of its turn as the cards come round, or uses a pass, and expects what
    /// each takes. The answers say their turn where `saysTurn`, as the game's do.
    static void play(TestClient& player, const QList<int>& questions, const std::vector<Step>& steps, bool saysTurn) {
        using Result = ThPacket::PacketResult::BattleItemUse;
        int step = 0;
        for (const auto& [turn, right, takes] : steps) {
            ++step;
            if (turn == Pass) {
                EXPECT_EQ(player.call(BattleItemUseReq{.battleItemIndex = 6}).result, Result::Success) << step;
                continue;
            }
            const std::optional<int> says = saysTurn ? std::optional(turn) : std::nullopt;
            EXPECT_EQ(answer(player, questions.at(turn % questions.size()), right, says).takePoint, takes)
                << "step " << step;
        }
    }

    /// Steps played in training battles cut to each of a few sizes.
    struct FewCards {
        const char* name;
        std::vector<int> sizes;
        std::vector<Step> steps;
    };

    void playEach(const std::vector<FewCards>& table, bool saysTurn) {
        for (const FewCards& row : table) {
            for (const int size : row.sizes) {
                SCOPED_TRACE(testing::Message() << row.name << ", " << size << " cards");
                playFewCards(size, row.steps, saysTurn);
            }
        }
    }

    /// A new guest plays a training battle cut to its first `size` cards, with pass cards to use.
    void playFewCards(int size, const std::vector<Step>& steps, bool saysTurn) {
        TestClient player = TestClient::guest(server);
        startTraining(player);
        player.call(BattleSyncUpdateReq{});
        server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES ((SELECT max(id) FROM "
                        "learners), 10500006, 3) ON CONFLICT DO UPDATE SET count = 3");
        const QList<int> few = cardsOf(player).mid(0, size);
        QStringList stored;
        for (const int card : few)
            stored.append(QString::number(card));
        server.db().run("UPDATE battles SET cards = ? WHERE id = (SELECT max(id) FROM battles)", stored.join(','));
        play(player, few, steps, saysTurn);
    }

    TestServer server;
    TestClient learner = TestClient::guest(server);
    QList<int> cards;
};

// The game goes on to the next card without waiting for an answer's reply and sends a failed one again later: an
// answer that comes after the next one scores once, and one that never comes leaves the answers after it scoring.
TEST_F(ATrainingBattle, ALateAnswerScoresOnceAndALostOneKeepsTheFollowingAnswersScoring) {
    EXPECT_EQ(answer(learner, cards.at(1), true).takePoint, 30) << "the first card's answer has not come yet";
    const BattleAnsweringAck late = answer(learner, cards.at(0), true);
    EXPECT_EQ(late.takePoint, 32) << "the first card's answer, come late";
    EXPECT_EQ(late.totalPoint, 30);
    EXPECT_EQ(answer(learner, cards.at(0), true).takePoint, 0) << "the late answer sent again";
    EXPECT_EQ(answer(learner, cards.at(3), true).takePoint, 33) << "the third card's answer was lost";
    EXPECT_EQ(answer(learner, cards.at(4), true).takePoint, 34);
}

// A late answer may come after two more, not three; a wrong one takes its place as a right one does.
TEST_F(ATrainingBattle, ALateAnswerReachesTwoPlacesBack) {
    answer(learner, cards.at(1), false);
    answer(learner, cards.at(2), false);
    EXPECT_EQ(answer(learner, cards.at(0), true).takePoint, 30) << "after the two answers that followed it";
    EXPECT_EQ(answer(learner, cards.at(1), true).takePoint, 0) << "a wrong answer sent again, now right";
    answer(learner, cards.at(4), false);
    answer(learner, cards.at(5), false);
    answer(learner, cards.at(6), false);
    EXPECT_EQ(answer(learner, cards.at(3), true).takePoint, 0) << "after three answers";
}

// In a battle of six cards an answer looks two places back and three ahead: a late answer still scores, and no answer
// scores a card's place twice, neither a late one nor one that could be for its card's place in the next round.
TEST_F(ATrainingBattle, InABattleOfFewCardsALateAnswerScoresOnceAndNoPlaceTwice) {
    QStringList six;
    for (const int card : cards.mid(0, 6))
        six.append(QString::number(card));
    server.db().run("UPDATE battles SET cards = ?", six.join(','));
    for (const int turn : {0, 1, 2, 4})
        answer(learner, cards.at(turn), false);
    EXPECT_EQ(answer(learner, cards.at(3), true).takePoint, 30) << "the fourth card's answer, come late";
    EXPECT_EQ(answer(learner, cards.at(3), true).takePoint, 0) << "the late answer sent again";
    for (const int turn : {0, 1})
        answer(learner, cards.at(turn), false);
    EXPECT_EQ(answer(learner, cards.at(5), true).takePoint, 30) << "three places on from its missed one";
    EXPECT_EQ(answer(learner, cards.at(5), true).takePoint, 0) << "sent again";
}

// A battle of few cards looks no further than it has cards. A pass used moves the side's place on at the server, so
// that passes back to back leave the next answer at its own place; an answer sent again after the next one meets its
// own place, already taken, not its card's place in the next round; one that comes late after the next one scores at
// its place, once. A pass that came while the game was still grading its card, and so passed nothing, leaves that
// card's answer scoring at the place that went by.
TEST_F(ATrainingBattle, InABattleOfFewCardsPassesResendsAndLateAnswersMeetTheirOwnPlaces) {
    playEach(
        {
            {"two passes", {4, 5, 6}, {{0, true, 30}, {Pass}, {Pass}, {3, true, 32}, {4, true, 33}, {5, true, 34}}},
            {"three passes", {4, 5, 6}, {{0, true, 30}, {Pass}, {Pass}, {Pass}, {4, true, 32}, {5, true, 33}}},
            {"a resend after the next one, then a late answer",
             {4, 5, 6},
             {{0, true, 30}, {1, false, 0}, {0, true, 0}, {3, true, 30}, {2, true, 32}, {2, true, 0}, {4, true, 33}}},
            {"a pass that passed nothing", {4, 5}, {{0, true, 30}, {Pass}, {1, true, 32}, {1, true, 0}, {2, true, 33}}},
        },
        false);
}

// An answer that says its turn is for that question alone: in a battle of any size one sent again scores nothing, not
// even where its card's place in the next round is in reach, and one that comes late after the next ones scores once.
TEST_F(ATrainingBattle, AnAnswerThatSaysItsTurnScoresAtItsOwnPlaceOnceWhateverTheBattlesSize) {
    const std::vector<int> sizes{2, 3, 4, 5};
    playEach(
        {
            {"sent again after the next one",
             sizes,
             {{0, true, 30}, {1, true, 32}, {0, true, 0}, {2, true, 33}, {3, true, 34}}},
            {"sent again after a wrong one",
             sizes,
             {{0, true, 30}, {1, false, 0}, {0, true, 0}, {2, true, 30}, {2, true, 0}}},
            {"late after the next two",
             sizes,
             {{1, false, 0}, {2, true, 30}, {0, true, 32}, {0, true, 0}, {3, true, 33}, {4, true, 34}}},
            {"lost, with the next round's answers scoring",
             sizes,
             {{0, true, 30}, {2, true, 32}, {3, true, 33}, {4, true, 34}}},
            {"a pass that passed nothing", sizes, {{0, true, 30}, {Pass}, {1, true, 32}, {1, true, 0}, {2, true, 33}}},
            {"a question too far ahead", sizes, {{0, true, 30}, {5, true, 0}, {1, true, 32}}},
        },
        true);
}

// A game that could not load one of the battle's cards asks its questions from the others and counts its turns over
// them: from the missing card on, a turn holds another card at the server, and the answer still scores at its own
// card's place, once.
TEST_F(ATrainingBattle, AGameWithoutOneOfTheCardsCountsItsTurnsOverTheRestAndStillScores) {
    QList<int> questions = cards;
    questions.removeAt(2);
    play(learner, questions, {{0, true, 30}, {1, false, 0}, {2, true, 30}, {3, true, 32}, {2, true, 0}, {4, true, 33}},
         true);
}

// An answer sent again, or one for a card well past the side's, takes nothing and leaves the combo as it was; past the
// last card the battle begins its cards again.
TEST_F(ATrainingBattle, ARepeatOrACardFarAheadScoresNothingAndTheCardsComeRoundAgain) {
    EXPECT_EQ(answer(learner, cards.at(0), true).takePoint, 30);
    const BattleAnsweringAck again = answer(learner, cards.at(0), true);
    EXPECT_EQ(again.takePoint, 0) << "the same answer sent again";
    EXPECT_EQ(again.totalPoint, 30);
    EXPECT_EQ(answer(learner, cards.at(5), true).takePoint, 0) << "a card five places further on";
    EXPECT_EQ(answer(learner, cards.at(1), true).takePoint, 32) << "the combo goes on from the answers in turn";
    for (int turn = 2; turn < cards.size(); ++turn)
        answer(learner, cards.at(turn), false);
    EXPECT_EQ(answer(learner, cards.at(0), true).takePoint, 30) << "the first card again, after the last";
}

TEST(Battles, TheLobbyThatCountsAResultNeverAskedForShowsWhatItOpened) {
    TestServer server;
    server.setClock(Noon);
    TestClient learner = TestClient::guest(server);
    answerRight(learner, 4);
    // The game is closed during the final attack, and comes back to the lobby on its next launch.
    const BattleLobbyEnterAck lobby = learner.call(BattleLobbyEnterReq{});
    EXPECT_EQ(lobby.unlockRobotLevel, 2) << "the robot that the win has opened";
    EXPECT_EQ(learner.call(BattleLobbyEnterReq{}).unlockRobotLevel, 2);
}

TEST(Battles, TheRobotWaitsForTheOpeningAndThenAnswersOnTheServersClock) {
    TestServer server;
    server.setClock(Noon);
    server.seedRandom(7);
    TestClient learner = TestClient::guest(server);
    startTraining(learner, 1);
    learner.call(BattleSyncUpdateReq{});
    server.advanceClock(4.5);
    EXPECT_EQ(learner.call(BattleSyncUpdateReq{}).otherTotalPoint, 0) << "the opening is still playing";

    int taken = 0;
    for (int poll = 0; poll < 40 && taken == 0; ++poll) {
        server.advanceClock(15);
        const BattleSyncUpdateAck sync = learner.call(BattleSyncUpdateReq{});
        taken += *sync.otherTakePoint;
        EXPECT_EQ(learner.call(BattleSyncUpdateReq{}).otherTakePoint, 0) << "each point is told once";
    }
    EXPECT_GE(taken, 30);
}

TEST_F(TwoLearners, TwoSearchingLearnersMeetAndSeeOneResult) {
    searchTogether(ana, ben);
    EXPECT_EQ(ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
    EXPECT_EQ(ben.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
    EXPECT_EQ(ben.call(BattleLobbyStartCancelReq{}).result,
              ThPacket::PacketResult::BattleLobbyStartCancel::AlreadyStart);
    EXPECT_FALSE(ana.call(BattleLobbyMatchingInfoReq{}).memberItem->nickname->isEmpty());
    EXPECT_EQ(cardsOf(ana), cardsOf(ben));

    EXPECT_FALSE(ana.call(BattleSyncUpdateReq{}).bothReady);
    EXPECT_TRUE(ben.call(BattleSyncUpdateReq{}).bothReady);
    answerInTurn(ana, 4);
    const BattleSyncUpdateAck seen = ben.call(BattleSyncUpdateReq{});
    EXPECT_EQ(seen.otherTakePoint, 129);
    EXPECT_EQ(seen.otherTotalPoint, 129);
    EXPECT_EQ(seen.otehrComboCount, 4);

    const BattleResultAck won = ana.call(BattleResultReq{});
    const BattleResultAck lost = ben.call(BattleResultReq{});
    EXPECT_TRUE(won.winner);
    EXPECT_FALSE(lost.winner);
    EXPECT_EQ(won.winCount, 1);
    EXPECT_EQ(lost.loseCount, 1);
    EXPECT_EQ(won.winningStreak, 1);
}

/// The learner's line in the week's battle ranking holds the week's battle score and the battles won that week, both
/// begun again as the week turns, while the result's record counts every win.
TEST_F(TwoLearners, TheWeeksBattleRankingHoldsTheWeeksScoreAndWins) {
    using namespace ThPacket::Ranking;
    const auto anaWins = [&] {
        searchTogether(ana, ben);
        comeIn(ana, ben);
        answerInTurn(ana, 4);
        const BattleResultAck won = ana.call(BattleResultReq{});
        ben.call(BattleResultReq{});
        for (TestClient* learner : {&ana, &ben})
            learner->call(BattleResultExitNtf{});
        return won;
    };
    const auto lineOf = [](TestClient& learner) {
        return *learner
                    .call(RankingReq{
                        .kind = RankingKind::BattleScore, .span = RankingSpan::Overall, .range = RankingRange::Top100})
                    .myRanking;
    };
    const BattleResultAck first = anaWins();
    ASSERT_GT(first.weeklyBattleScore, 0);
    EXPECT_EQ(lineOf(ana).value, first.weeklyBattleScore);
    EXPECT_EQ(lineOf(ana).subValue, 1);
    EXPECT_GT(lineOf(ana).rank, 0);

    const BattleResultAck second = anaWins();
    EXPECT_GT(second.weeklyBattleScore, first.weeklyBattleScore);
    EXPECT_EQ(lineOf(ana).value, second.weeklyBattleScore) << "the week's score so far, not one battle's";
    EXPECT_EQ(lineOf(ana).subValue, 2);

    server.advanceClock(7 * 24 * 3600);
    const BattleResultAck nextWeek = anaWins();
    EXPECT_EQ(nextWeek.winCount, 3) << "the record counts every win";
    EXPECT_LT(nextWeek.weeklyBattleScore, second.weeklyBattleScore) << "the week's score begins again";
    EXPECT_EQ(lineOf(ana).value, nextWeek.weeklyBattleScore);
    EXPECT_EQ(lineOf(ana).subValue, 1) << "the wins of the week before are not this week's";
}

TEST_F(TwoLearners, ALearnerWhoLeavesEndsTheBattleForTheOther) {
    searchTogether(ana, ben);
    comeIn(ana, ben);
    EXPECT_FALSE(ben.call(BattleSyncUpdateReq{}).drawGame);
    const QByteArray anaGuid = *ana.account()->memberItem->userGUID;
    const auto record = [&] {
        return *server.db().row<int, int, int>(
            "SELECT losses, streak, broken_streak FROM battle_players WHERE learner_id = "
            "(SELECT id FROM learners WHERE guid = ?)",
            anaGuid);
    };
    server.db().run("UPDATE battle_players SET streak = 2");
    ana.call(BattleLobbyEnterReq{}); // back in the lobby without a word
    EXPECT_TRUE(ben.call(BattleSyncUpdateReq{}).drawGame);
    EXPECT_EQ(ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::None) << "not in that battle any more";
    EXPECT_EQ(record(), std::tuple(1, 0, 0)) << "a loss, and a streak that no price brings back";
    ana.call(BattleLobbyEnterReq{});
    EXPECT_EQ(record(), std::tuple(1, 0, 0)) << "counted once";
}

TEST_F(TwoLearners, ALearnerWhoLeavesBeforeTheStartCallsTheBattleOffForBoth) {
    searchTogether(ana, ben);
    for (TestClient* client : {&ana, &ben})
        client->call(BattleLobbySyncUpdateReq{});
    EXPECT_FALSE(ben.call(BattleSyncUpdateReq{}).bothReady);
    const auto record = [&](TestClient& learner) {
        return *server.db().row<int, int, int>("SELECT wins, losses, streak FROM battle_players WHERE learner_id = "
                                               "(SELECT id FROM learners WHERE guid = ?)",
                                               guidOf(learner));
    };
    const auto holdings = [&](TestClient& learner) {
        return *server.db().row<int, int>(
            "SELECT exp, (SELECT count(*) FROM items i WHERE i.learner_id = l.id) FROM learners l WHERE guid = ?",
            guidOf(learner));
    };
    const auto bensBefore = holdings(ben);
    ana.call(BattleLobbyEnterReq{}); // back before her first poll of the battle
    EXPECT_TRUE(ben.call(BattleSyncUpdateReq{}).drawGame);
    EXPECT_EQ(ben.statusOf(BattleResultReq{}), 400) << "no winner to count";
    ben.call(BattleResultExitNtf{}); // as the game does once it has told that the battle is called off
    EXPECT_EQ(record(ben), std::tuple(0, 0, 0)) << "no win for a battle that never began";
    EXPECT_EQ(holdings(ben), bensBefore) << "nor its box and experience";
    EXPECT_EQ(record(ana), std::tuple(0, 0, 0)) << "nor a loss";
}

TEST_F(TwoLearners, AResultNeverAskedForStillCountsForBothSides) {
    searchTogether(ana, ben);
    comeIn(ana, ben);
    answerInTurn(ana, 4);
    // Both games are closed during the final attack, and come back to the lobby on their next launch.
    ana.call(BattleLobbyEnterReq{});
    ben.call(BattleLobbyEnterReq{});
    const auto record = [&](TestClient& learner) {
        return *server.db().row<int, int, int>("SELECT wins, losses, streak FROM battle_players WHERE learner_id = "
                                               "(SELECT id FROM learners WHERE guid = ?)",
                                               *learner.account()->memberItem->userGUID);
    };
    EXPECT_EQ(record(ana), std::tuple(1, 0, 1)) << "the win";
    EXPECT_EQ(record(ben), std::tuple(0, 1, 0)) << "the loss";
    ana.call(BattleLobbyEnterReq{});
    EXPECT_EQ(record(ana), std::tuple(1, 0, 1)) << "counted once";
}

TEST_F(TwoLearners, AnOpponentWhoNeverComesCallsTheBattleOffAndAStaleSearcherIsNotMatched) {
    searchTogether(ana, ben);
    ASSERT_EQ(ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
    EXPECT_FALSE(ana.call(BattleSyncUpdateReq{}).drawGame) << "the other side still has time to come";
    server.advanceClock(11);
    const BattleSyncUpdateAck off = ana.call(BattleSyncUpdateReq{});
    EXPECT_FALSE(off.bothReady);
    EXPECT_TRUE(off.drawGame);
    EXPECT_FALSE(ben.call(BattleSyncUpdateReq{}).bothReady) << "a late first poll does not start a called-off battle";

    // Ben searches and then goes silent; Ana, searching later, is not paired with him.
    for (TestClient* client : {&ana, &ben})
        client->call(BattleLobbyEnterReq{});
    ben.call(BattleLobbyStartNtf{});
    server.advanceClock(11);
    ana.call(BattleLobbyStartNtf{});
    EXPECT_EQ(ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinding)
        << "nobody is paired with a searcher who has gone silent";
}

TEST_F(TwoLearners, ALossBreaksTheStreakWhichItsPriceRevivesOnce) {
    ben.call(BattleLobbyEnterReq{});
    server.db().run("UPDATE battle_players SET streak = 3");
    server.db().run("UPDATE learners SET gold_keys = 12");
    searchTogether(ana, ben);
    comeIn(ana, ben);
    answerInTurn(ana, 4);
    const BattleResultAck lost = ben.call(BattleResultReq{});
    EXPECT_EQ(lost.winningStreak, 3) << "the streak that the loss broke, which prices the revival";
    EXPECT_EQ(brokenStreak(server), 3);

    const BattleRevivalWinningStreakAck revived = ben.call(BattleRevivalWinningStreakReq{});
    EXPECT_EQ(revived.goldKey, 7);
    EXPECT_EQ(revived.winningStreak, 3);
    EXPECT_EQ(ben.call(BattleRevivalWinningStreakReq{}).goldKey, 7) << "nothing is left to revive";
    EXPECT_EQ(ben.call(BattleLobbyEnterReq{}).winningStreak, 3);
}

/// A segment that an item adds to a side's gauge reaches the other side's phone as one that an answer adds, so that
/// both show the same gauge, and the rage that it fills.
TEST_F(TwoLearners, ARageSegmentFromAnItemIsToldToTheOtherSide) {
    searchTogether(ana, ben);
    comeIn(ana, ben);
    server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES ((SELECT id FROM learners WHERE guid = "
                    "?), 10500007, 2)",
                    guidOf(ana));
    answerInTurn(ana, 3);
    ASSERT_EQ(ben.call(BattleSyncUpdateReq{}).otherTotalAngryPoint, 3);
    int told = 0;
    int shown = 0;
    for (int use = 0; use < 2; ++use) {
        ASSERT_EQ(ana.call(BattleItemUseReq{.battleItemIndex = 7}).result,
                  ThPacket::PacketResult::BattleItemUse::Success);
        const BattleSyncUpdateAck sync = ben.call(BattleSyncUpdateReq{});
        told += *sync.otherTakeAngryPoint;
        shown = *sync.otherTotalAngryPoint;
    }
    EXPECT_EQ(shown, 5) << "Ana's gauge is full";
    EXPECT_EQ(told, 2) << "each segment is news of Ana's gauge on Ben's phone";
}

TEST(Battles, AnInvitedSeededFriendAnswersWithARobotInTheirName) {
    TestServer server;
    server.setClock(Noon);
    TestClient learner = TestClient::guest(server);
    learner.call(BattleLobbyEnterReq{});
    const auto friends = *learner.call(BattleOnlineFriendReq{}).memberItems;
    ASSERT_FALSE(friends.isEmpty()) << "the seeded friends are online";
    learner.call(BattleFriendStartNtf{.userGUID = *friends.first()->userGUID});
    EXPECT_EQ(learner.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None);

    server.advanceClock(4);
    const BattleFriendSyncUpdateAck accepted = learner.call(BattleFriendSyncUpdateReq{});
    EXPECT_EQ(accepted.state, BattleFriendState::Accept);
    EXPECT_EQ(accepted.friendNickname, *friends.first()->nickname);
    EXPECT_EQ(learner.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None) << "told once";
    EXPECT_EQ(learner.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
    learner.call(ThPacket::User::ChangeUILanguageNtf{.languageType = LanguageType::Japanese});
    const BattleLobbyMatchingInfoAck matched = learner.call(BattleLobbyMatchingInfoReq{});
    EXPECT_EQ(matched.memberItem->nickname, *friends.first()->nickname);
    const QString greeting =
        *server.db().value<QString>("SELECT mention FROM learners WHERE guid = ?", *friends.first()->userGUID);
    const QString shown = *matched.memberGreetingMessage;
    EXPECT_NE(shown, greeting) << "their greeting, in the language that the learner reads";
    EXPECT_EQ(shown, Server::Society::inLanguage(greeting, LanguageType::Japanese));
}

TEST(Battles, OnlyAFriendCanBeInvitedAndAGreetingIsBounded) {
    TestServer server;
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
    ben.call(BattleLobbyEnterReq{});
    const QByteArray benGuid = *server.db().value<QByteArray>(
        "SELECT guid FROM learners WHERE id = (SELECT max(learner_id) FROM battle_players)");
    // A stranger, or a friend who has just unfriended the inviter, hears of nothing; the inviter hears no.
    EXPECT_EQ(ana.statusOf(BattleFriendStartNtf{.userGUID = benGuid}), 200);
    EXPECT_EQ(ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None);
    const BattleFriendSyncUpdateAck refused = ana.call(BattleFriendSyncUpdateReq{});
    EXPECT_EQ(refused.state, BattleFriendState::Refuse);
    EXPECT_EQ(refused.friendNickname,
              *server.db().value<QString>("SELECT nickname FROM learners WHERE guid = ?", benGuid));
    EXPECT_EQ(ana.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None) << "told once";
    EXPECT_EQ(ana.statusOf(BattleMatchingOptionNtf{.greetingMessage = QString(61, 'a')}), 413);
    EXPECT_EQ(ana.statusOf(BattleMatchingOptionNtf{.greetingMessage = QString("hi\u202E")}), 400);
    ana.call(BattleMatchingOptionNtf{.greetingMessage = QString("Good luck!")});
    EXPECT_EQ(ana.call(BattleLobbyEnterReq{}).greetingMessage, "Good luck!");
    EXPECT_EQ(ana.statusOf(BattleTrainingStartNtf{.robotIndex = 5, .contentsType = ContentsType::EverydayLife}), 400)
        << "a robot above the learner's level";
}

TEST(Battles, ARunningBattleHasNoResultAndRecordsNothing) {
    TestServer server;
    server.setClock(Noon);
    TestClient learner = TestClient::guest(server);
    const int card = answerRight(learner, 3);
    const auto record = [&] {
        return *server.db().row<int, int, int, int>(
            "SELECT wins, streak, weekly_score, unlock_robot FROM battle_players ORDER BY learner_id DESC LIMIT 1");
    };
    const auto before = record();
    const int exp = *server.db().value<int>("SELECT exp FROM learners ORDER BY id DESC LIMIT 1");
    EXPECT_EQ(learner.statusOf(BattleResultReq{}), 400) << "95 of 100: the robot is still standing";
    EXPECT_EQ(record(), before);
    EXPECT_EQ(*server.db().value<int>("SELECT exp FROM learners ORDER BY id DESC LIMIT 1"), exp);
    EXPECT_EQ(answer(learner, card, true).totalPoint, 95) << "the battle goes on";
    EXPECT_TRUE(learner.call(BattleResultReq{}).winner);
}

TEST(Battles, TheRobotsPointsAreToldOnceThoughAnItemCameBetweenPolls) {
    TestServer server;
    server.setClock(Noon);
    server.seedRandom(7);
    TestClient learner = TestClient::guest(server);
    startTraining(learner);
    learner.call(BattleSyncUpdateReq{});
    int told = 0;
    int total = 0;
    for (int poll = 0; poll < 20; ++poll) {
        server.advanceClock(15);
        learner.call(BattleItemUseReq{.battleItemIndex = 4}); // one the learner does not have
        const BattleSyncUpdateAck sync = learner.call(BattleSyncUpdateReq{});
        told += *sync.otherTakePoint;
        total = *sync.otherTotalPoint;
    }
    EXPECT_GT(total, 0);
    EXPECT_EQ(told, total);
}

TEST(Battles, AnItemUsedAfterTheBattleRanOutIsKept) {
    using Result = ThPacket::PacketResult::BattleItemUse;
    TestServer server;
    server.setClock(Noon);
    TestClient learner = TestClient::guest(server);
    startTraining(learner);
    learner.call(BattleSyncUpdateReq{});
    const qint64 id = *server.db().value<qint64>("SELECT id FROM learners ORDER BY id DESC LIMIT 1");
    server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, 10500004, 2)", id);
    const auto items = [&] { return *server.db().value<int>("SELECT count FROM items WHERE learner_id = ?", id); };

    server.advanceClock(10);
    EXPECT_NE(learner.call(BattleItemUseReq{.battleItemIndex = 4}).result, Result::CoolTime);
    EXPECT_EQ(items(), 1) << "a running battle takes the item";

    server.advanceClock(400); // past the time limit, with no poll since
    EXPECT_EQ(learner.call(BattleItemUseReq{.battleItemIndex = 4}).result, Result::CoolTime);
    EXPECT_EQ(items(), 1) << "a battle that is over takes nothing";
}

TEST(Battles, AWinIsWorthTheRobotsFiguresAndItsBoxIsDrawnByTheRobotsOdds) {
    TestServer server;
    server.setClock(Noon);
    server.seedRandom(3);
    TestClient learner = TestClient::guest(server);
    ASSERT_TRUE(TableManager::readBuiltInTables());
    const auto robot = BattleTrainingRobotTable::GetRobot(1);
    ASSERT_TRUE(robot);
    std::map<bool, int> byRarity;
    for (int battle = 0; battle < 40; ++battle) {
        server.db().run("UPDATE battle_players SET unlock_robot = 1, weekly_score = 0");
        const BattleResultAck won = winTraining(learner);
        ASSERT_TRUE(won.winner);
        EXPECT_EQ(won.takeUserExp, int(robot->exp));
        EXPECT_EQ(won.weeklyBattleScore, int(robot->score));
        const auto row = std::ranges::find(BattleItemTable::GetItemList(), *won.itemIndex,
                                           [](const auto& item) { return item->itemIndex; });
        ASSERT_NE(row, BattleItemTable::GetItemList().end()) << "a battle item: " << *won.itemIndex;
        EXPECT_TRUE((*row)->resultTreasureBox);
        if (!(*row)->rareItem)
            EXPECT_EQ(won.itemCount, 1) << "a common item comes alone";
        ++byRarity[(*row)->rareItem];
        EXPECT_EQ(*server.db().value<int>("SELECT reward_item FROM battle_sides WHERE learner_id IS NOT NULL "
                                          "ORDER BY battle_id DESC LIMIT 1"),
                  won.itemIndex)
            << "the draw is kept with the battle";
    }
    // Robot 1 gives a common item 70 times in 100.
    EXPECT_GT(byRarity[false], byRarity[true]);
    EXPECT_GT(byRarity[true], 0);
}

TEST(Battles, AKeptDrawIsTheBoxThatTheResultGives) {
    TestServer server;
    server.setClock(Noon);
    TestClient learner = TestClient::guest(server);
    startTraining(learner);
    learner.call(BattleSyncUpdateReq{});
    server.db().run("UPDATE battle_sides SET reward_item = 10500005, reward_count = 2 WHERE learner_id IS NOT NULL");
    answerInTurn(learner, 4);
    const BattleResultAck won = learner.call(BattleResultReq{});
    EXPECT_EQ(won.itemIndex, 10500005);
    EXPECT_EQ(won.itemCount, 2);
    EXPECT_EQ(*server.db().value<int>("SELECT count FROM items WHERE item_index = 10500005"), 2);
}

// A game that is closed or cut off while it waits for a friend's answer withdraws nothing, and the server stops
// counting on its invitation once it stops hearing from it, and tells its inviter so at the game's next poll, unless
// the game has come back into the lobby since, where no box waits for the answer. So it does once the two are no
// friends, or a newer invitation of the inviter takes its place. A return to the lobby leaves no old word behind.
TEST(Battles, AnInvitationIsShownOnlyWhileItsInviterIsThere) {
    const auto benSeesIt = [](AnInvitation& at) {
        ASSERT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset);
    };
    struct Case {
        const char* what;
        std::function<void(AnInvitation&)> meanwhile;
        BattleFriendState benSees;
        BattleFriendState anaHears;
    };
    const std::vector<Case> cases{
        {"Ana's game polls on while she waits", [](AnInvitation& at) { at.anaWaits(12); }, BattleFriendState::Requset,
         BattleFriendState::None},
        {"a moment's silence", [](AnInvitation& at) { at.advanceClock(9); }, BattleFriendState::Requset,
         BattleFriendState::None},
        {"Ana's game was closed while she waited", [](AnInvitation& at) { at.advanceClock(11); },
         BattleFriendState::None, BattleFriendState::Refuse},
        {"Ana's game came back into the lobby at once", [](AnInvitation& at) { at.ana.call(BattleLobbyEnterReq{}); },
         BattleFriendState::None, BattleFriendState::None},
        {"Ana's game was closed while she waited, and came back into the lobby",
         [](AnInvitation& at) {
             at.advanceClock(11);
             at.ben.call(BattleFriendSyncUpdateReq{});
             at.ana.call(BattleLobbyEnterReq{});
         },
         BattleFriendState::None, BattleFriendState::None},
        {"Ben saw the box, and then Ana's game went silent",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.advanceClock(11);
         },
         BattleFriendState::Cancel, BattleFriendState::Refuse},
        {"Ben's game was closed with the box open, and is back in the lobby",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.ben.call(BattleLobbyEnterReq{});
         },
         BattleFriendState::Requset, BattleFriendState::None},
        {"Cleo's newer invitation was withdrawn before Ben saw it",
         [](AnInvitation& at) {
             at.advanceClock(1);
             at.cleo.call(BattleFriendStartNtf{.userGUID = guidOf(at.ben)});
             at.cleo.call(BattleLobbyEnterReq{});
         },
         BattleFriendState::Requset, BattleFriendState::None},
        {"Ana invited Cleo instead once Ben saw the box",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.ana.call(BattleFriendStartNtf{.userGUID = guidOf(at.cleo)});
         },
         BattleFriendState::Cancel, BattleFriendState::None},
        {"Ana invited Cleo instead once Ben saw the box, and Ben's game came back into the lobby",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.ana.call(BattleFriendStartNtf{.userGUID = guidOf(at.cleo)});
             at.ben.call(BattleLobbyEnterReq{});
         },
         BattleFriendState::None, BattleFriendState::None},
        {"Ana took it back once Ben saw the box, and Ben's game came back into the lobby",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.ana.call(BattleFriendStartCancelNtf{});
             at.ben.call(BattleLobbyEnterReq{});
         },
         BattleFriendState::None, BattleFriendState::None},
        {"Ben said yes, and Ana's game came back into the lobby before it heard",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.ben.call(BattleFriendStartReplyNtf{.accept = true});
             at.ana.call(BattleLobbyEnterReq{});
         },
         BattleFriendState::None, BattleFriendState::None},
        {"Cleo's newer invitation came while Ben's box was open, and he said no to it",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.advanceClock(1);
             at.cleo.call(BattleFriendStartNtf{.userGUID = guidOf(at.ben)});
             ASSERT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).friendNickname,
                       *at.cleo.account()->memberItem->nickname);
             at.ben.call(BattleFriendStartReplyNtf{.accept = false});
         },
         BattleFriendState::Requset, BattleFriendState::None},
        {"Ben unfriended Ana before he saw it",
         [](AnInvitation& at) { at.ben.call(ThPacket::StudyMember::FriendDeleteNtf{.userGUID = guidOf(at.ana)}); },
         BattleFriendState::None, BattleFriendState::Refuse},
        {"Ana blocked Ben once he saw the box",
         [&](AnInvitation& at) {
             benSeesIt(at);
             at.ana.call(ThPacket::StudyMember::FriendBlockNtf{.userGUID = guidOf(at.ben), .cancelBlock = false});
         },
         BattleFriendState::Cancel, BattleFriendState::Refuse},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        AnInvitation at;
        each.meanwhile(at);
        const BattleFriendSyncUpdateAck seen = at.ben.call(BattleFriendSyncUpdateReq{});
        EXPECT_EQ(seen.state, each.benSees);
        if (seen.state != BattleFriendState::None)
            EXPECT_EQ(seen.friendNickname, *at.ana.account()->memberItem->nickname);
        at.advanceClock(3);
        const BattleFriendSyncUpdateAck heard = at.ana.call(BattleFriendSyncUpdateReq{});
        EXPECT_EQ(heard.state, each.anaHears);
        if (heard.state != BattleFriendState::None)
            EXPECT_EQ(heard.friendNickname, *at.ben.account()->memberItem->nickname);
        EXPECT_EQ(at.ana.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None) << "Ana is told once";
        EXPECT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None)
            << "shown once, and a withdrawn one stays withdrawn though Ana is back";
    }
}

TEST(Battles, AYesToAnInvitationThatNoLongerStandsStartsNoBattleAndTellsOfTheWithdrawal) {
    struct Case {
        const char* what;
        std::function<void(AnInvitation&)> meanwhile;
        bool battles;
    };
    const std::vector<Case> cases{
        {"Ana waits on", [](AnInvitation& at) { at.anaWaits(12); }, true},
        {"Ana's game was cut off", [](AnInvitation& at) { at.advanceClock(11); }, false},
        {"Ben unfriended Ana",
         [](AnInvitation& at) { at.ben.call(ThPacket::StudyMember::FriendDeleteNtf{.userGUID = guidOf(at.ana)}); },
         false},
        {"Ana blocked Ben",
         [](AnInvitation& at) {
             at.ana.call(ThPacket::StudyMember::FriendBlockNtf{.userGUID = guidOf(at.ben), .cancelBlock = false});
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        AnInvitation at;
        ASSERT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset);
        each.meanwhile(at);
        at.ben.call(BattleFriendStartReplyNtf{.accept = true});
        EXPECT_EQ(at.ben.call(BattleLobbySyncUpdateReq{}).myState,
                  each.battles ? MyBattleLobbyState::MemberFinded : MyBattleLobbyState::None);
        const BattleFriendSyncUpdateAck told = at.ben.call(BattleFriendSyncUpdateReq{});
        EXPECT_EQ(told.state, each.battles ? BattleFriendState::None : BattleFriendState::Cancel);
        if (!each.battles)
            EXPECT_EQ(told.friendNickname, *at.ana.account()->memberItem->nickname);
        EXPECT_EQ(at.ana.call(BattleFriendSyncUpdateReq{}).state,
                  each.battles ? BattleFriendState::Accept : BattleFriendState::Refuse)
            << "Ana, back, is not sent into a battle that was never made";
    }
}

// Either side may have met Cleo at random while the invitation waited: the battle that is on stays, and the invitation
// is withdrawn as one that no longer stands, also when a seeded friend's robot would have answered it.
TEST(Battles, AnInvitationAnsweredWhileEitherSideIsInABattleIsWithdrawnAndThatBattleStays) {
    struct Case {
        const char* what;
        bool anaMet; ///< Ana, else Ben, met Cleo.
        bool seeded; ///< Ana invited a seeded friend instead of Ben.
    };
    for (const Case& each : {Case{"Ben met Cleo", false, false}, Case{"Ana met Cleo", true, false},
                             Case{"Ana met Cleo, her seeded friend answers", true, true}}) {
        SCOPED_TRACE(each.what);
        AnInvitation at;
        if (each.seeded) {
            const auto friends = *at.ana.call(BattleOnlineFriendReq{}).memberItems;
            const auto seeded = std::ranges::find_if(friends, [&](const auto& member) {
                return *member->userGUID != guidOf(at.ben) && *member->userGUID != guidOf(at.cleo);
            });
            ASSERT_NE(seeded, friends.end());
            at.ana.call(BattleFriendStartNtf{.userGUID = *(*seeded)->userGUID});
        } else {
            ASSERT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset);
        }
        TestClient& met = each.anaMet ? at.ana : at.ben;
        met.call(BattleLobbyStartNtf{});
        at.cleo.call(BattleLobbyStartNtf{});
        ASSERT_EQ(at.cleo.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
        const auto battleOf = [&](TestClient& learner) {
            return at.db().value<std::optional<qint64>>(
                "SELECT battle_id FROM battle_players WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
                guidOf(learner));
        };
        const auto random = battleOf(met);
        ASSERT_TRUE(random && *random);

        if (each.seeded) {
            at.advanceClock(4);
        } else {
            at.ben.call(BattleFriendStartReplyNtf{.accept = true});
            EXPECT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Cancel);
        }
        EXPECT_EQ(at.ana.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Refuse);
        EXPECT_EQ(battleOf(met), random);
        EXPECT_EQ(battleOf(at.cleo), random);
        EXPECT_EQ(at.db().value<int>("SELECT count(*) FROM battles WHERE kind = 1"), 0) << "no friend battle";
    }
}

// Ben says yes just as Ana takes her invitation back, and her game, which has not heard of the yes, goes on to a
// search. The battle that the yes made, which her game never came to, is left: her search meets Cleo at random, and Ben
// hears that the other side never came. A taking back that comes once her game has heard of the yes, which sends it to
// that battle, or once it has come to the battle, leaves it be.
TEST(Battles, AnInviterWhoTakesTheInvitationBackAsTheFriendSaysYesIsNotHeldInThatBattle) {
    struct Case {
        const char* what;
        bool heard; ///< Ana's game was told of the yes before the taking back came.
        bool came;  ///< Ana's game polled the battle before the taking back came.
    };
    for (const Case& each : {Case{"Ana's game never came", false, false}, Case{"Ana's game heard the yes", true, false},
                             Case{"Ana's game came to the battle", false, true}}) {
        SCOPED_TRACE(each.what);
        AnInvitation at;
        ASSERT_EQ(at.ben.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset);
        at.ben.call(BattleFriendStartReplyNtf{.accept = true});
        ASSERT_EQ(at.ben.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
        at.ben.call(BattleSyncUpdateReq{});
        if (each.heard)
            ASSERT_EQ(at.ana.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Accept);
        if (each.came)
            at.ana.call(BattleSyncUpdateReq{});
        at.ana.call(BattleFriendStartCancelNtf{});
        if (each.heard || each.came) {
            EXPECT_EQ(at.ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
            at.ana.call(BattleSyncUpdateReq{});
            const BattleSyncUpdateAck told = at.ben.call(BattleSyncUpdateReq{});
            EXPECT_TRUE(told.bothReady);
            EXPECT_FALSE(told.drawGame);
            continue;
        }
        const BattleSyncUpdateAck told = at.ben.call(BattleSyncUpdateReq{});
        EXPECT_TRUE(told.drawGame);
        EXPECT_FALSE(told.bothReady);
        at.ana.call(BattleLobbyStartNtf{});
        EXPECT_EQ(at.ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinding);
        at.cleo.call(BattleLobbyStartNtf{});
        ASSERT_EQ(at.cleo.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
        EXPECT_EQ(at.ana.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
        EXPECT_EQ(at.db().value<int>("SELECT kind FROM battles ORDER BY id DESC LIMIT 1"), 0) << "a random battle";
        EXPECT_EQ(at.ana.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None) << "no word of the yes";
    }
}

// An account that is gone answers for nobody: its inviter hears no, in the name it invited, and the game has nothing to
// quit over. An id that names nobody has no name to give, and the game keeps the one it invited.
TEST(Battles, AnInvitationToAnAccountThatIsGoneIsRefused) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "an id that names nobody" : "Ben deleted his account after the invitation");
        AnInvitation at;
        const QString bensName = *at.ben.account()->memberItem->nickname;
        if (before)
            EXPECT_EQ(at.ana.statusOf(BattleFriendStartNtf{.userGUID = QByteArray(12, '\x7f')}), 200);
        else
            at.ben.call(ThPacket::Login::MemberLeaveReq{});
        at.advanceClock(3);
        const BattleFriendSyncUpdateAck heard = at.ana.call(BattleFriendSyncUpdateReq{});
        EXPECT_EQ(heard.state, BattleFriendState::Refuse);
        EXPECT_EQ(heard.friendNickname, before ? QString() : bensName);
        EXPECT_EQ(at.ana.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::None) << "told once";
    }
}
