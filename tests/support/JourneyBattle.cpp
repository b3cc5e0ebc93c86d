/*
 * Plays a battle from the lobby to its result by touch, reading the expected chunks from the
 * running battle's sentence. playToResult() polls for the end and calls answer() whenever a
 * question is ready, and answer() taps one chunk after another through exampleButton().
 */
#include "support/JourneyBattle.h"

#include "battle/BattleGameManager.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "lesson/questions/steps/Sentence.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/JourneyHome.h"

#include <QQuickItem>

namespace JourneyBattle {

void enterLobby(JourneyDriver& app) {
    tapRow(app, "bt_Battle");
    app.waitFor("BattleUILobby/bt_Random");
    app.waitUntil([&] { return !app.isWaiting(); }, "the lobby's answer");
}

void startTraining(JourneyDriver& app) {
    app.tap("bt_PVE");
    app.tap(app.waitFor("Popup_UGUI_BattleTraining/bt_Start"));
}

bool questionReady() {
    const BattleGameManager& game = BattleGameManager::Instance();
    const Sentence* step = game.sentence();
    return step && game.isStart() && !game.isEnd() && step->IsStart && !step->IsCompleted && step->input().IsActive() &&
           step->input().acceptsClicks();
}

void answer(JourneyDriver& app, bool right) {
    app.waitUntil(questionReady, "a battle question");
    const Sentence& step = *BattleGameManager::Instance().sentence();
    // The choices are read again for each chunk, since a tap changes which are shown and unused.
    for (int taps = 0; taps < 12 && !step.sheet().isFull(); ++taps) {
        const QString expected = step.sheet().expected(step.sheet().firstOpen());
        QList<ExampleControl*> shown = step.input().ExampleControlArray;
        shown.removeIf([](const ExampleControl* example) { return !example->isShown() || example->isClicked(); });
        const auto fits = [&](const ExampleControl* example) {
            // With `right` false, tap 0 accepts only a choice that does not match, and taps 1 and
            // later only matching ones. With `right` true, each tap needs a match.
            return LearningExtensions::IsCorrect(expected, example->text()) == (right || taps > 0);
        };
        const auto chosen = std::ranges::find_if(shown, fits);
        if (chosen == shown.end())
            app.fail("No choice fits the battle sentence's next chunk \"" + expected + '"');
        app.waitUntil([&] { return exampleButton(app, *chosen); }, "the chunk's button");
        app.tap(exampleButton(app, *chosen));
        // The input may refuse clicks for a while after a tap, so the next chunk waits until it
        // takes them again or the sheet is full.
        app.waitUntil([&] { return step.sheet().isFull() || questionReady(); }, "the next chunk");
    }
}

void playToResult(JourneyDriver& app, const std::function<void()>& beforeFirstAnswer) {
    app.waitUntil([] { return BattleGameManager::Instance().property("shown").toBool(); }, "the battle", 30);
    bool answered = false;
    app.waitUntil(
        [&] {
            // The condition itself plays: a poll that finds a question ready builds that sentence,
            // with waits of its own inside this one, before it looks for the result.
            if (questionReady()) {
                // The flag is set before the callback runs, so the callback runs once at most.
                if (!std::exchange(answered, true) && beforeFirstAnswer)
                    beforeFirstAnswer();
                answer(app, true);
            }
            return app.isShown("BattleUIResult");
        },
        "the battle's end", 300);
    app.waitUntil([] { return BattleGameManager::Instance().result()->property("exitable").toBool(); },
                  "the battle's result");
}

} // namespace JourneyBattle
