/*
 * Forwards requests to the card collection, the friend rooms, the challenges and home's top bar,
 * and keeps no state of its own.
 */
#include "home/CollectionDoors.h"

#include "collection/Popup_UGUI_MyCard.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingTopUIController.h"

void CollectionDoors::open() {
    Popup_UGUI_MyCard::Create(Popup_UGUI_MyCard::AllCards);
}

PopupBaseImpl* CollectionDoors::popup() const {
    return Popup_UGUI_MyCard::Instance();
}

void CollectionDoors::showAgain() {
    // A collection that still stands is left as it is, so coming home does not open it anew.
    if (!Popup_UGUI_MyCard::Exists())
        open();
}

void MyStudyFriendRooms::openFriendRooms() {
    SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false);
}

void MyStudyFriendRooms::openChallenges() {
    EventsEntry::get().openChallenges();
}

void MyStudyFriendRooms::refreshHomeTopBar() {
    if (BuildingManager::Exists())
        BuildingManager::Instance().topBar()->Refresh();
}
