/*
 * Loads the sample cards of one edition from disk and answers the word and sentence questions
 * about each, reading the right pieces from the step's own sheet. A card that cannot be solved, or
 * whose choices look alike, fails under its file name. The suite runs once for each edition listed
 * at the end.
 */
#include "core/StringExtension.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/tests/QuestionTest.h"

#include <QCoreApplication>
#include <QDirIterator>

/// Puts every sample card of an edition through every question that a lesson can ask of it.
class SampleCards : public QuestionTest, public testing::WithParamInterface<LanguageType> {
protected:
    /// Solves the question by its labels alone, which must not leave the learner guessing.
    void solve(qsizetype choiceCount = 0) {
        // A failed assertion in tap() returns from tap() alone and leaves the sheet as it was, so
        // without the second test this loop would never end.
        while (!current->sheet().isFull() && !HasFailure()) {
            const QString piece = current->sheet().expected(current->sheet().firstOpen());
            // A count of 0 skips the label test. With 3, two buttons that read the same fall
            // together in the set, which then holds 2 and fails.
            if (choiceCount > 0) {
                QSet<QString> labels;
                for (const ExampleControl* button : buttons())
                    labels.insert(StringExtension::ToExampleText(button->text()));
                EXPECT_EQ(labels.size(), choiceCount) << piece.toStdString();
            }
            tap({piece});
        }
        EXPECT_TRUE(checksRight());
    }

    void solveWordQuestions() {
        for (const LearningType type : {LearningType::Meaning, LearningType::Native}) {
            askWord(type);
            solve(3);
        }
        for (const AnswerLevel level : {AnswerLevel::Level1, AnswerLevel::Level2}) {
            askSpelling(level);
            EXPECT_LE(buttons().size(), 12);
            solve();
        }
    }

    void solveSentenceQuestions() {
        for (const AnswerLevel level : {AnswerLevel::Level1, AnswerLevel::Level2}) {
            asker.question.sentenceLevel = asker.question.listeningLevel = level;
            // The chunks joined by spaces must give back the card's sentence exactly, or the
            // sample itself is at fault.
            EXPECT_EQ(LearningExtensions::CreateCorrectUserAnswer(card(), level, false).join(u' '), card().sentence);
            askSentence(InputType::MultipleChoice);
            solve(3);
            askSentence(InputType::Unscramble);
            solve();
            askListening();
            solve();
        }
        // Asked once, outside the loop, because this input uses Level1 whatever the question's
        // level.
        askSentence(InputType::UnscrambleVertical);
        solve();
    }
};

TEST_P(SampleCards, CanAllBeSolved) {
    AppConfig::Instance().AppType = GetParam();
    const QString folder =
        QCoreApplication::applicationDirPath() + "/../content/Lumora" + Language::name(GetParam()) + "/Download";
    int solvedCount = 0;
    for (QDirIterator files(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (!file.fileName().contains("/Cards/"))
            continue;
        SCOPED_TRACE(file.fileName().toStdString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        card() = Card::fromJson(file.readAll()).value();
        card().cardImageUrl = card().voiceUrl = card().vocaVoiceUrl = QString();

        ASSERT_FALSE(card().vocabulary.isEmpty() && card().sentence.isEmpty());
        if (!card().vocabulary.isEmpty())
            solveWordQuestions();
        if (!card().sentence.isEmpty())
            solveSentenceQuestions();
        // Stops at the first card that fails, since the assertions inside the helpers do not end
        // this test.
        ASSERT_FALSE(HasFailure());
        ++solvedCount;
    }
    // A missing or empty folder gives the loop nothing to do, and this floor keeps the test from
    // passing then.
    EXPECT_GE(solvedCount, 24);
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleCards, testing::Values(LanguageType::English, LanguageType::Korean));
