/*
 * Lets a test act as the learner: it fills the card, asks a question, taps pieces by their text
 * and has the answer checked. Asker plays the owner of the step and records what the step says,
 * offers and finishes. Each question builds a fresh step on the same screens, and time moves on
 * through step and stepUntil, so a test decides how long anything waits.
 */
#pragma once

#include "core/AppConfig.h"
#include "lesson/questions/QuestionScreens.h"
#include "lesson/questions/steps/Listening.h"
#include "lesson/questions/steps/Sentence.h"
#include "lesson/questions/steps/Voca.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

/// Runs steps on the real screens with no lesson around them, as a battle would.
class Asker : public QuestionScreens, public StepOwner {
public:
    // Each call copies the current question, so a test can change its fields between two
    // questions. The card itself is shared through its pointer.
    QuestionSubject subject() const override { return question; }
    void speak(const QString& text) override { spoken.append(text); }
    UIQuestionBase* questionCard() const override { return &card(); }
    void onStepFinished(LearningBase&) override { ++finishedCount; }
    void showOptions(bool hint, bool, bool) override { offersHint = hint; }

    QuestionSubject question;
    bool offersHint = false;
    QStringList spoken;
    int finishedCount = 0;
};

class QuestionTest : public EngineTest {
protected:
    // card() dereferences this pointer, so it has to be filled before a test body runs.
    QuestionTest() { asker.question.card = std::make_shared<Card>(); }

    Card& card() const { return *asker.question.card; }
    AnswerInput& input() const { return current->input(); }
    const QList<QuestionWordControl*>& words() const { return asker.card().QuestionWordControlList; }

    // Each chunk brings two wrong ones: "tea." gets "not tea." and "nor tea.". Level1 and Level2
    // share the same list, and Level3 gets none.
    void setSentence(const QStringList& chunks) {
        QList<Card::Example> examples;
        for (const QString& chunk : chunks)
            examples.append({chunk, {"not " + chunk, "nor " + chunk}});
        card().sentenceExamples = {{AnswerLevel::Level1, examples}, {AnswerLevel::Level2, examples}};
    }

    /// Starts a step and waits for its buttons.
    template <class Step>
    void ask(StudyStepType kind, InputType inputType, AnsweringType answering, StepData data) {
        current = std::make_unique<Step>(asker);
        current->Setting(kind, inputType, answering, true, true, nullptr, data);
        current->Init();
        // Buttons may come late, as in a listening question, where they wait for the sound to end.
        // A failed assertion leaves just this function, and the caller carries on.
        ASSERT_TRUE(stepUntil([this] { return !buttons().isEmpty(); }));
        // Forgets what was counted so far, so that checksRight waits for the answer to this
        // question.
        asker.finishedCount = 0;
    }
    void askSentence(InputType type) {
        ask<Sentence>(StudyStepType::Sentence, type, AnsweringType::Sentence, {.exampleCount = 3});
    }
    void askWord(LearningType type) {
        ask<Voca>(StudyStepType::Voca, InputType::MultipleChoice, AnsweringType::VOCA,
                  {.exampleCount = 3, .learningType = type});
    }
    void askSpelling(AnswerLevel level = AnswerLevel::Level1) {
        ask<Voca>(StudyStepType::Voca, InputType::Spelling, AnsweringType::VOCA, {.spellingLevel = level});
    }
    void askListening() {
        ask<Listening>(StudyStepType::Listening, InputType::Unscramble, AnsweringType::Sentence, {});
    }

    /// The showing buttons: all, or those with this text.
    QList<ExampleControl*> buttons(const QString& text = {}) const {
        QList<ExampleControl*> found = input().ExampleControlArray;
        // An empty text matches every showing button; otherwise the whole text must be equal,
        // marks included.
        found.removeIf([&](auto* button) { return !button->isShown() || (!text.isEmpty() && button->text() != text); });
        return found;
    }

    // Presses one button for each piece, in order. Since it looks for an unused button, the same
    // text given twice presses two different ones.
    void tap(const QStringList& pieces) {
        for (const QString& piece : pieces) {
            // The input turns clicks away for a while after one is taken, and a click made then
            // would be lost.
            ASSERT_TRUE(stepUntil([this] { return input().acceptsClicks(); }, 1));
            ExampleControl* button = input().findUnused(piece);
            ASSERT_NE(button, nullptr) << piece.toStdString();
            button->OnClickExample();
            step();
        }
    }

    /// The row in one text: "_" is a blank, "(x)" a hint and "!x" a wrong word.
    static QString draw(const QList<QuestionWordControl*>& row) {
        using enum QuestionWordControl::Look;
        QStringList texts;
        for (const QuestionWordControl* word : row) {
            const QMap<QuestionWordControl::Look, QString> marked{
                {Blank, "_"}, {Hint, '(' + word->text() + ')'}, {Wrong, '!' + word->text()}};
            // Looks outside the map, such as a placed or given word, are drawn as their plain
            // text.
            texts.append(marked.value(word->look(), word->text()));
        }
        return texts.join(u'|');
    }
    QString row() const { return draw(words()); }

    // Waits until the step reports itself finished, which a full sheet brings about, and only then
    // checks. Call it after the last piece is tapped.
    bool checksRight(bool isShowCorrect = true) {
        EXPECT_TRUE(stepUntil([this] { return asker.finishedCount > 0; }, 1)) << "The step is not complete";
        current->CheckCorrect(isShowCorrect);
        return current->IsCorrect();
    }

    // Declared before the step, and so destroyed after it, because the step is built on this
    // owner.
    Asker asker;
    std::unique_ptr<AnswerStep> current;
};
