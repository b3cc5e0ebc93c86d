#include "support/JourneyGames.h"

#include "games/jump/VocaJumpManager.h"
#include "support/Journey.h"

namespace JourneyGames {

void fillWordJumpTarget(JourneyDriver& app) {
    const QString missing = VocaJumpManager::Instance().TargetBlock()->missingLetters();
    for (const QChar letter : missing)
        app.tap("key_" + QString(letter));
}

} // namespace JourneyGames
