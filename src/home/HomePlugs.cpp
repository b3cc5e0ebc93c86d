#include "home/HomePlugs.h"

#include "home/BuildingManager.h"
#include "home/HomePorts.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/building/BuildingScrollRect.h"
#include "home/feeds/CourseInfoFeed.h"
#include "home/feeds/FriendsFeed.h"
#include "home/feeds/LibraryFeed.h"
#include "home/feeds/StudyFeed.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "protocol/StudyBuilding.h"

namespace {

template <class Feed = BaseFeed>
Feed* row(const char* name) {
    return BuildingManager::Exists() ? BuildingManager::Instance().building()->find<Feed>(name) : nullptr;
}

} // namespace

void SevenDaysPlanQuests::openDailyPlan() {
    Popup_DailyPlan::Create(MyAccount::EquipItems(), false);
}

void HomeProfileDoors::openShop() {
    ItemShopEntry::get().open();
}

void HomeProfileDoors::openQuestList(const Callback<>& onClose) {
    QuestEntry::get().openList();
    onClose();
}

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

bool HomeFriendRooms::removeFriendRoom(const QByteArray& roomGUID) {
    if (!BuildingManager::Exists())
        return false;
    const bool removed = BuildingManager::Instance().RemoveFriendFeed(roomGUID);
    BuildingManager::Instance().bottomBar()->Refresh();
    return removed;
}

void HomeFriendRooms::setFriendRoomCount(int count) {
    if (!BuildingManager::Exists())
        return;
    if (auto* course =
            qobject_cast<CourseInfoFeed*>(BuildingManager::Instance().building()->findActive(FeedName::CourseInfo)))
        course->SetFriendCount(count);
}

void HomeFriendRooms::unlockCourse() {
    if (!BuildingManager::Exists())
        return;
    if (auto* course =
            qobject_cast<CourseInfoFeed*>(BuildingManager::Instance().building()->findActive(FeedName::CourseInfo)))
        course->UpdateContentsLock(false);
}

bool BuildingLanding::isWaitingForInit() const {
    return HomeFlags::Instance().s_WaitForNextInit;
}

void BuildingLanding::reload() {
    HomeFlags::Instance().s_WaitForNextInit = true;
    LoadLevelController::LoadLevelBuilding();
}

bool BuildingLanding::isStartingLesson() const {
    return LessonEntry::get().isReadyPopupOpen() || GamesEntry::get().isQuizHubOpen();
}

void BuildingLanding::selectTab(Tab tab) {
    using HomeTab = BuildingBottomUIController::Tab;
    constexpr std::array tabs{HomeTab::Group, HomeTab::Friends, HomeTab::Cards, HomeTab::Course};
    BuildingManager::Instance().bottomBar()->OnToggle(tabs.at(static_cast<size_t>(tab)));
}

void BuildingLanding::cancelAvatarAction() {
    BuildingManager::Instance().myAvatar()->cancelDelayAction();
}

bool BuildingLanding::hasLibrary() const {
    return row(FeedName::Library) != nullptr;
}

void BuildingLanding::pressReview() {
    if (auto* library = row<LibraryFeed>(FeedName::Library))
        library->OnClickReview();
}

void BuildingLanding::pressStudy() {
    auto* classroom = row<StudyFeed>(FeedName::Study);
    if (classroom && !BuildingManager::Instance().Info->quizQuestInfo)
        classroom->OnClickStart();
}

void BuildingLanding::openFriendRoom(const QByteArray& roomGUID) {
    const BuildingManager& home = BuildingManager::Instance();
    const RoomInfoPtr room = home.FindFriendRoomInfo(roomGUID);
    if (!home.Info || home.Info->friendRoomList->isEmpty() || (!roomGUID.isEmpty() && !room))
        return;
    SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false);
    FriendsFeed::CreateReadyLearning(room);
}
