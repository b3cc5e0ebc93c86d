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
    // Each tap lets the clock run, and a round whose time runs out meanwhile gives way to the next one's question and
    // chips: what is read here is copied, and the taps stop with the round.
    const int round = quiz().currentRound();
    const QString letters = quiz().info()->Questions.at(round)->CorrectVoca;
    const auto isSameRound = [round] { return quiz().isStartRound() && quiz().currentRound() == round; };
    if (quiz().inputType() == QuizInputType::Typing_Voca) {
        const int ticks = Device::Instance().record().haptics;
        for (const QChar letter : letters) {
            if (!isSameRound())
                return;
            app.tapText(QString(letter));
        }
        if (MyAccount::EnableHaptic())
            EXPECT_GE(Device::Instance().record().haptics - ticks, letters.size()) << "a tick a key";
        return;
    }
    QList<bool> used(quiz().playUI()->unscrambleInput()->viewAnswer().size(), false);
    const QStringList chunks = quiz().playUI()->unscrambleInput()->correctAnswer();
    for (const QString& chunk : chunks) {
        if (!isSameRound())
            return;
        const QStringList chips = quiz().playUI()->unscrambleInput()->viewAnswer();
        for (int chip = 0; chip < chips.size() && chip < used.size(); ++chip) {
            if (!used.at(chip) && chips.at(chip) == chunk) {
                used[chip] = true;
                app.tap(QString("BT_Unscramble%1").arg(chip));
                break;
            }
        }
    }
}

} // namespace JourneyContest
