/*
 * Reads what the current question expects from the lesson's own step, and answers it with taps on
 * screen. Each turn picks a piece from the step's answer sheet and input, finds the button that
 * carries that piece, and taps it. The step is looked up anew in each call, so nothing is kept
 * here between questions.
 */
#include "support/JourneyAnswers.h"

#include "core/Hangul.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "lesson/questions/steps/AnswerStep.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

// Bounds the loop in fillAnswer(): if taps never fill the sheet, the wait after the loop ends the
// test.
constexpr int MostTaps = 60;

AnswerStep* currentStep() {
    return LearningManager::Exists() ? qobject_cast<AnswerStep*>(LearningManager::Instance().CurrentLearning())
                                     : nullptr;
}

QList<ExampleControl*> unusedExamples(const AnswerStep& step) {
    QList<ExampleControl*> examples = step.input().ExampleControlArray;
    examples.removeIf([](const ExampleControl* example) { return !example->isShown() || example->isClicked(); });
    return examples;
}

// A null example has no button, so the wait runs out and fails the test. Callers rely on this when
// they find no piece to tap.
void tapExample(JourneyDriver& app, const ExampleControl* example) {
    app.waitUntil([&] { return exampleButton(app, example); }, "that answer button");
    app.tap(exampleButton(app, example));
}

/// A lone Korean vowel would be turned away, so a wrong letter is of the same sort as the right one if possible.
ExampleControl* wrongExample(const AnswerStep& step, const QString& expected) {
    const auto isVowel = [](const QString& piece) { return Hangul::c_Mid.contains(piece); };
    QList<ExampleControl*> examples = unusedExamples(step);
    examples.removeIf([&](const auto* example) { return LearningExtensions::IsCorrect(expected, example->text()); });
    // For an expected vowel this finds the first wrong vowel. If only consonants are left, the
    // first of them is taken, and with nothing left value(0) gives null.
    const auto alike =
        std::ranges::find(examples, isVowel(expected), [&](auto* each) { return isVowel(each->text()); });
    return alike == examples.end() ? examples.value(0) : *alike;
}

ExampleControl* chooseExample(const AnswerStep& step, bool right) {
    const AnswerSheet& sheet = step.sheet();
    const QString expected = sheet.expected(sheet.firstOpen());
    // One wrong piece spoils the answer. With three blanks and `right` false, both indices start
    // at 0 and a wrong piece goes in; then the first open is 1 while the first unsolved stays 0,
    // so the expected pieces follow.
    const bool isRightSoFar = sheet.firstUnsolved() == sheet.firstOpen();
    if (ExampleControl* wrong = !right && isRightSoFar ? wrongExample(step, expected) : nullptr)
        return wrong;
    if (ExampleControl* example = step.input().findUnused(expected))
        return example;
    // The expected piece may be used up already, as by an earlier wrong tap; a wrong answer then
    // takes any other piece.
    return right ? nullptr : wrongExample(step, expected);
}

} // namespace

QQuickItem* exampleButton(const JourneyDriver& app, const ExampleControl* example) {
    if (!example)
        return nullptr;
    for (QQuickItem* button : app.findAll("bt_Example")) {
        // Compares the object, not its text, so two pieces with the same letter keep their own
        // buttons.
        if (button->parentItem()->property("example").value<ExampleControl*>() == example)
            return button;
    }
    return nullptr;
}

bool isQuestionReady() {
    const AnswerStep* step = currentStep();
    // The input must belong to this very step.
    return step && step->IsStart && step->input().Learning == step && step->input().IsActive() &&
           step->input().acceptsClicks() && !unusedExamples(*step).isEmpty();
}

void waitForQuestion(JourneyDriver& app) {
    app.waitUntil(isQuestionReady, "a question");
}

void fillAnswer(JourneyDriver& app, bool right) {
    waitForQuestion(app);
    const AnswerStep& step = *currentStep();
    for (int taps = 0; taps < MostTaps && !step.sheet().isFull() && step.input().IsActive(); ++taps)
        tapExample(app, chooseExample(step, right));
    app.waitUntil([&step] { return step.IsCompleted; }, "the answer to be complete");
}

void tapPiece(JourneyDriver& app, const QString& text) {
    waitForQuestion(app);
    const QList<ExampleControl*> examples = unusedExamples(*currentStep());
    const auto found = std::ranges::find(examples, text, &ExampleControl::text);
    tapExample(app, found == examples.end() ? nullptr : *found);
}

QStringList shownRow(const JourneyDriver& app) {
    QStringList texts;
    // Empty texts are kept, so an index in the result is a position in the row.
    for (const QQuickItem* word : app.findAll("WordRow/t_Word"))
        texts.append(word->property("text").toString());
    return texts;
}
