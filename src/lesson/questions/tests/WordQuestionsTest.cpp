/*
 * Checks word questions from the first tap to the verdict. A test fills the card, asks its
 * question, taps tiles by their text and lets time pass with step, since reveals and corrections
 * come with a delay. The result is read from the shown meaning or from row(), where _ is an empty
 * slot, (x) a letter shown as a hint and !x a wrong one. The language edition lives in the
 * AppConfig singleton, so it has to be set before the question is asked.
 */
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/answer/SpellingPuzzle.h"
#include "lesson/questions/tests/QuestionTest.h"

using namespace testing;
using LearningExtensions::characters;

class WordQuestions : public QuestionTest {
protected:
    // Splits the string so that each character is a tap of its own, in the order written.
    void spell(const QString& letters) { tap(characters(letters)); }

    // At Level2 a Korean word is spelled from single letters (ㅎ, ㅏ, ㄴ), while at Level1 the tiles
    // are whole syllables.
    void askKorean(const QString& word) {
        AppConfig::Instance().AppType = LanguageType::Korean;
        card().vocabulary = word;
        askSpelling(AnswerLevel::Level2);
    }
};

TEST_F(WordQuestions, AWrongMeaningIsPutRightAfterASecond) {
    card().vocabulary = "cat";
    card().vocaInterpret = "a pet";
    card().vocaMeaningWrongExamples = {"a car", "a hat"};
    askWord(LearningType::Meaning);
    EXPECT_EQ(asker.card().interpretation()->shownText(), "");
    tap({"a hat"});
    EXPECT_THAT(asker.spoken, IsEmpty());
    EXPECT_FALSE(checksRight());
    // The two steps bracket the correction: after 0.9 the wrong choice still stands, and 0.7 later
    // the right meaning has taken its place.
    step(0.9);
    EXPECT_EQ(asker.card().interpretation()->shownText(), "a hat");
    step(0.7);
    EXPECT_EQ(asker.card().interpretation()->shownText(), "a pet");
    EXPECT_TRUE(asker.card().IsCompletedPlayDirection);
}

// Each case leaves empty just the text that the learner would have to give: the meaning for
// Meaning, the word for Native.
TEST_F(WordQuestions, AStepWithNothingToFillGoesOnToItsCheckWithNoHint) {
    struct Case {
        const char* word;
        const char* meaning;
        InputType input;
        LearningType type;
    };
    const Case cases[] = {
        {"cat", "", InputType::MultipleChoice, LearningType::Meaning},
        {"", "a pet", InputType::MultipleChoice, LearningType::Native},
        {"", "a pet", InputType::Spelling, LearningType::Native},
    };
    card().vocaMeaningWrongExamples = {"a car", "a hat"};
    card().vocaWrongExamples = {"dog", "cow"};
    for (const Case& each : cases) {
        card().vocabulary = each.word;
        card().vocaInterpret = each.meaning;
        // Both values are set against the expected outcome, so a case can't pass on what the case
        // before it left behind.
        asker.finishedCount = 0;
        asker.offersHint = true;
        current = std::make_unique<Voca>(asker);
        current->Setting(StudyStepType::Voca, each.input, AnsweringType::VOCA, true, true, nullptr,
                         {.exampleCount = 3, .learningType = each.type});
        current->Init();
        EXPECT_TRUE(stepUntil([this] { return asker.finishedCount > 0; }, 5)) << each.word << "/" << each.meaning;
        EXPECT_FALSE(asker.offersHint) << each.word << "/" << each.meaning;
    }
}

TEST_F(WordQuestions, TheLearnerPlacesTwelvePiecesAtMost) {
    struct Case {
        LanguageType edition;
        AnswerLevel level;
        QString text;
        QString open;
        int tileCount;
    };
    using AnswerLevel::Level1, AnswerLevel::Level2;
    using LanguageType::English, LanguageType::Korean;
    // Whole words or syllables at the front are given until at most twelve pieces stay open.
    // "responsibility" has 14 letters, so "re" is given. In "반갑습니다만" the last four syllables take
    // 3 + 2 + 2 + 3 = 10 letters; 갑 would make 13, so it is given whole. A short text gets extra
    // tiles: "go" has two open letters among eight tiles.
    const Case cases[] = {
        {English, Level1, "responsibility", "sponsibility", 12},
        {English, Level1, "a b c d e f g h i j k l m", "bcdefghijklm", 12},
        {English, Level1, "ice  cream", "cream", 5},
        {English, Level1, "a go", "go", 8},
        {Korean, Level1, "물 한잔", "한잔", 4},
        {Korean, Level1, "나 여기 있어요", "있어요", 3},
        {Korean, Level2, "반갑습니다만", "ㅅㅡㅂㄴㅣㄷㅏㅁㅏㄴ", 10},
    };
    card().sentenceExamples[Level1] = {{"", {"bcdfhjkl"}}};
    for (const Case& each : cases) {
        AppConfig::Instance().AppType = each.edition;
        const auto puzzle = SpellingPuzzle::make(card(), each.text, each.level);
        // The open slots are one unbroken run of pieces, described by its start and length; what
        // lies before it is given.
        EXPECT_EQ(puzzle.pieces.mid(puzzle.openSlots.first, puzzle.openSlots.count).join(""), each.open);
        EXPECT_EQ(puzzle.tiles.size(), each.tileCount) << each.text.toStdString();

        card().vocabulary = each.text;
        askSpelling(each.level);
        // Tapping the open part alone must complete the answer, which proves that the given pieces
        // need no tap.
        spell(each.open);
        EXPECT_TRUE(checksRight()) << each.text.toStdString();
    }
}

TEST_F(WordQuestions, ASecondTapFreesThatTileAndNotItsTwin) {
    card().vocabulary = "apple";
    askSpelling();
    spell("app");
    const QList<ExampleControl*> twins = buttons("p");
    // Both p tiles are in use here. Tapping the first again empties one slot, and Undo then has to
    // free the other tile, not the one already free.
    twins[0]->OnClickExample();
    EXPECT_EQ(row(), "a|p|_|_|_");
    EXPECT_FALSE(twins[0]->isClicked());
    current->Undo();
    EXPECT_FALSE(twins[1]->isClicked());
    // The a is still in place, so the row becomes "appel", and just its last two letters differ
    // from "apple".
    spell("ppel");
    EXPECT_FALSE(checksRight());
    EXPECT_EQ(row(), "a|p|p|!e|!l");
}

TEST_F(WordQuestions, AHardHintRevealsTheWordAndAnEasyOnePointsAtATile) {
    card().vocabulary = "bread";
    askSpelling();
    spell("brae");
    // Of "brae" the right beginning "br" stays. The wrong rest is taken away and shown as hints,
    // and has to be tapped again.
    current->Hint();
    step(0.4);
    EXPECT_EQ(row(), "b|r|(e)|(a)|(d)");
    spell("ead");
    EXPECT_TRUE(checksRight());

    // An easy question shows the whole word as hints from the start, so its Hint has to help in
    // another way, by marking a tile.
    asker.question.difficulty = AnsweringDifficulty::Easy;
    askSpelling();
    step(0.15);
    EXPECT_EQ(row(), "(b)|(r)|(e)|(a)|(d)");
    // Against "bread" the b and the e of "bae" are in their right slots and stay, while the a in
    // the second slot is cleared. The tile for that slot, r, is then marked, and no further hint
    // is offered while it is.
    spell("bae");
    current->Hint();
    EXPECT_EQ(row(), "b|(r)|e|(a)|(d)");
    EXPECT_TRUE(buttons("r").first()->isHinted());
    EXPECT_FALSE(current->EnableHint());
}

TEST_F(WordQuestions, KoreanLettersComposeAndAStrayVowelIsTurnedAway) {
    askKorean("한글");
    // A vowel can't open a syllable, so the tap leaves the row empty.
    spell("ㅏ");
    step(0.05);
    EXPECT_EQ(row(), "_|_");
    spell("ㅎㅏㄴㄱ");
    EXPECT_EQ(row(), "한|ㄱ");

    // Freeing a letter inside a syllable also drops the letters placed after it: ㄴ and ㄱ go with
    // the ㅏ.
    buttons("ㅏ").first()->OnClickExample();
    EXPECT_EQ(row(), "ㅎ|_");
    spell("ㅏㄴㄱㅡㄹ");
    EXPECT_TRUE(checksRight());
    EXPECT_THAT(current->UserAnswer(), ElementsAre("한", "글"));
}

TEST_F(WordQuestions, AKoreanAnswerEndsWhenItsLastSyllableCloses) {
    askKorean("한글");
    // The ㄱ opens the second syllable once ㅡ follows it, which gives 하 and 글. The answer is judged
    // as 글 is complete, though five letters were placed and 한글 has six.
    spell("ㅎㅏㄱㅡㄹ");
    EXPECT_FALSE(checksRight());
    EXPECT_EQ(row(), "!하|글");
}

TEST_F(WordQuestions, KoreanHintsPassOverGivenLetters) {
    asker.question.difficulty = AnsweringDifficulty::Easy;
    askKorean("이 한글");
    // The first word is given, so spelling starts at 한. The hint clears the wrong ㄹ and marks ㄴ,
    // the next letter needed.
    spell("ㅎㅏㄹ");
    current->Hint();
    EXPECT_TRUE(buttons("ㄴ").first()->isHinted());
    spell("ㄴㄱㅡㄹ");
    EXPECT_TRUE(checksRight());

    // At normal difficulty the hint shows the next syllable in the row instead of marking a tile.
    asker.question.difficulty = AnsweringDifficulty::Normal;
    askKorean("이 한글");
    spell("ㅎㅏㄴ");
    current->Hint();
    step(0.3);
    EXPECT_EQ(row(), "이| |한|(글)");
    spell("ㄱㅡㄹ");
    EXPECT_TRUE(checksRight());
}

TEST_F(WordQuestions, AJapaneseReadingIsSpelledInItsOwnLine) {
    AppConfig::Instance().AppType = LanguageType::Japanese;
    card().vocabulary = "猫";
    card().vocaPronunciation = "ねこ";
    ask<Voca>(StudyStepType::Voca, InputType::Spelling, AnsweringType::VOCA, {.isPronunciation = true});
    spell("ね");
    // The reading has its own row of slots, so this draws the pronunciation's list and not the
    // word's.
    EXPECT_EQ(draw(asker.card().pronunciation()->QuestionWordControlList), "ね|_");
    spell("こ");
    EXPECT_TRUE(checksRight());
}
