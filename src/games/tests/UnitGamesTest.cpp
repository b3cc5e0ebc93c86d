/*
 * Runs the quiz managers through their start and end conditions with a learner who holds a single
 * card. The fixture prepares the account, the held card and a matching table card, and a test
 * hands that card over through a Setup before it calls Start or Init. Managers, setups and
 * settings are reached through static accessors, so a test writes the values it depends on first
 * and reads the outcome from the same shared objects. The last test needs no learner and drives
 * the play screen by its signals.
 */
#include "games/jump/VocaJumpManager.h"
#include "games/ox/OXQuizManager.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "games/quizquiz/QuizQuizScreens.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/Quiz.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "support/EngineTest.h"
#include "tables/Card.h"

namespace {

/// A learner who holds card 1 of the current course, and a unit game over it, with no quiz information from the
/// server.
class UnitGames : public EngineTest {
protected:
    // The account data goes in before the current course is asked for. The held card and the table
    // card must agree in course and in index 1, or the learner would not hold the card that is
    // being played.
    UnitGames() {
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
        const ContentsType course = MyAccount::CurrentContentsType();
        UserCardProcessor::InsertCard(std::make_shared<UserCardItem>(UserCardItem{
            .baseCardInfo = std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = 1, .contentsType = course}),
            .cardAttributFlag = 1}));
        auto card = std::make_shared<Card>();
        card->contentsType = course;
        card->cardIndex = 1;
        card->vocabulary = "apple";
        card->vocaInterpret = "사과";
        card->sentenceExamples[AnswerLevel::Level1] = {{"I eat", {"I drink"}}, {"an apple.", {"a stone."}}};
        cards = {card};
    }

    QList<std::shared_ptr<Card>> cards;
};

TEST_F(UnitGames, WithoutQuizInformationEachGameHasSixtySeconds) {
    // The 60 seconds are the fallback, so the test means nothing if quiz information is present.
    ASSERT_FALSE(Packet::Quiz::quizInfoAck());
    OXQuizInfo::Setup::Instance().CardList = cards;
    OXQuizManager& quiz = OXQuizManager::Instance();
    quiz.Start();
    // Shows that the quiz took the card given to it and did not fall back to test mode, as it does
    // without cards.
    ASSERT_FALSE(quiz.property("isTestMode").toBool());
    EXPECT_EQ(quiz.info().RemainTime, 60);

    GameInfo::Setup::Instance().CardList = cards;
    VocaJumpManager& jump = VocaJumpManager::Instance();
    jump.Init();
    EXPECT_EQ(jump.info().RemainTime, 60);
}

TEST_F(UnitGames, ACompletedQuizTakesNoMoreAnswers) {
    OXQuizInfo::Setup::Instance().CardList = cards;
    OXQuizManager& quiz = OXQuizManager::Instance();
    quiz.Start();
    step(0.1);
    // The quiz is ended before any answer. One right and one wrong answer follow, so a total of 0
    // shows that neither kind is counted.
    quiz.GoToResult(1);
    quiz.CheckCorrect(true);
    quiz.CheckCorrect(false);
    EXPECT_EQ(quiz.info().TotalCount, 0);
}

TEST_F(UnitGames, AQuizWithoutCardsIsOfTheFirstUnit) {
    // Any unit other than 1 would do: it proves that Start sets the value.
    OXQuizInfo::Setup::Instance().OXUnitIndex = 7;
    MyAccount::UserCardItemDictionary().clear();
    OXQuizManager& quiz = OXQuizManager::Instance();
    quiz.Start();
    EXPECT_TRUE(quiz.property("isTestMode").toBool());
    EXPECT_EQ(OXQuizInfo::Setup::Instance().OXUnitIndex, 1);
}

// The first Start turns the contest into practice but keeps its input type. The second finds
// practice already set and goes back to unscrambling, so the kept type lasts for one game.
TEST_F(UnitGames, AContestWithoutTheWeeksAnswerIsPractisedInTheKindItHad) {
    QuizQuizInfo::Settings& settings = QuizQuizInfo::settings();
    settings.s_Type = QuizQuizInfo::PlayType::Challenge;
    settings.s_InputType = QuizInputType::Typing_Voca;
    QuizQuizManager::Instance().Start();
    EXPECT_EQ(settings.s_Type, QuizQuizInfo::PlayType::Bootcamp);
    EXPECT_EQ(settings.s_InputType, QuizInputType::Typing_Voca);

    QuizQuizManager::Instance().Start();
    EXPECT_EQ(settings.s_InputType, QuizInputType::Unscramble) << "practice unscrambles";
}

using QuizQuizTiming = EngineTest;

// The clicks follow each other at once, so the measured gap may be zero. It has to count as a
// millisecond: 60,000 ms in a minute over 1 ms gives 60,000 letters a minute.
TEST_F(QuizQuizTiming, TwoTapsInOneMillisecondMeasureASpeedAndNoInfinity) {
    QuizQuizPlayUI play;
    emit play.typingInput()->clicked(0, 1);
    EXPECT_GE(play.reactionTime(), 250) << "a first tap counts as at least 500 ms";
    emit play.typingInput()->clicked(0, 2);
    EXPECT_FLOAT_EQ(play.typing(), 60'000) << "one letter in a millisecond";
}

} // namespace
