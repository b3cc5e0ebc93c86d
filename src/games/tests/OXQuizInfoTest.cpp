/*
 * Checks the rules of the statement quiz on small cards built in memory: how graded answers add
 * up, which cards become questions, when a statement counts as true, and how the top bar shows
 * time and score. The scoring tests fill Questions by hand and call Grade, while the tests of
 * question making pass cards to CreateQuestions and inspect the list it leaves. Each test makes
 * its own objects, so their order does not matter.
 */
#include "games/ox/OXQuizInfo.h"
#include "games/ox/OXQuizScreens.h"
#include "tables/Card.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<Card> sentenceCard(int index, QList<Card::Example> chunks) {
    auto card = std::make_shared<Card>();
    card->cardIndex = index;
    card->vocaInterpret = "meaning " + QString::number(index);
    card->vocaMeaningWrongExamples = {"other meaning"};
    card->sentenceExamples[AnswerLevel::Level1] = std::move(chunks);
    return card;
}

std::shared_ptr<Card> sentenceCard(int index) {
    return sentenceCard(index, {{"I get up", {"I get down"}}, {"at seven.", {"at eleven."}}});
}

OXQuizInfo::Question question(int takeScore, int reduceScore) {
    // GenerateAnswers stays empty, which is enough for tests that look at scores alone.
    // ReduceScore is given as a negative number: 35 with -5 becomes 30.
    return {.Card = sentenceCard(1), .TakeScore = takeScore, .ReduceScore = reduceScore};
}

TEST(OXQuizInfo, RightAnswersEarnTheirPointsAndTheComboFromTheSecondInARow) {
    OXQuizInfo info;
    info.Questions = {question(10, -5)};
    QList<int> scores;
    // The one question is graded five times without the test moving CurrentIndex. The second right
    // answer in a row earns 10 + 2 and the third 10 + 3, hence 10, 22, 35. The wrong one takes 5
    // and ends the run, so the last earns a plain 10.
    for (const bool right : {true, true, true, false, true}) {
        info.Grade(right);
        scores.append(info.TakeScore);
    }
    EXPECT_EQ(scores, (QList<int>{10, 22, 35, 30, 40}));
    EXPECT_EQ(info.CorrectCount, 4);
    EXPECT_EQ(info.TotalCount, 5);
}

TEST(OXQuizInfo, AWrongAnswerNeverTakesTheScoreBelowZero) {
    OXQuizInfo info;
    info.Questions = {question(3, 0), question(0, -5)};
    info.Grade(true);
    // The total is 3 here and a loss of 5 would make it -2, so the 0 expected below shows the
    // lower limit at work.
    info.CurrentIndex = 1;
    info.Grade(false);
    EXPECT_EQ(info.TakeScore, 0);
    EXPECT_EQ(OXQuizUI::scoreEffectText(-5), "-5");
    EXPECT_EQ(OXQuizUI::scoreEffectText(0), "0");
    EXPECT_EQ(OXQuizUI::scoreEffectText(10), "+10");
}

TEST(OXQuizInfo, ACardThatCameWithoutWhatItsStatementSaysIsNotAsked) {
    const auto withoutMeaning = sentenceCard(3);
    withoutMeaning->vocaInterpret.clear();
    for (const bool isOnlyVoca : {false, true}) {
        SCOPED_TRACE(isOnlyVoca ? "words only" : "sentences");
        OXQuizInfo info;
        // The second card is unfit only for the mode at hand: it lacks a meaning for words, or
        // chunks for sentences. The two questions left are both card 1, asked twice.
        info.CreateQuestions({sentenceCard(1), isOnlyVoca ? withoutMeaning : sentenceCard(2, {})}, isOnlyVoca);
        ASSERT_EQ(info.Questions.size(), 2);
        for (const OXQuizInfo::Question& asked : info.Questions) {
            EXPECT_EQ(asked.Card->cardIndex, 1);
            EXPECT_FALSE(asked.GenerateAnswers.join("").isEmpty());
        }
    }
}

TEST(OXQuizInfo, EachCardIsAskedTwiceAndTheQuestionsComeAgainWithoutEnd) {
    OXQuizInfo info;
    info.CreateQuestions({sentenceCard(1), nullptr, sentenceCard(2), sentenceCard(3)}, false);
    ASSERT_EQ(info.Questions.size(), 6);
    for (const OXQuizInfo::Question& asked : info.Questions)
        EXPECT_EQ(asked.GenerateAnswers.size(), 2);
    // Six is one past the last question. CurrentQuestion itself sets the index back to 0, so
    // reading the question can change the game's state.
    info.CurrentIndex = 6;
    EXPECT_NO_FATAL_FAILURE(info.CurrentQuestion());
    EXPECT_EQ(info.CurrentIndex, 0);
}

TEST(OXQuizInfo, AStatementIsTrueWhenItSaysWhatTheCardSays) {
    const auto card = sentenceCard(1);
    const auto withoutWrongs = sentenceCard(2, {{"Take", {}}, {"an umbrella.", {}}});
    struct Case {
        std::shared_ptr<Card> card;
        QStringList statement;
        bool isOnlyVoca;
        bool isTrue;
    };
    // A closing full stop does not make a word statement false: "meaning 1." still matches
    // "meaning 1".
    const QList<Case> cases{
        {card, {"I get up", "at seven."}, false, true},
        {card, {"I get up", "at eleven."}, false, false},
        {withoutWrongs, {"Take", "an umbrella."}, false, true},
        {card, {"meaning 1"}, true, true},
        {card, {"meaning 1."}, true, true},
        {card, {"other meaning"}, true, false},
    };
    for (const Case& one : cases) {
        const OXQuizInfo::Question asked{.Card = one.card, .GenerateAnswers = one.statement};
        EXPECT_EQ(asked.isTrue(one.isOnlyVoca), one.isTrue) << one.statement.join('|').toStdString();
    }
    // An altered statement of a card whose chunks have no wrong examples stays the card's own.
    OXQuizInfo info;
    info.CreateQuestions({withoutWrongs}, false);
    for (const OXQuizInfo::Question& asked : info.Questions)
        EXPECT_TRUE(asked.isTrue(false));
}

TEST(OXQuizTopUI, TheTimeWarnsBelowTwentyAndIsUrgentBelowTen) {
    OXQuizTopUI top;
    const QList<std::pair<int, OXQuizTopUI::Tone>> cases{{20, OXQuizTopUI::Tone::Plain},
                                                         {19, OXQuizTopUI::Tone::Warning},
                                                         {10, OXQuizTopUI::Tone::Warning},
                                                         {9, OXQuizTopUI::Tone::Urgent},
                                                         {-1, OXQuizTopUI::Tone::Urgent}};
    for (const auto& [time, tone] : cases) {
        top.SetRemainTime(time);
        EXPECT_EQ(top.timeTone(), tone) << time;
    }
    // Relies on -1 being the last case of the loop above.
    EXPECT_EQ(top.remainTime(), 0) << "a time below zero shows as zero";
    top.SetScore(1234);
    EXPECT_EQ(top.scoreText(), "1,234");
    EXPECT_TRUE(top.scoreHigh());
    top.SetScore(30);
    EXPECT_FALSE(top.scoreHigh());
}

} // namespace
