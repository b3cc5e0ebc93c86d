#include "support/JourneyGames.h"

#include "games/jump/VocaJumpManager.h"
#include "model/MyAccount.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"

#include <gtest/gtest.h>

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

int firstUnitTries(JourneyDriver& app) {
    return app.server.db()
        .value<int>(
            "SELECT tries FROM unit_quizzes JOIN learners ON learners.id = learner_id WHERE unit = 1 AND guid = ?",
            MyAccount::UserGUID())
        .value_or(0);
}

void expectResultSentAgainAndBookedOnce(JourneyDriver& app) {
    const QByteArrayList keys = app.server.requestIds("QuizResultReq");
    EXPECT_EQ(keys, QByteArrayList(7, keys.value(0))) << "sent again as the same request";
    EXPECT_EQ(firstUnitTries(app), 1);
}

} // namespace JourneyGames
