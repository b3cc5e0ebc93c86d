#pragma once

#include "courses/Entries.h"
#include "events/notices/EventChannelController.h"
#include "home/HomePorts.h"
#include "model/QuestDoors.h"
#include "model/TutorialController.h"
#include "operations/Ports.h"
#include "services/links/LandingPorts.h"
#include "social/info/MyInfoPage.h"

// What home does for the folders below it. While another scene shows, nothing.

class HomeGuidedRows : public GuidedRows {
public:
    bool hasBattleRow() const override;
    bool hasLibraryRow() const override;
    bool hasQuestRow() const override;
    bool hasChallengeRow() const override;
    bool isBuiltWithout(const QString& row) const override;
};

class HomeFriendRooms : public HomeRooms {
public:
    void addFriendRoom(const RoomInfoPtr& room) override;
    bool removeFriendRoom(const QByteArray& roomGUID) override;
    void setFriendRoomCount(int count) override;
    void unlockCourse() override;
};

/// The learner's quests, which the quest manager keeps.
class HomeQuests : public QuestEntry {
public:
    void init() override;
    void change(const QuestInfoPtr& info) override;
    quint64 lookForChanges() override;
    bool takeChanges(quint64 look, const QList<QuestInfoPtr>& infos) override;
    void reload(int questIndex) override;
    QuestInfoPtr mainGuideQuest() const override;
    std::optional<int> totalRewardCount() const override;
    void openList() override;
    void openQuest(const QuestInfoPtr& info, const Callback<>& onCollect) override;
    void openDailyPlan() override;
};

/// Where a quest's Go leads: the rows of home and the features behind them.
class HomeQuestDoors : public QuestDoors {
public:
    bool canGo(QuestCompleteType type) const override;
    void go(QuestCompleteType type) override;
};

/// The notices of an arrival at home.
class HomeNotices : public EventsEntry {
public:
    void processNotices() override;
    void showChallengeEventReward() override;
    void initIcons(const Icons& icons) override;
    void openChallenges() override;
};

/// The server's latest hot deal on home's icon.
class HomeHotDeal : public HotDealDisplay {
public:
    void initControl() override;
    void hideControl() override;
};

/// What the notices of an arrival ask of home.
class HomeNoticeActions : public HomeEvents {
public:
    bool isCardRoomWaiting() const override;
    void offerFriendNews() override;
    void showAttendanceEvent() override;
    void openDailyPlan(bool enableGuide, const Callback<>& opened) override;
    void startDailyMissionGuide() override;
};

class ItemShopDoors : public ItemShopEntry {
public:
    void open(Tab tab) override;
};

/// The shop and the quest list, for the learner's profile.
class HomeProfileDoors : public ProfileDoors {
public:
    void openShop() override;
    void openQuestList(const Callback<>& onClose) override;
    DailyQuests dailyQuests() const override;
    std::optional<int> loyaltyLevel() const override;
    void openLoyaltyLevels() override;
};

class BuildingLanding : public HomeLanding {
public:
    bool isWaitingForInit() const override;
    void reload() override;
    bool isBusy() const override;
    void selectTab(Tab tab) override;
    void cancelAvatarAction() override;
    bool hasLibrary() const override;
    void pressReview() override;
    void pressStudy() override;
    void openFriendRoom(const QByteArray& roomGUID) override;
    void studyForGoal() override;
    void takeFriendTurn() override;
};
