#include "support/JourneyGames.h"

#include "games/jump/VocaJumpManager.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"

namespace JourneyGames {

void openFirstUnit(JourneyDriver& app) {
    tapRow(app, "bt_JumptQuiz");
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    app.waitFor("VocaJumpCharacter");
}

void fillWordJumpTarget(JourneyDriver& app) {
    const QString missing = VocaJumpManager::Instance().TargetBlock()->missingLetters();
    for (const QChar letter : missing)
        app.tap("key_" + QString(letter));
}

} // namespace JourneyGames
