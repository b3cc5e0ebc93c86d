/*
 * Supplies the fallback for choosing a friend's card: report it as unavailable, then load the
 * building.
 */
#include "lesson/result/ResultPorts.h"

#include "navigation/LoadLevelController.h"

void FriendResults::chooseCardToSend(const QList<BasicCardInfoPtr>&, const QList<std::shared_ptr<Card>>&) {
    notAvailable();
    LoadLevelController::LoadLevelBuilding();
}
