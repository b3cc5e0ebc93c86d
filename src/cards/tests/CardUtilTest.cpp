/*
 * Checks how CardUtil alters, blanks and judges answers made of sentence chunks, and how it finds
 * the next blank.
 */
#include "cards/CardUtil.h"

#include "protocol/Common.h"
#include "support/Printers.h"
#include "tables/Card.h"

namespace {

using namespace CardUtil;

TEST(CardUtil, AltersAsManyChunksAsAskedAndAsItCan) {
    Card card;
    card.sentenceExamples[AnswerLevel::Level2] = {{"I like", {"I likes"}}, {"green", {}}, {"tea.", {"teas."}}};
    const auto level = AnswerLevel::Level3;

    // Nine are asked for but two chunks have alternatives, so both change and "green" stays, which
    // is why chunk 1 is still correct.
    const QStringList wrong = GenerateWrongUserAnswer(card, level, 9);
    EXPECT_EQ(GetSentenceFromList(wrong), "I likes green teas.");
    EXPECT_FALSE(IsCorrectUserAnswers(card, level, wrong));
    EXPECT_TRUE(IsCorrectUserAnswer(card, level, wrong, 1));
    EXPECT_FALSE(IsCorrectUserAnswers(card, level, {"I like"}));
    EXPECT_TRUE(IsCorrectUserAnswers(card, level, GenerateWrongUserAnswer(card, level, 0)));
    EXPECT_EQ(GenerateCorrectUserAnswerWithBlank(card, level, 2).count(QString()), 2);
    EXPECT_TRUE(GenerateWrongUserAnswer(Card{}, level, 1).isEmpty());
}

TEST(CardUtil, TheNextBlankGoesRound) {
    EXPECT_EQ(SetNextAnswerIndex({"a", "", "c", ""}, 1), 3);
    // The search passes the end and starts over at 0; with no blank left it gives -1.
    EXPECT_EQ(SetNextAnswerIndex({"", "b"}, 1), 0);
    EXPECT_EQ(SetNextAnswerIndex({"a", "b"}, 0), -1);
}

} // namespace
