#include "support/JourneyContest.h"

#include "engine/Device.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "model/MyAccount.h"
#include "support/Journey.h"

namespace JourneyContest {

namespace {
QuizQuizManager& quiz() {
    return QuizQuizManager::Instance();
}
} // namespace

void waitForRound(JourneyDriver& app, int round) {
    app.waitUntil([round] { return quiz().isStartRound() && quiz().currentRound() == round; }, "the round's clock",
                  RoundLength);
}

void answerRound(JourneyDriver& app) {
    const auto& question = *quiz().info()->Questions.at(quiz().currentRound());
    if (quiz().inputType() == QuizInputType::Typing_Voca) {
        const int ticks = Device::Instance().record().haptics;
        for (const QChar letter : question.CorrectVoca)
            app.tapText(QString(letter));
        if (MyAccount::EnableHaptic())
            EXPECT_GE(Device::Instance().record().haptics - ticks, question.CorrectVoca.size()) << "a tick a key";
        return;
    }
    QList<bool> used(quiz().playUI()->unscrambleInput()->viewAnswer().size(), false);
    for (const QString& chunk : quiz().playUI()->unscrambleInput()->correctAnswer()) {
        const QStringList& chips = quiz().playUI()->unscrambleInput()->viewAnswer();
        for (int chip = 0; chip < chips.size(); ++chip) {
            if (!used.at(chip) && chips.at(chip) == chunk) {
                used[chip] = true;
                app.tap(QString("BT_Unscramble%1").arg(chip));
                break;
            }
        }
    }
}

} // namespace JourneyContest
