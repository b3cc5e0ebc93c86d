#pragma once

#include "collection/MyStudyPage.h"
#include "home/HomePorts.h"

/// Opens the card collection for home's card tab.
class CollectionDoors : public CollectionEntry {
public:
    void open() override;
    PopupBaseImpl* popup() const override;
    void showAgain() override;
};

/// The study dashboard's way to the friend rooms and the challenges.
class MyStudyFriendRooms : public MyStudyDoors {
public:
    void openFriendRooms() override;
    void openChallenges() override;
    void refreshHomeTopBar() override;
};
