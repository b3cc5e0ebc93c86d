#pragma once

#include "courses/Entries.h"
#include "home/HomePorts.h"
#include "model/TutorialController.h"
#include "services/links/LandingPorts.h"
#include "social/info/MyInfoPage.h"

// What home does for the folders below it. While another scene shows, nothing.

class HomeGuidedRows : public GuidedRows {
public:
    bool hasBattleRow() const override;
    bool hasLibraryRow() const override;
};

class HomeFriendRooms : public HomeRooms {
public:
    void addFriendRoom(const RoomInfoPtr& room) override;
    bool removeFriendRoom(const QByteArray& roomGUID) override;
    void setFriendRoomCount(int count) override;
    void unlockCourse() override;
};

/// The seven-day plan. The other quests are not there yet.
class SevenDaysPlanQuests : public QuestEntry {
public:
    void openDailyPlan() override;
};

/// The shop and the quest list, for the learner's profile.
class HomeProfileDoors : public ProfileDoors {
public:
    void openShop() override;
    void openQuestList(const Callback<>& onClose) override;
};

class BuildingLanding : public HomeLanding {
public:
    bool isWaitingForInit() const override;
    void reload() override;
    bool isStartingLesson() const override;
    void selectTab(Tab tab) override;
    void cancelAvatarAction() override;
    bool hasLibrary() const override;
    void pressReview() override;
    void pressStudy() override;
    void openFriendRoom(const QByteArray& roomGUID) override;
};
