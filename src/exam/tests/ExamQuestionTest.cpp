/*
 * Drives the exam's question kinds and its popup through their public calls, without a screen. The
 * fixture builds a card from a list of chunks, lays a question out over it and taps tiles by their
 * text, because a tile's index is not known beforehand. Each test then reads the state back as
 * answers, score, log data and the properties shown. The last tests turn to the exam itself: its
 * listening time, result stamp, clock across pauses and run type.
 */
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "exam/ExamQuestionUI.h"
#include "exam/ExamStartUI.h"
#include "exam/Popup_Exam.h"
#include "support/EngineTest.h"

#include <QJsonArray>
#include <gmock/gmock.h>

namespace {

class ExamQuestions : public EngineTest {
protected:
    // Every chunk becomes one example with two wrong variants: "tea." comes with "not tea." and
    // "nor tea.". A question that offers choices therefore has three, which the arithmetic on
    // choice indexes further down relies on.
    static std::shared_ptr<Card> card(const QStringList& chunks) {
        auto made = std::make_shared<Card>();
        made->cardIndex = 7;
        made->contentsType = ContentsType::EverydayLife;
        QList<Card::Example> examples;
        for (const QString& chunk : chunks)
            examples.append({chunk, {"not " + chunk, "nor " + chunk}});
        // Both levels get the same examples, so a test's outcome does not depend on which of the
        // two a question reads.
        made->sentenceExamples = {{AnswerLevel::Level1, examples}, {AnswerLevel::Level2, examples}};
        made->sentence = chunks.join(' ');
        return made;
    }

    template <class Question>
    std::unique_ptr<Question> ask(const QStringList& chunks) {
        // Init has to come first, as it lays the question out over the card; the tests then tap at
        // once, so interaction is switched on here rather than in each of them.
        auto question = std::make_unique<Question>();
        question->Init(card(chunks), 1);
        question->SetInteractable(true);
        return question;
    }

    /// Taps the tile that shows this chunk and is still free.
    static void place(ExamQuestionListeningUI& question, const QString& chunk) {
        // The list is a snapshot taken before the tap. The enabled flag is checked along with the
        // text so that a tile already used is passed over when two chunks read the same.
        const QVariantList tiles = question.tiles();
        for (int index = 0; index < tiles.size(); ++index) {
            const QVariantMap tile = tiles.at(index).toMap();
            if (tile["text"] == chunk && tile["enabled"].toBool()) {
                question.OnClickAnswer(index);
                return;
            }
        }
        // FAIL returns from the function it stands in, which must be void; the calling test
        // records the failure and runs on.
        FAIL() << "no free tile " << chunk.toStdString();
    }
};

// Being answered and being right are separate: two filled blanks make the question selected,
// though the score stays 0. The answers are compared by position, so with "morning." where "Good"
// belongs both slots are marked wrong.
TEST_F(ExamQuestions, ChunksPutInReverseAnswerTheQuestionButScoreNothing) {
    const auto question = ask<ExamQuestionListeningUI>({"Good", "morning."});
    place(*question, "morning.");
    place(*question, "Good");
    EXPECT_TRUE(question->IsSelected());
    EXPECT_THAT(question->userAnswers(), testing::ElementsAre("morning.", "Good"));
    EXPECT_EQ(question->GetScore(), 0);
    EXPECT_EQ(question->logData()[1], "False");
    EXPECT_FALSE(question->ShowScore());
    for (const QVariant& slot : question->slotItems())
        EXPECT_TRUE(slot.toMap()["wrong"].toBool());
}

// A word question shows the meaning and asks for the word: a card that came without either has nothing to ask.
TEST_F(ExamQuestions, AWordIsAskedOnlyOfACardThatCameWithItsWordAndItsMeaning) {
    struct Case {
        const char* name;
        QString word;
        QString meaning;
        bool canAsk;
    };
    for (const Case& c :
         {Case{"whole", "passport", "a travel document", true}, Case{"without its meaning", "passport", "", false},
          Case{"without its word", "", "a travel document", false}}) {
        SCOPED_TRACE(c.name);
        // A card without chunks leaves the word and its meaning as the only content that differs
        // between the cases.
        const auto made = card({});
        made->vocabulary = c.word;
        made->vocaInterpret = c.meaning;
        EXPECT_EQ(ExamQuestionUI::canAsk(*made, true), c.canAsk);
    }
}

TEST_F(ExamQuestions, AChunkTakenBackLeavesAHoleThatTheNextFills) {
    const auto question = ask<ExamQuestionListeningUI>({"I", "like", "tea."});
    place(*question, "I");
    place(*question, "like");
    place(*question, "tea.");
    question->OnClickSelectedWord(0);
    EXPECT_FALSE(question->IsSelected());
    // The answers keep one entry per blank, with an empty string for the hole, so "like" and
    // "tea." do not move up. The next tap fills index 0; were it appended instead, the order would
    // become "like", "tea.", "I" and the score would be lost.
    EXPECT_THAT(question->userAnswers(), testing::ElementsAre("", "like", "tea."));
    place(*question, "I");
    EXPECT_THAT(question->userAnswers(), testing::ElementsAre("I", "like", "tea."));
    EXPECT_EQ(question->GetScore(), 1);
    EXPECT_EQ(question->logData()[1], "True");
}

// Three chunks give three blanks, and tile 0 is tapped three times. Unlike a listening tile, it is
// not used up by a tap. Its text is read from the question, since the test cannot know which chunk
// was laid out first.
TEST_F(ExamQuestions, ATileOfTheFillingKindFillsAsManyBlanksAsItIsTapped) {
    const auto question = ask<ExamQuestionWordUI>({"a", "b", "c"});
    for (int tap = 0; tap < 3; ++tap)
        question->OnClickAnswer(0);
    EXPECT_TRUE(question->IsSelected());
    const QString tile = question->tiles().first().toMap()["text"].toString();
    EXPECT_THAT(question->userAnswers(), testing::ElementsAre(tile, tile, tile));
}

TEST_F(ExamQuestions, AChoiceLeftUnansweredScoresNothingAndShowsTheRightOne) {
    const auto question = ask<ExamQuestionUI>({"I", "drink", "tea."});
    EXPECT_FALSE(question->IsSelected());
    EXPECT_EQ(question->GetScore(), 0);
    EXPECT_FALSE(question->ShowScore());
    const QVariantList marks = question->property("marks").toList();
    // Checks every choice, so the right one must be the single one marked: with nothing picked, no
    // choice may be shown as wrong.
    for (int index = 0; index < marks.size(); ++index) {
        EXPECT_EQ(marks.at(index).value<ExamQuestionUI::Mark>(),
                  index == question->correctIndex() ? ExamQuestionUI::Mark::Right : ExamQuestionUI::Mark::None);
    }
    // Switched on again after the marking, so that the toggle below counts whatever ShowScore did
    // to the input.
    question->SetInteractable(true);
    question->OnToggle(question->correctIndex());
    EXPECT_EQ(question->GetScore(), 1);
    // Once the right choice is picked, these two log entries must agree.
    EXPECT_EQ(question->logData()[2], question->logData()[1]);
}

// A paper kept on the device is made again as it was: each question with its pieces or choices in their order and
// the answer given, however the draws fall the second time; what does not fit its card is laid out afresh.
TEST_F(ExamQuestions, AKeptQuestionIsMadeAgainAsItWasLaidOutAndAnswered) {
    const QStringList chunks{"I", "like", "green", "tea", "a lot."};
    const auto heard = ask<ExamQuestionListeningUI>(chunks);
    place(*heard, "I");
    place(*heard, "green");
    place(*heard, "like");
    heard->OnClickSelectedWord(2); // "green" taken back: a hole before the last piece placed
    const auto picked = ask<ExamQuestionUI>(chunks);
    // One step past the right choice, wrapping at three, is a wrong choice wherever the right one
    // landed: 0 gives 1, and 2 gives 0. That is why the restored question must score 0 below.
    picked->OnToggle((picked->correctIndex() + 1) % 3);

    // A restore that drew its layout anew could match the first one by luck; five fresh objects in
    // a row make that unlikely to go unnoticed.
    for (int draw = 0; draw < 5; ++draw) {
        ExamQuestionListeningUI heardAgain;
        heardAgain.restore(card(chunks), 1, heard->saved());
        EXPECT_EQ(heardAgain.saved(), heard->saved());
        EXPECT_EQ(heardAgain.tiles(), heard->tiles());
        EXPECT_EQ(heardAgain.slotItems(), heard->slotItems());
        EXPECT_EQ(heardAgain.userAnswers(), heard->userAnswers());
        EXPECT_EQ(heardAgain.IsSelected(), heard->IsSelected());
        ExamQuestionUI pickedAgain;
        pickedAgain.restore(card(chunks), 1, picked->saved());
        EXPECT_EQ(pickedAgain.saved(), picked->saved());
        EXPECT_EQ(pickedAgain.property("sentence"), picked->property("sentence"));
        EXPECT_EQ(pickedAgain.correctIndex(), picked->correctIndex());
        EXPECT_EQ(pickedAgain.selectedIndex(), picked->selectedIndex());
        EXPECT_EQ(pickedAgain.GetScore(), 0);
    }

    // Two tiles with texts the card lacks cannot belong to its five chunks, so restore must fall
    // back to a new layout of five tiles with nothing placed.
    const QJsonObject foreign{{"order", QJsonArray{0, 1}}, {"tiles", QJsonArray{"x", "y"}}, {"fills", QJsonArray{}}};
    ExamQuestionListeningUI unfit;
    unfit.restore(card(chunks), 1, foreign);
    EXPECT_FALSE(unfit.IsSelected());
    EXPECT_EQ(unfit.tiles().size(), chunks.size()) << "laid out over its own card";
    ExamQuestionUI unfitChoice;
    // Chunk 99 lies outside the five chunks. The saved choice has to be dropped along with it, or
    // the new question would open already answered.
    unfitChoice.restore(card(chunks), 1, {{"chunk", 99}, {"choices", QJsonArray{"x", "y", "z"}}, {"choice", 1}});
    EXPECT_FALSE(unfitChoice.IsSelected());
}

TEST_F(ExamQuestions, ListeningTimeGrowsWithTheCoursesLevelAndMoreSoForAQuest) {
    using enum StreetType;
    // The sums fix the extra seconds indirectly: 84 + (10 + 3) * 6 = 162 means 3 for Intermediate,
    // and 60 + (10 + 5) * 5 = 135 means 5 for a Beginner's quest.
    EXPECT_EQ(6 * 14 + (10 + ExamStartUI::extraListeningSeconds(Intermediate, false)) * 6, 162);
    EXPECT_EQ(6 * 10 + (10 + ExamStartUI::extraListeningSeconds(Beginner, true)) * 5, 135);
    EXPECT_EQ(ExamStartUI::extraListeningSeconds(Elementary, false), 0);
    EXPECT_EQ(ExamStartUI::extraListeningSeconds(None, true), 0);
    EXPECT_EQ(ExamStartUI::extraListeningSeconds(Advanced, true), 10);
}

TEST_F(ExamQuestions, AScoreWithoutARowOfThePointTableGetsNoStandingStamp) {
    Popup_Exam exam;
    ExamData data{.ContentsType = ContentsType::EverydayLife, .UserScore = 100};
    exam.resultData()->Init(data);
    EXPECT_TRUE(exam.topBar()->property("topStampShown").toBool());
    // The same exam takes both results, so the bar is set up afresh before the second one is
    // shown.
    exam.topBar()->Init(ContentsType::EverydayLife, 0, 0);
    data.UserScore = 101;
    exam.resultData()->Init(data);
    EXPECT_FALSE(exam.topBar()->property("topStampShown").toBool());
    EXPECT_TRUE(exam.resultData()->property("range").toString().isEmpty()) << "an exam without a range shows none";
}

TEST_F(ExamQuestions, APauseLongerThanTheTimeLeftEndsTheRunOnTheNextTickAndAStoppedClockKeepsItsTime) {
    Popup_Exam exam;
    exam.Init(ContentsType::EverydayLife, {card({"I am", "here"}), card({"you are", "there"})}, 1, 2, 0);
    exam.PlayExam(30); // the first tick runs at once
    ASSERT_EQ(exam.data.Duration, 30);
    Engine::instance().setPaused(true);
    // The wall clock is moved between pausing and resuming, so the time away is measured without
    // the test waiting for it.
    WallClock::advance(300);
    Engine::instance().setPaused(false);
    // 300 seconds away exceed the 30 left, yet the clock stops at 1 instead of 0 or below. The run
    // is still on, and the next Timer call ends it by the usual path.
    EXPECT_EQ(exam.data.Duration, 1);
    EXPECT_TRUE(exam.isRunning());
    exam.Timer();
    EXPECT_FALSE(exam.isRunning());
    EXPECT_EQ(exam.score(), 0);
    EXPECT_EQ(exam.data.GetTime(), 30);
    // With the run over, 60 more seconds away must not be taken off or added: GetTime stays at 30.
    Engine::instance().setPaused(true);
    WallClock::advance(60);
    Engine::instance().setPaused(false);
    EXPECT_EQ(exam.data.GetTime(), 30) << "a pause after the run changes nothing";
}

TEST_F(ExamQuestions, ARetryInAQuizIsNamedSoWhetherOrNotTheQuestFlagIsStillSet) {
    const struct {
        bool quest, retryInQuiz;
        // The retry flag decides first; the quest flag only chooses between "quiz" and "retry"
        // when it is off. Both flags are set on every pass, so no case inherits from the one
        // before.
        const char* name;
    } cases[] = {
        {false, false, "retry"}, {true, false, "quiz"}, {true, true, "retry_in_quiz"}, {false, true, "retry_in_quiz"}};
    Popup_Exam exam;
    for (const auto& [quest, retryInQuiz, name] : cases) {
        exam.IsQuizQuest = quest;
        exam.IsRetryInQuiz = retryInQuiz;
        EXPECT_EQ(exam.runType(), name) << quest << retryInQuiz;
    }
}

} // namespace
