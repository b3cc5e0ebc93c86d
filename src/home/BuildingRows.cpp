/*
 * Decides which rows home shows and in what order, from the building info, the learner's cards and
 * level, the course type and the tutorial's state. The builder lives for a single pass and appends
 * rows from top to bottom, so the order of its calls is the order on screen. Replies that arrive
 * after that pass must not rely on it. Besides adding rows it may change the info itself, when the
 * first lesson empties the building of friends.
 */
#include "home/BuildingRows.h"

#include "core/UtilApp.h"
#include "events/challenges/ChallengeProgressControl.h"
#include "home/BuildingManager.h"
#include "home/HomePorts.h"
#include "home/feeds/CourseInfoFeed.h"
#include "home/feeds/FriendsFeed.h"
#include "home/feeds/LibraryFeed.h"
#include "home/feeds/QuestFeed.h"
#include "home/feeds/QuizFeed.h"
#include "home/feeds/StudyFeed.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "operations/Quest.h"
#include "operations/Room.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "protocol/Login.h"
#include "protocol/StudyBuilding.h"
#include "services/remote/GroupTestManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"

namespace {

constexpr int ContestLevel = 5;
constexpr int ContestCardCount = 18;
constexpr int LibraryCardCount = 6;

// Takes the course and card count once, at construction, so all decisions in a pass agree. Home's
// info must be set, as it is bound by reference without a check.
class Builder {
public:
    explicit Builder(BuildingManager& home) : m_home(home) {}

    void build() {
        // Comes before the course info row, which is given the room count that this may lower.
        if (!m_isChallenge && m_info.friendRoomList.isSet() && m_guides.playFirstLearning)
            emptyFriendRooms();
        m_rows.append<CourseInfoFeed>(FeedName::CourseInfo)
            ->Init(m_info.friendRoomList.isSet() ? *m_info.friendRoomCount : 0);
        if (hasBuildingFlag(BuildingFlag::NewChallenge))
            m_rows.append<NewChallengeFeed>(FeedName::NewChallenge)->Init(ChallengeToday().month());
        addGames();
        if (!m_isChallenge)
            addFriends();
        if (m_cardCount >= LibraryCardCount && !isFirstRun())
            m_rows.append<LibraryFeed>(FeedName::Library)->Init();
        if (hasClassroom())
            m_rows.append<StudyFeed>(FeedName::Study)->Init(m_info.classroomCardInfo.ptr());
        addQuest();
    }

private:
    void addGame(const char* name, QuizFeed::Type type) { m_rows.append<QuizFeed>(name)->Init(type); }

    void addGames() {
        using enum QuizFeed::Type;
        if (hasBuildingFlag(BuildingFlag::Battle) && !m_isChallenge && !m_isOnlyVoca)
            addGame(FeedName::Battle, Battle);
        if (mayEnterContest())
            addGame(FeedName::King, King);
        // A challenge course has at most the one quiz, offered once there are enough cards and
        // while no quiz quest is open. An open quest brings the classroom row instead, through
        // hasClassroom().
        if (m_isChallenge) {
            if (m_cardCount >= ContentsTable::GetQuizCardCount(m_course) && !m_info.quizQuestInfo)
                addGame(FeedName::Quiz, Challenge);
        } else if (hasBuildingFlag(BuildingFlag::QuizAndExam)) {
            addGame(FeedName::Quiz, MyAccount::IsVoca() ? Jump : OX);
            addGame(FeedName::Exam, Exam);
        }
    }

    // Either the level or the cards suffice. The 18 cards must be in one course: 10 in each of two
    // do not count, though the course need not be the current one.
    static bool mayEnterContest() {
        const auto hasEnough = [](const MyAccount::CardList& cards) { return cards.size() >= ContestCardCount; };
        return MyAccount::Level() >= ContestLevel ||
               std::ranges::any_of(MyAccount::UserCardItemDictionary(), hasEnough);
    }

    void addFriends() {
        if (m_info.friendRoomList.isSet())
            addFriendRooms();
        if (*m_info.wakeupFriendCount != 0)
            m_rows.append<FriendsFeed>(FeedName::WakeUpFriend)->InitWakeUp(*m_info.wakeupFriendCount);

        const auto contents = MyAccount::ContentsInfo();
        // Without contents info the number of rooms allowed is unknown, so no row for managing
        // friends is offered.
        const bool hasFreeRoom = contents && *m_info.friendRoomCount < *contents->totalFriendRoomCount;
        // While the first lesson plays, the row appears only if the friend room guide plays as
        // well.
        const bool isAllowed = !isTutorial() && (!m_guides.playFirstLearning || m_guides.playFirstLearning_FriendRoom);
        if (hasFreeRoom && isAllowed)
            m_rows.append<FriendsFeed>(FeedName::ManageFriend)->InitManage();
    }

    /// The first lesson's guide moves a friend in itself, so it starts from an empty building: the rooms go, and the
    /// course's count of rooms with them.
    void emptyFriendRooms() {
        // The exchange empties the list at once, and the loop runs over the old rooms. The list
        // spans all courses but the count only this one: with 3 rooms, 2 of them of this course, a
        // count of 2 drops to 0. The maximum keeps it from going below zero.
        for (const RoomInfoPtr& room : std::exchange(m_info.friendRoomList.edit(), {})) {
            Packet::Room::DeleteRoomNtf(room->roomGUID);
            if (room->contentsType == m_course)
                m_info.friendRoomCount = qint16(std::max(0, *m_info.friendRoomCount - 1));
        }
    }

    // The row is made even when no room belongs to this course, but hidden;
    // BuildingManager::AddFriendFeed() shows it when such a room arrives. On a first run it is
    // hidden in any case.
    void addFriendRooms() {
        const auto isOfCourse = [this](const RoomInfoPtr& room) { return room->contentsType == m_course; };
        m_home.AddFriendFeed(m_rows.rowCount(), false)
            ->setActive(std::ranges::any_of(*m_info.friendRoomList, isOfCourse) && !isFirstRun());
    }

    // An open quiz quest is enough by itself. Otherwise there must be work left, meaning the
    // course is at its assessment stage or has study cards still to obtain. A challenge or
    // vocabulary-only course also needs a classroom card, while other courses get the row without
    // one.
    bool hasClassroom() const {
        if (m_info.quizQuestInfo)
            return true;
        const bool hasWork = MyAccount::CurrentContentsStudyProgressType() == CardAttributeFlag::Assessment ||
                             !UserCardProcessor::IsObtaindAll(m_course, CardAttributeFlag::Study);
        return hasWork && (m_info.classroomCardInfo || !(m_isChallenge || m_isOnlyVoca));
    }

    void addQuest() {
        // During the trial the guide quest's row is not used as a fallback: without plan info
        // there is no quest row at all.
        if (GroupTestManager::Instance().isInSevenDayPlanTrial()) {
            if (m_info.sevenDaysPlanInfo)
                addSevenDaysPlan();
        } else if (!isFirstRun() && !GuideRunners::get().isRunning(Guide::Recommned) &&
                   QuestEntry::get().mainGuideQuest()) {
            m_rows.append<QuestFeed>(FeedName::Quest)->Init(false);
        }
    }

    void addSevenDaysPlan() {
        m_rows.append<QuestFeed>(FeedName::SevenDaysPlan)->Init(true);
        // The plan that the learner asked for on the way home opens over home itself, once whatever came with the
        // arrival has been closed, unless it has been asked for again meanwhile, as from a second mission told here.
        const auto openPlanIfAsked = [] {
            // Reading the flag also clears it, so one request opens the plan once, even if several
            // replies come in.
            if (std::exchange(HomeFlags::Instance().s_ShowDailyPlanPopup, false))
                Popup_DailyPlan::OpenOnceHomeIsQuiet(false);
        };
        // The reply is tied to home and the lambda captures nothing, because this builder is gone
        // by the time the reply arrives.
        Packet::Quest::CheckSevenDaysPlanQuestCompleteReq({&m_home, openPlanIfAsked});
    }

    // Members are initialised in the order they are declared: m_rows and m_info need m_home, and
    // the values below need m_course, so the order must stay.
    BuildingManager& m_home;
    BuildingScrollRect& m_rows = *m_home.building();
    ThPacket::StudyBuilding::BuildingInfoAck& m_info = *m_home.Info;
    const TutorialController& m_guides = TutorialController::Instance();
    const ContentsType m_course = MyAccount::CurrentContentsType();
    const bool m_isChallenge = UtilContents::IsChallenge(m_course);
    const bool m_isOnlyVoca = UtilContents::IsOnlyVoca(m_course);
    // A course without an entry yields an empty list and so a count of 0.
    const qsizetype m_cardCount = MyAccount::UserCardItemDictionary().value(m_course).size();
};

} // namespace

bool hasBuildingFlag(BuildingFlag flag) {
    // The flag's number is the position of its bit, so reordering BuildingFlag would change what
    // the server's flags mean here.
    return UtilApp::GetBitArray(BuildingInfo::Instance().BuildingInfoExFlag, static_cast<int>(flag));
}

// The builder is a temporary that is destroyed once the rows stand. Call this only when home has
// its info, as BuildingManager::Start() ensures by reaching Init() only then.
void BuildingRows::build(BuildingManager& home) {
    Builder(home).build();
}
