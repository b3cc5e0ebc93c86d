/*
 * Asks sentence and listening questions about small made-up cards, and compares the row, the
 * buttons and the points with what the taps should lead to. The row is read as one text, such as
 * "I|_|_". Two tests ask no question: one calls the chunk helpers directly, and the other runs the
 * hint box's timer by itself.
 */
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/effects/HintTextBoxTimer.h"
#include "lesson/questions/tests/QuestionTest.h"

using namespace testing;
using ChunkQuestions = QuestionTest;

TEST_F(ChunkQuestions, ChoicesFollowTheFirstOpenBlankAndIgnoreADoubleTap) {
    setSentence({"I", "like", "tea."});
    askSentence(InputType::MultipleChoice);
    tap({"I"});
    // This click skips the wait that tap() makes, so it lands before the input takes clicks again
    // and must place nothing.
    buttons("like").first()->OnClickExample();
    EXPECT_EQ(row(), "I|_|_");

    tap({"like"});
    // Taking back the first word leaves the second where it is. The next tap therefore fills slot
    // 0, and the one after it skips to slot 2.
    words()[0]->OnClickQuestionWord();
    EXPECT_EQ(row(), "_|like|_");
    tap({"I", "tea."});
    EXPECT_EQ(row(), "I|like|tea");
    EXPECT_TRUE(checksRight());
    EXPECT_EQ(asker.finishedCount, 1);

    // The card's closing direction has to end between 1.2 and 1.4 seconds after the check.
    step(1.2);
    EXPECT_FALSE(asker.card().IsCompletedPlayDirection);
    step(0.2);
    EXPECT_TRUE(asker.card().IsCompletedPlayDirection);
}

TEST_F(ChunkQuestions, AWrongWordTurnsToTheRightOneOnlyAfterAFullCheck) {
    setSentence({"I", "like", "tea."});
    for (const bool isShowCorrect : {true, false}) {
        askSentence(InputType::MultipleChoice);
        tap({"I", "not like", "tea."});
        EXPECT_FALSE(checksRight(isShowCorrect));
        EXPECT_EQ(row(), "I|!not like|tea");
        EXPECT_EQ(current->GetLearningPoint(), 5);

        // After the check a click on a right word changes nothing. A wrong word turns into the
        // right one if the check showed the answer, and otherwise merely loses its mark.
        words()[0]->OnClickQuestionWord();
        words()[1]->OnClickQuestionWord();
        EXPECT_EQ(row(), isShowCorrect ? "I|like|tea" : "I|not like|tea");
    }
}

TEST_F(ChunkQuestions, OfTwoEqualWordsTheOneTappedIsTakenBack) {
    setSentence({"very", "very", "good."});
    for (const InputType type : {InputType::UnscrambleVertical, InputType::Unscramble}) {
        askSentence(type);
        // The second button fills the first blank and the first button the second. Clicking the
        // first word must then free the second button, which a search by text alone could get
        // wrong.
        const QList<ExampleControl*> twins = buttons("very");
        twins[1]->OnClickExample();
        twins[0]->OnClickExample();
        words()[0]->OnClickQuestionWord();
        EXPECT_EQ(row(), "_|very|_");
        EXPECT_TRUE(twins[0]->isClicked());
        EXPECT_FALSE(twins[1]->isClicked());
        tap({"very", "good."});
        EXPECT_TRUE(checksRight());
    }
}

TEST_F(ChunkQuestions, AColumnLeavesThreeChunksOpenAndGivesTheKeyWord) {
    setSentence({"a", "b", "c", "my cat", "e", "f", "g"});
    asker.question.keyChunk = "cat";
    // The given chunks are drawn at random, so one round could pass by luck. Seven chunks less
    // three open ones leave four to give, and "my cat" must be among them each time.
    for (int round = 0; round < 20; ++round) {
        askSentence(InputType::UnscrambleVertical);
        EXPECT_EQ(buttons().size(), 3);
        EXPECT_EQ(words()[3]->text(), "my cat");
        // Neither Undo nor a click may empty a given chunk, so exactly three blanks remain.
        current->Undo();
        words()[3]->OnClickQuestionWord();
        EXPECT_EQ(row().count(u'_'), 3);
    }
}

TEST_F(ChunkQuestions, OnlyAHardSentenceGetsWrongChips) {
    setSentence({"a", "b", "c", "d", "e"});
    asker.question.sentenceLevel = asker.question.listeningLevel = AnswerLevel::Level2;
    askSentence(InputType::Unscramble);
    // Five right chunks and the three wrong ones that askSentence requests make eight. Listening
    // and an easy course show the five alone.
    EXPECT_EQ(buttons().size(), 8);
    askListening();
    EXPECT_EQ(buttons().size(), 5);
    asker.question.difficulty = AnsweringDifficulty::Easy;
    askSentence(InputType::Unscramble);
    EXPECT_EQ(buttons().size(), 5);
}

TEST_F(ChunkQuestions, AHintClearsFromTheFirstMistakeOn) {
    setSentence({"a", "b", "c", "d."});
    askListening();
    // The "a" is right and the "c" in slot 1 is wrong, so the hint clears slots 1 and 2 and shows
    // "b" in slot 1. It marks the word in the row, not the button.
    tap({"a", "c", "b"});
    current->Hint();
    EXPECT_EQ(row(), "a|(b)|_|_");
    EXPECT_FALSE(current->EnableHint());
    EXPECT_FALSE(buttons("b").first()->isHinted());

    current->Undo();
    EXPECT_EQ(row(), "_|_|_|_");
    tap({"a", "b", "c", "d."});
    EXPECT_TRUE(checksRight());
    EXPECT_EQ(current->GetLearningPoint(), 40);
}

TEST_F(ChunkQuestions, AHintedChoiceIsSpokenOnlyInAnEasyCourse) {
    setSentence({"a", "b"});
    askSentence(InputType::MultipleChoice);
    current->Hint();
    EXPECT_TRUE(buttons("a").first()->isHinted());
    EXPECT_THAT(asker.spoken, IsEmpty());

    asker.question.difficulty = AnsweringDifficulty::Easy;
    askSentence(InputType::MultipleChoice);
    current->Hint();
    EXPECT_THAT(asker.spoken, ElementsAre("a"));
}

TEST_F(ChunkQuestions, WrongChunksNeverResembleRightOnes) {
    card().sentenceExamples[AnswerLevel::Level2] = {{"The", {"the", "A", "cat!"}}, {"cat.", {"A"}}};
    using namespace LearningExtensions;
    // Three wrong chunks are requested but one is left: "the" differs from "The" just by case,
    // "cat!" from "cat." just by its mark, and the second "A" is a repeat.
    EXPECT_THAT(CreateWrongExamples(card(), AnsweringType::Sentence, AnswerLevel::Level3, 3, {"The", "cat."}),
                ElementsAre("A"));
    EXPECT_THAT(CreateExamples(card(), 1, AnswerLevel::Level2, true), ElementsAre("cat."));
    // An answer is compared without its closing mark but with its case.
    EXPECT_TRUE(IsCorrect(QString("cat."), QString("cat?")));
    EXPECT_FALSE(IsCorrect(QString("cat"), QString("Cat")));
}

TEST_F(ChunkQuestions, TheHintBoxWaitsForFiveIdleSeconds) {
    HintTextBoxTimer box;
    box.StartTimer();
    step(4);
    // Starting again after four seconds begins the wait anew: nothing shows at 4.9 seconds from
    // here, and the box is up at 5.1.
    box.StartTimer();
    step(4.9);
    EXPECT_FALSE(box.IsShow());
    step(0.2);
    EXPECT_TRUE(box.IsShow());

    box.setButtonVisible(false);
    box.StartTimer();
    step(6);
    EXPECT_FALSE(box.IsShow());
}
