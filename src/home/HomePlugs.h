#pragma once

#include "courses/Entries.h"
#include "model/TutorialController.h"

// What home does for the folders below it. While another scene shows, nothing.

class HomeGuidedRows : public GuidedRows {
public:
    bool hasBattleRow() const override;
    bool hasLibraryRow() const override;
};

class HomeFriendRooms : public HomeRooms {
public:
    void addFriendRoom(const RoomInfoPtr& room) override;
};
