/*
 * Checks the rules of the typing and unscramble quiz: how a sentence is shown with its word
 * blanked or replaced, where the bonus round falls, when a week begins, and which limits, grades,
 * robots and tiers apply. GetViewSentence is called in two forms: with a number it picks the word
 * if none is chosen yet, with a text it puts that text in the word's place. A test therefore sets
 * CorrectVoca itself or makes the number call first.
 */
#include "games/quizquiz/QuizQuizInfo.h"
#include "games/quizquiz/QuizQuizMemberInfo.h"
#include "games/quizquiz/QuizQuizPopups.h"
#include "protocol/Common.h"
#include "tables/Card.h"
#include "tables/quiz/QuizQuizTables.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QuizQuizInfo::Question typingQuestion(const QString& sentence, int blank) {
    QuizQuizInfo::Question question;
    question.card = std::make_shared<Card>();
    question.card->sentence = sentence;
    question.CorrectVocaIndex = blank;
    question.CorrectVoca = QStringLiteral("x"); // chosen already
    return question;
}

} // namespace

TEST(QuizQuizQuestion, TheBlankKeepsOnlyTheMarksThatEndItsWord) {
    struct Case {
        QString sentence;
        int blank;
        QString voca;
        QString replace;
        QString shown;
    };
    // The replacement takes the place of the whole word, hyphen included, and only the marks after
    // the word stay: "well-known." becomes nine underscores and a full stop. A word that begins
    // with a capital passes it on, even behind a color tag, so he___ is shown as He___.
    const QList<Case> cases{
        {"Hello, world.", 0, "hello", "_____", "_____, world."},
        {"Hello, world.", 0, "hello", "he___", "He___, world."},
        {"Hello, world.", 0, "hello", "<color=#D5804E>hello</color>", "<color=#D5804E>Hello</color>, world."},
        {"It is well-known.", 2, "wellknown", "_________", "It is _________."},
        {"It is well-known", 2, "wellknown", "_________", "It is _________"},
        {"I said no!?", 2, "no", "<color=#ff0000>on</color>", "I said <color=#ff0000>on</color>!?"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.replace.toStdString());
        QuizQuizInfo::Question question = typingQuestion(test.sentence, test.blank);
        question.CorrectVoca = test.voca;
        EXPECT_EQ(question.GetViewSentence(test.replace), test.shown);
    }
}

/// A sentence with a space too many still blanks one of its words, the one that is then to be typed.
TEST(QuizQuizQuestion, ASpaceTooManyInTheSentenceBlanksTheWordThatIsAsked) {
    for (const QString& sentence : {"I  like.", " I like.", "I like.  "}) {
        SCOPED_TRACE(sentence.toStdString());
        QuizQuizInfo::Question question;
        question.card = std::make_shared<Card>();
        question.card->sentence = sentence;
        // This call has to come first, because it picks the word that the next two checks depend
        // on. The four underscores match the letters of "like", and the surplus spaces are gone
        // from the result.
        EXPECT_EQ(question.GetViewSentence(0), "I ____.");
        EXPECT_EQ(question.CorrectVoca, "like");
        EXPECT_EQ(question.GetViewSentence("<color=#ff0000>lik</color>"), "I <color=#ff0000>lik</color>.");
    }
}

TEST(QuizQuizQuestion, TheCapitalOfAnEnglishWordIsTheSameOnAMachineOfAnyLanguage) {
    const QLocale before;
    // Turkish turns i into a dotted capital, so a conversion by the default locale would fail
    // here. The default holds for the whole process, so it is put back before other tests run.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QuizQuizInfo::Question question = typingQuestion("Island life.", 0);
    question.CorrectVoca = "island";
    const QString shown = question.GetViewSentence("island");
    QLocale::setDefault(before);
    EXPECT_EQ(shown, "Island life.");
}

TEST(QuizQuizQuestion, AnUnscrambleQuestionShowsItsSentenceAndTheBonusNeverFallsOnTheFirstRounds) {
    QuizQuizInfo::Question question = typingQuestion("Hello, world.", 0);
    question.InputType = QuizInputType::Unscramble;
    EXPECT_EQ(question.GetViewSentence(0), "Hello, world.");

    for (int game = 0; game < 50; ++game) {
        QList<std::shared_ptr<Card>> cards;
        QList<BasicCardInfoPtr> infos;
        for (int index = 1; index <= 6; ++index) {
            auto card = std::make_shared<Card>();
            card->cardIndex = index;
            cards.append(card);
            infos.append(std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = qint16(index)}));
        }
        QuizQuizInfo info;
        info.SetCards(cards, infos);
        ASSERT_EQ(info.Questions.size(), 6);
        int bonus = -1;
        for (int round = 0; round < 6; ++round) {
            if (info.Questions[round]->IsBonus) {
                EXPECT_EQ(bonus, -1) << "one bonus round";
                bonus = round;
            }
        }
        // A game without a bonus leaves -1 and fails here too. Together with the check in the loop
        // this demands exactly one bonus, in the third round or later.
        EXPECT_GE(bonus, 2);
        // The info still holds six questions from the call before, so the empty list also shows
        // that a mismatch, six cards against five infos, clears the old ones.
        info.SetCards(cards, infos.mid(1));
        EXPECT_TRUE(info.Questions.isEmpty()) << "lists of different length give no questions";
    }
}

TEST(QuizQuizQuestion, TheWeekBeginsOnMondayInKoreanTime) {
    // Korea is nine hours ahead of UTC: 15:30 on Sunday the 27th is already 00:30 on Monday the
    // 28th there. An hour earlier it is 23:30 on Sunday, which still belongs to the week of Monday
    // the 21st.
    EXPECT_EQ(QuizQuizInfo::weekOf(QDateTime(QDate(2026, 12, 27), QTime(15, 30), QTimeZone::utc())), "261228");
    EXPECT_EQ(QuizQuizInfo::weekOf(QDateTime(QDate(2026, 12, 27), QTime(14, 30), QTimeZone::utc())), "261221");
}

TEST(QuizQuizMembers, TimeLimitsGradesAndRobots) {
    const QuizQuizMemberInfo learner(nullptr, 2300, 4000, 75, 70);
    EXPECT_EQ(learner.GetRemainTime(QuizInputType::Typing_Voca), 7);
    EXPECT_EQ(learner.GetRemainTime(QuizInputType::Unscramble), 6);
    EXPECT_EQ(QuizQuizMemberInfo(nullptr, 1000, 0, 0, 0).GetRemainTime(QuizInputType::Unscramble), 9);
    for (const auto& [score, grade] : {std::pair{1099, 0}, {1100, 1}, {1700, 2}, {2300, 3}, {3500, 4}})
        EXPECT_EQ(QuizQuizMemberInfo::gradeOf(score), grade) << score;

    for (int row = 0; row < 12; ++row) {
        const auto robot = QuizQuizMemberInfo::GetMemberInfo(row);
        EXPECT_TRUE(robot->IsBot);
        EXPECT_GT(robot->Typing, 0) << row;
        EXPECT_FALSE(robot->Member->equipItems->isEmpty()) << row;
    }
    EXPECT_EQ(QuizQuizMemberInfo::GetEquipItems(0).first(), 10000003);
    EXPECT_EQ(QuizQuizMemberInfo::GetEquipItems(12).size(), 6) << "any other row";
    EXPECT_EQ(QuizQuizBotInfo::GetBotInfo(13)->index, 1);
    // The last argument is a percentage: 45 gives a rate of at most 0.45, while 90 is held down to
    // 0.5.
    EXPECT_LE(QuizQuizMemberInfo(nullptr, 0, 0, 0, 45).GetCorrectRate(), 0.45f);
    EXPECT_EQ(QuizQuizMemberInfo(nullptr, 0, 0, 0, 90).GetCorrectRate(), 0.5f);
}

TEST(QuizQuizTiers, EveryScoreHasATierAndTheTopOneHasNoEnd) {
    const auto tiers = QuizQuizTierInfo::Infos();
    ASSERT_FALSE(tiers.isEmpty());
    EXPECT_LE(tiers.first()->MinScore, QuizQuizTierInfo::LowestScore);
    EXPECT_EQ(QuizQuizTierInfo::GetInfo(0), QuizQuizTierInfo::GetInfo(500));
    const auto& second = tiers.at(1);
    EXPECT_EQ(QuizQuizTierInfo::GetInfo(second->MinScore), second);
    EXPECT_EQ(QuizQuizTierInfo::GetInfo(second->MinScore - 1)->MaxScore(), second->MinScore - 1);
    EXPECT_EQ(tiers.last()->MaxScore(), -1);
    // An upper bound of -1, which the last tier's MaxScore returns, means no end, so nothing but a
    // tab follows the tilde.
    EXPECT_EQ(Popup_Zentor_TierList::range(3500, -1), "3500 ~ \t");
    EXPECT_EQ(Popup_Zentor_TierList::rows().size(), tiers.size());
}
