#include "home/HomePlugs.h"

#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"

namespace {

BaseFeed* row(const char* name) {
    return BuildingManager::Exists() ? BuildingManager::Instance().building()->find(name) : nullptr;
}

} // namespace

bool HomeGuidedRows::hasBattleRow() const {
    return row(FeedName::Battle) != nullptr;
}

bool HomeGuidedRows::hasLibraryRow() const {
    return row(FeedName::Library) != nullptr;
}

void HomeFriendRooms::addFriendRoom(const RoomInfoPtr& room) {
    if (!BuildingManager::Exists())
        return;
    BuildingManager::Instance().AddFriendFeed(room);
    BuildingManager::Instance().bottomBar()->Refresh();
}
