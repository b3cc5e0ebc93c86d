/*
 * Sets home up from the info fetched at sign-in and then keeps it in step with the server. Start
 * fills the shared state and has the rows built, then starts a polling loop that asks for changes
 * every ten seconds while home is in sight. An answer is spread over quests, friend rooms, request
 * counts and mail, and rooms reported as changed are fetched one by one. The list of friend rooms
 * in Info is the record that the friends row is drawn from, so adding and removing rooms changes
 * the list first and the row after.
 */
#include "home/BuildingManager.h"

#include "core/UtilApp.h"
#include "engine/Engine.h"
#include "engine/InSight.h"
#include "home/BuildingRows.h"
#include "home/HomeChores.h"
#include "home/HomePorts.h"
#include "home/SocialDoors.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/bars/BuildingTopUIController.h"
#include "home/feeds/FriendsFeed.h"
#include "home/feeds/QuestFeed.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Building.h"
#include "operations/Etc.h"
#include "operations/Quest.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/StudyBuilding.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/friends/FriendRequests.h"
#include "social/mail/MailPorts.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "tables/progress/QuestTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

constexpr double PollInterval = 10;

// A quest that the table does not know counts as none of these.
bool isSevenDaysQuest(const QuestInfoPtr& info) {
    const auto quest = QuestTable::GetQuest(info->questIndex);
    return quest && quest->type == QuestType::SevenDays;
}

} // namespace

BuildingManager::BuildingManager()
    : m_bottomBar(new BuildingBottomUIController(*this)), m_topBar(new BuildingTopUIController(this)) {}

void BuildingManager::Start() {
    Info = Packet::Building::buildingInfoAck();
    QuestEntry::get().init();
    m_topBar->Start();
    // Without the info no rows are built, and askForChanges() refuses to ask, yet the bars, the
    // time of day and the polling loop still run.
    if (Info) {
        // The start-up info brings the server's count of the mail, as a check for changes would: a claim on its way
        // since before may be in it already, and one settled while the info was on its way may not.
        HomeMailBadges::get().mailCounted(*Info->mailCount, HomeInfoTally::lastAsked());
        QuestEntry::get().change(Info->guideQuestInfo.ptr());
        // The flags must be stored before Init(), because the row builder reads them through
        // hasBuildingFlag() to choose the rows.
        BuildingInfo& state = BuildingInfo::Instance();
        state.BuildingInfoExFlag = Info->buildingInfoExFlag;
        state.AnswerComboCount = Info->answerComboCount;
        if (Info->diffAccountConnect)
            Popup_UGUI_MessageBox::DoubleConnect();
        if (!state.CardRoom.NeedAction)
            m_storeReview.Check();
        Init();
    }
    m_dayAndNight.Start();

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Contents Type",
                                   ContentsTable::GetContentsTypeString(MyAccount::CurrentContentsType()));
    analytics.LogFirstTimeExperience(FirstTimeLog::OnBuilding, 0);
    ExamEntry::get().closeExam();

    m_polling = pollChanges(true);
    // On the return to the app home asks at once. The old loop may be waiting in inSight() and
    // would ask again right after, so it is replaced by one that first waits a full interval. If
    // home may not ask now, the old loop stays.
    connect(&Engine::instance(), &Engine::resumed, this, [this] {
        if (!askForChanges())
            return;
        m_polling.stop();
        m_polling = pollChanges(false);
    });
    connect(&TutorialController::Instance(), &TutorialController::homeNoticesReleased, this,
            [] { EventsEntry::get().processNotices(); });
}

void BuildingManager::Init() {
    // The guides are started before the rows are built, as the builder reads the tutorial
    // controller's first-lesson flags.
    TutorialController::Instance().StartGuide(Guide::FirstLearning);
    TutorialController::Instance().StartGuide(Guide::FirstLearning_FriendRoom);

    BuildingRows::build(*this);
    m_bottomBar->Refresh();
    m_bottomBar->SetRaycasts(!isFirstRun());
    HomeChores::run(*this);
}

// Info must be set, since its room list is read without a check.
FriendsFeed* BuildingManager::AddFriendFeed(int siblingIndex, bool direction) {
    auto* row = m_building.insert<FriendsFeed>(FeedName::Friends, siblingIndex);
    row->InitStudy(*Info->friendRoomList);
    row->SetDayNight(BuildingDayAndNightControl::GetState());
    if (direction)
        row->AddAction(true);
    return row;
}

bool BuildingManager::AddFriendFeed(const RoomInfoPtr& roomInfo) {
    if (!Info || !roomInfo || roomInfo->roomGUID->isEmpty())
        return false;
    // Looked up before the room is appended, as afterwards it would always be found. A room
    // already listed is not replaced by the newer info.
    const bool isNew = !ExistFriendGUID(roomInfo->roomGUID);
    if (isNew)
        Info->friendRoomList.edit().append(roomInfo);

    const ContentsType course = MyAccount::CurrentContentsType();
    // A room of another course is kept in the list and still reported as new, but it changes no
    // row here.
    if (roomInfo->contentsType != course)
        return isNew;
    // The row may exist but be hidden, as when the course had no rooms at first; it is then shown.
    // A challenge course gets no such row.
    if (auto* row = m_building.find<FriendsFeed>(FeedName::Friends)) {
        row->setActive(true);
        row->SetFriendsAvatars(*Info->friendRoomList);
    } else if (!UtilContents::IsChallenge(course)) {
        AddFriendFeed(GetAddFriendSiblingIndex(), false);
    }
    return isNew;
}

bool BuildingManager::RemoveFriendFeed(const RoomInfoPtr& roomInfo) {
    return roomInfo && !roomInfo->roomGUID->isEmpty() && RemoveFriendFeed(*roomInfo->roomGUID);
}

bool BuildingManager::RemoveFriendFeed(const QByteArray& roomGUID) {
    if (!ExistFriendGUID(roomGUID))
        return false;
    // The lambda keeps its own copy of the GUID, since the argument may refer to the GUID inside
    // the very room being removed.
    Info->friendRoomList.edit().removeIf([roomGUID](const RoomInfoPtr& room) { return *room->roomGUID == roomGUID; });
    if (auto* row = m_building.find<FriendsFeed>(FeedName::Friends))
        row->SetFriendsAvatars(*Info->friendRoomList);
    return true;
}

RoomInfoPtr BuildingManager::FindFriendRoomInfo(const QByteArray& roomGUID) const {
    if (!Info)
        return nullptr;
    for (const RoomInfoPtr& room : Info->friendRoomList) {
        if (*room->roomGUID == roomGUID)
            return room;
    }
    return nullptr;
}

// The place after the course info row, which is the 1, and after those of the three game rows that
// exist: with Quiz and Exam it is 3.
int BuildingManager::GetAddFriendSiblingIndex() const {
    const std::array games{FeedName::Battle, FeedName::Quiz, FeedName::Exam};
    return 1 + int(std::ranges::count_if(games, [this](const char* name) { return m_building.find(name) != nullptr; }));
}

// Waits first and loops afterwards, so `isAtOnce` changes only the first wait. The loop has no end
// of its own; it runs until m_polling is stopped or replaced.
Routine BuildingManager::pollChanges(bool isAtOnce) {
    co_await seconds(isAtOnce ? 0 : PollInterval);
    for (;;) {
        // Away, home asks nothing; on the return the handler of the engine's resumed signal asks at once.
        co_await inSight();
        // Home may stay open over the learner's midnight: the top bar's study time then starts again, as the server's.
        MyAccount::TurnStudyDay();
        // Without a connection this round is skipped, and the next try comes an interval later.
        if (UtilApp::CanConnect())
            askForChanges();
        co_await seconds(PollInterval);
    }
}

bool BuildingManager::askForChanges() {
    if (!Info || !MyAccount::AccountData() || RestartOffer::get().isShowing())
        return false;
    // The mail tally and the look number are taken before the request leaves and travel with it.
    // When the answer arrives they tell what it could not yet know, and whether a later look has
    // overtaken it.
    const MailTally asked = HomeMailBadges::get().tally();
    const quint64 look = QuestEntry::get().lookForChanges();
    Packet::Etc::ChangedInfoReq(
        true, {this, [this, asked, look](const auto& ack) { ChangedInfoReqCallback(ack, asked, look); }});
    return true;
}

void BuildingManager::ChangedInfoReqCallback(const std::shared_ptr<ThPacket::Etc::ChangedInfoAck>& ack,
                                             const MailTally& asked, quint64 look) {
    // The learner may have changed course while the request was on its way; an answer for the old
    // course is dropped whole.
    if (!ack || ack->contentsType != MyAccount::CurrentContentsType())
        return;
    if (!ack->questList->isEmpty())
        takeChangedQuests(*ack->questList, look);
    for (const auto& room : ack->roomList) {
        // The check only names the room, so its details need a request of their own;
        // takeChangedRoom() receives them.
        if (room->state == ChangedRoomState::Update)
            Packet::Building::BuildingRoomInfoReq(room->roomGUID, {this, &BuildingManager::takeChangedRoom});
    }
    // A server that counts requests and mail here keeps the tabs' marks up to date while home shows.
    if (ack->friendRequestCount.isSet())
        FriendRequests::setRequestCount(*ack->friendRequestCount);
    // Counts are optional in the answer: an unset one leaves the badge alone, whereas a count of 0
    // is passed on.
    if (ack->mailCount.isSet())
        HomeMailBadges::get().mailCounted(*ack->mailCount, asked);
    m_bottomBar->Refresh();
}

void BuildingManager::takeChangedQuests(const QList<QuestInfoPtr>& quests, quint64 look) {
    // The states that a later look brought stand: these are older.
    if (!QuestEntry::get().takeChanges(look, quests))
        return;
    // Completion is checked only if a seven-day quest is among the changed ones and no step guide
    // is running.
    if (std::ranges::any_of(quests, isSevenDaysQuest) && !GuideRunners::get().isStepGuideRunning())
        Packet::Quest::CheckSevenDaysPlanQuestCompleteReq();
}

void BuildingManager::followQuests() {
    if (auto* row = m_building.find<QuestFeed>(FeedName::Quest))
        row->followQuests();
}

void BuildingManager::takeChangedRoom(const std::shared_ptr<ThPacket::StudyBuilding::BuildingRoomInfoAck>& ack) {
    if (!ack || !ack->roomInfo)
        return;
    const auto contents = MyAccount::ContentsInfo();
    // The count is raised by one only for a room that was not listed yet: 3 becomes 4 for a new
    // room and stays 3 for a known one.
    const int roomsBefore = contents ? *contents->enableRoomCount : 0;
    if (AddFriendFeed(ack->roomInfo.ptr()) && contents)
        contents->enableRoomCount = qint16(roomsBefore + 1);
    m_bottomBar->SetStreetBadge();
}
