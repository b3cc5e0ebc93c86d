/*
 * Connects home to the entry points through which quests, notices, the hot deal, the shop, the
 * profile, guides, friend rooms and landings reach it. Many methods look up the standing home, or
 * one of its rows by name, and do nothing or answer no where it is absent. A quest's kind belongs
 * either to the seven-day plan or to a Place; canGo and go sort it the same way, so that what is
 * offered is what can be done. The classes hold no state themselves: it lies in singletons such as
 * QuestManager, BuildingInfo and HomeFlags.
 */
#include "home/HomePlugs.h"

#include "events/attendance/Popup_VIP.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "events/quests/Popup_UGUI_Quest.h"
#include "events/quests/Popup_UGUI_QuestList.h"
#include "events/quests/QuestManager.h"
#include "events/realreward/Popup_ChallengeEventReward.h"
#include "home/BuildingManager.h"
#include "home/BuildingRows.h"
#include "home/HomePorts.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/bars/BuildingTopUIController.h"
#include "home/building/BuildingScrollRect.h"
#include "home/feeds/CourseInfoFeed.h"
#include "home/feeds/FriendsFeed.h"
#include "home/feeds/LibraryFeed.h"
#include "home/feeds/QuizFeed.h"
#include "home/feeds/StudyFeed.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "operations/Building.h"
#include "operations/Login.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "protocol/StudyBuilding.h"
#include "shop/Popup_UGUI_Shop.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/progress/VIPLevelTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

namespace {

// Null both when home does not stand and when it has no such row, so one check covers the two. A
// row that is found may still be hidden, so callers that care ask isActive as well.
template <class Feed = BaseFeed>
Feed* row(const char* name) {
    return BuildingManager::Exists() ? BuildingManager::Instance().building()->find<Feed>(name) : nullptr;
}

/// The row of that name, or the one that stands in for it where home has none.
BaseFeed* rowOrStandIn(const QString& name) {
    // The bytes from toUtf8 last only until this lookup is over, so the pointer to them must not
    // be kept.
    if (BaseFeed* found = row(name.toUtf8().constData()))
        return found;
    const char* standIn = FeedName::standInFor(name);
    return standIn ? row(standIn) : nullptr;
}

} // namespace

void HomeQuests::init() {
    QuestManager& quests = QuestManager::Instance();
    quests.Init();
    if (BuildingManager::Exists()) {
        BuildingBottomUIController* bar = BuildingManager::Instance().bottomBar();
        // The unique connection lets init run again on the same home without the badge being set
        // twice for one change. Qt drops the connection when the bar is destroyed, so a home made
        // anew gets its own at the next init.
        QObject::connect(&quests, &QuestManager::questChanged, bar, &BuildingBottomUIController::SetQuestBadge,
                         Qt::UniqueConnection);
        // A claim in the quest list, or a look for changes, moves the main quest on: home's row follows once the change
        // is stored whole.
        QObject::connect(&quests, &QuestManager::questsStored, &BuildingManager::Instance(),
                         &BuildingManager::followQuests, Qt::UniqueConnection);
    }
}

void HomeQuests::change(const QuestInfoPtr& info) {
    QuestManager::Instance().ChangeQuestInfo(info);
}

// The number returned is what takeChanges expects as its look, so the caller keeps it until the
// changed quests are there.
quint64 HomeQuests::lookForChanges() {
    return QuestManager::Instance().lookForChanges();
}

bool HomeQuests::takeChanges(quint64 look, const QList<QuestInfoPtr>& infos) {
    return QuestManager::Instance().takeChangedQuests(look, infos);
}

void HomeQuests::reload(int questIndex) {
    QuestManager::Instance().UpdateQuestInfo(questIndex);
}

QuestInfoPtr HomeQuests::mainGuideQuest() const {
    // A negative index means that no main guide quest is current, and becomes null for the caller.
    const int index = QuestManager::Instance().CurrentMainGuideQuestIndex();
    return index < 0 ? nullptr : QuestManager::Instance().findQuestInfo(index);
}

// Gives nothing until the quests are completely set up, so that a caller can tell a count not yet
// known from a count of zero.
std::optional<int> HomeQuests::totalRewardCount() const {
    const QuestManager& quests = QuestManager::Instance();
    return quests.IsCompleteInit() ? std::optional(quests.TotalRewardCount()) : std::nullopt;
}

void HomeQuests::openList() {
    if (auto* list = PopupCreator::CreatePopup<Popup_UGUI_QuestList>())
        list->Init(Popup_UGUI_QuestList::Daily);
}

// Without info nothing opens and onCollect is dropped, so a caller must not count on being called
// back.
void HomeQuests::openQuest(const QuestInfoPtr& info, const Callback<>& onCollect) {
    if (!info)
        return;
    if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Quest>())
        popup->Init(QuestTable::GetQuest(info->questIndex), info, onCollect, {});
}

void HomeQuests::openDailyPlan() {
    Popup_DailyPlan::Create(MyAccount::EquipItems(), false);
}

namespace {

using Kind = QuestCompleteType;
// Where a quest outside the seven-day plan is done. For None, canGo refuses and go does no more
// than close the quest list.
enum class Place { None, Classroom, Review, FriendRooms, Quizzes, Collection, Shop, Wallpapers };

// Several kinds may share a place: Daily_ReviewCard1 and Guide_ReviewRoomVisit both give Review. A
// kind that is not listed falls to None, so a new quest has no way to its place until it gets a
// case here.
Place placeOf(Kind kind) {
    switch (kind) {
    case Kind::Daily_Exp:
    case Kind::Daily_SpeakingCount:
    case Kind::Guide_CardCount:
    case Kind::Achieve_Learning_CardCollector:
    case Kind::Achieve_Learning_NativeSpeaker:
    case Kind::Achieve_Learning_DailyObjective:
    case Kind::Achieve_Game_LevelUp: return Place::Classroom;
    case Kind::Daily_ReviewCard1:
    case Kind::Achieve_Learning_ReviewKing:
    case Kind::Guide_ReviewRoomVisit: return Place::Review;
    case Kind::Daily_FriendTurnCount:
    case Kind::Achieve_Social_FriendRoomTurn: return Place::FriendRooms;
    case Kind::Daily_ChallengeQuiz:
    case Kind::Achieve_Game_JumpQuiz:
    case Kind::Achieve_Game_OXQuiz: return Place::Quizzes;
    case Kind::Guide_MyCardVisit:
    case Kind::Guide_CardAutoPlayer: return Place::Collection;
    case Kind::Achieve_Etc_AvatarCollector: return Place::Shop;
    case Kind::Achieve_Etc_WallpaperCollector: return Place::Wallpapers;
    default: return Place::None;
    }
}

/// Home's quiz row, where the quest is done: it plays one game, by the course, and only once the learner has studied
/// enough of it. A quest of one game is not done in the other's room; the day's quiz is any that the row plays.
QuizFeed* quizRowFor(Kind kind) {
    auto* quiz = row<QuizFeed>(FeedName::Quiz);
    if (!quiz)
        return nullptr;
    // With a row that plays OX, a quest for the jump quiz gets null here, and canGo then answers
    // no even though home has a quiz row.
    if (kind == Kind::Achieve_Game_JumpQuiz)
        return quiz->type() == QuizFeed::Type::Jump ? quiz : nullptr;
    if (kind == Kind::Achieve_Game_OXQuiz)
        return quiz->type() == QuizFeed::Type::OX ? quiz : nullptr;
    // Of the kinds that placeOf sends to the quizzes, only Daily_ChallengeQuiz comes this far.
    return quiz;
}

} // namespace

namespace {

using SmallGuide::GuideType;

// Judged by the course that the learner is in now, which need not be the one that the seven-day
// plan began in.
bool isChallengeCourse() {
    return UtilContents::IsChallenge(MyAccount::CurrentContentsType());
}

/// Closes every popup, the plan's too, and lets the small guide show the way.
void playGuide(GuideType guide) {
    // The popups are cleared before the guide starts, so that nothing the guide itself opens is
    // swept away with them.
    PopupBaseManager::ClearAllImmediate();
    Popup_DailyPlan::Delete();
    GuideRunners::get().startSmallGuide(guide);
}

/// Asks first, then does `onYes`.
void ask(const char* message, const char* yes, const std::function<void()>& onYes) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("guidance"), StringTable::GetString(message), {},
              Popup_UGUI_MessageBox::Type::Choice, StringTable::GetString(yes), StringTable::GetString("1067"), false);
    // Only the yes answer gets a callback here; after any other, onYes does not run.
    box->OnYesCallBack = {box, onYes};
}

void askThenGuide(const char* message, GuideType guide) {
    // The guide is captured by value, because the answer comes after this function has returned.
    ask(message, "7days_mission_notice_btn_yes", [guide] { playGuide(guide); });
}

/// Home anew in the course that the plan began in, where the quest can be done.
void askThenSwitchCourse(const char* message) {
    ask(message, "ui_text_move_course", [] {
        // Looked up when the learner says yes, not when the question is put, as home's information
        // may have changed in between. Without a plan there is no course to go to, and the yes
        // does nothing.
        const auto* info = BuildingManager::CurrentInfo();
        if (!info || !info->sevenDaysPlanInfo)
            return;
        const ContentsType course = info->sevenDaysPlanInfo->startContentsType;
        Packet::Login::ContentsInfoReq(course, {&BuildingManager::Instance(), [course](const auto&) {
                                                    // Both fields are reset before home loads, because
                                                    // the next arrival reads them: with a friend room
                                                    // still named there, returnToFriends could move the
                                                    // avatar to the friends' row and open the study
                                                    // friends for a room of the course just left.
                                                    BuildingInfo::Instance().LastEnterFriendRoomInfo = nullptr;
                                                    BuildingInfo::Instance().LastEnterRoomType = RoomType::None;
                                                    LoadLevelController::LoadLevelBuilding(course);
                                                }});
    });
}

/// The row that offers friend rooms to open, under the library or the classroom.
void addManageFriendsRow() {
    // A row that already stands is kept, so asking for the quest again does not add a second
    // offer.
    if (!BuildingManager::Exists() || row(FeedName::ManageFriend))
        return;
    BuildingScrollRect* building = BuildingManager::Instance().building();
    const QList<BaseFeed*>& rows = building->feeds();
    const BaseFeed* below = row(FeedName::Library) ? row(FeedName::Library) : row(FeedName::Study);
    // The new row is inserted at the index of the library's row, or of the classroom's where there
    // is no library: with the library at index 3, it goes in at 3. With neither, the index is 1,
    // which the min below lowers to 0 if home has no rows.
    const int position = below ? int(rows.indexOf(below)) : 1;
    building->insert<FriendsFeed>(FeedName::ManageFriend, std::min<int>(position, int(rows.size())))->InitManage();
}

/// The guide to a row of home, or, where home has no such row, first a word on why and then the way to the classroom.
void guideToRow(const char* feed, GuideType guide, const char* missing) {
    if (row(feed))
        playGuide(guide);
    else
        askThenGuide(missing, GuideType::StudyRoom);
}

/// A quest of the seven-day plan: the guide to where it is done, or first a word on why it cannot be done here.
void goSevenDays(Kind kind) {
    // Friend rooms and the exam call for a course that is not a challenge course,
    // SevenDays_VRStudyRoomChangeRule for one that is. In the wrong kind of course, the learner is
    // first asked to move to the one that the plan began in.
    const bool isChallenge = isChallengeCourse();
    switch (kind) {
    case Kind::SevenDays_LearningObjectiveComplete: playGuide(GuideType::StudyRoom); break;
    case Kind::SevenDays_FriendRoomMake:
        if (isChallenge) {
            askThenSwitchCourse("7days_mission_notice_friendroommake");
        } else {
            // The row is added first, so that it stands by the time the guide sets out.
            addManageFriendsRow();
            playGuide(GuideType::InviteFriends);
        }
        break;
    // A challenge course leads to the offer to switch. Otherwise a friends' row that is there but
    // hidden leads to the question about making a friend room, while a visible row, or none at
    // all, leads straight to the guide.
    case Kind::SevenDays_FriendTurnCount:
        if (isChallenge)
            askThenSwitchCourse("7days_mission_notice_friendturncount");
        else if (const BaseFeed* rooms = row(FeedName::Friends); rooms && !rooms->isActive())
            ask("7days_mission_notice_friendturncount_02", "7days_mission_notice_btn_FriendRoomMake",
                [] { playGuide(GuideType::InviteFriends); });
        else
            playGuide(GuideType::FriendTurn);
        break;
    case Kind::SevenDays_ReviewRoomVisit:
    case Kind::SevenDays_ReviewCardCount:
        // Both review quests need the library and share one message; only the guide differs.
        guideToRow(FeedName::Library,
                   kind == Kind::SevenDays_ReviewRoomVisit ? GuideType::ReviewRoom : GuideType::ReviewPlay,
                   "7days_mission_notice_reviewroom");
        break;
    case Kind::SevenDays_QELPT_Try:
        if (isChallenge)
            askThenSwitchCourse("7days_mission_notice_qelpt_try_01");
        else
            guideToRow(FeedName::Exam, GuideType::QELPTRoom, "7days_mission_notice_qelpt_try_02");
        break;
    case Kind::SevenDays_VisitMyInfo:
        // Only the plan is closed here, as this is a full guide and not a small one that playGuide
        // would clear all popups for.
        Popup_DailyPlan::Delete();
        GuideRunners::get().start(Guide::MyInfo);
        break;
    case Kind::SevenDays_CardAutoPlayer:
        // Without cards there is nothing to play, so the learner is sent to the classroom to earn
        // some first.
        if (MyAccount::UserCardItemList().isEmpty())
            askThenGuide("7days_mission_notice_cardautoplayer", GuideType::StudyRoom);
        else
            playGuide(GuideType::CardPlayer);
        break;
    case Kind::SevenDays_TakePartInZentor:
        guideToRow(FeedName::King, GuideType::ZentorRoom, "7days_mission_notice_takepartinzentor");
        break;
    case Kind::SevenDays_BattleTrainingCount:
        guideToRow(FeedName::Battle, GuideType::BattleRoom, "7days_mission_notice_battletrainingcount");
        break;
    case Kind::SevenDays_MenuRankingVisit: playGuide(GuideType::RankingButton); break;
    case Kind::SevenDays_VisitCourseList: playGuide(GuideType::VisitCourseList); break;
    case Kind::SevenDays_VRStudyRoomChangeRule:
        if (!isChallenge)
            askThenSwitchCourse("7days_mission_notice_vrstudyroomchangerule_02");
        else
            guideToRow(FeedName::Quiz, GuideType::VRRoom, "7days_mission_notice_vrstudyroomchangerule_01");
        break;
    case Kind::SevenDays_TryQuiz: playGuide(GuideType::TryQuiz); break;
    case Kind::SevenDays_VisitFAQ: playGuide(GuideType::VisitFAQ); break;
    case Kind::SevenDays_StudyGroupJoin: playGuide(GuideType::VisitStudyGroup); break;
    default: break;
    }
}

} // namespace

bool HomeQuestDoors::canGo(QuestCompleteType type) const {
    // Each seven-day kind is offered without a look at the rows, because goSevenDays explains what
    // is missing instead of refusing. A kind added to the plan therefore needs a case there.
    if (QuestTable::isSevenDaysKind(type))
        return true;
    switch (placeOf(type)) {
    case Place::None: return false;
    case Place::Classroom: return row(FeedName::Study) != nullptr;
    case Place::Review: return row(FeedName::Library) != nullptr;
    case Place::FriendRooms: return SocialEntry::get().hasStudyFriends();
    case Place::Quizzes: return quizRowFor(type) != nullptr;
    // The collection, the shop and the wallpapers open as popups and need no row of home.
    default: return true;
    }
}

void HomeQuestDoors::go(QuestCompleteType type) {
    // The plan's kinds must be taken out first: placeOf lists none of them and would give None.
    if (QuestTable::isSevenDaysKind(type)) {
        goSevenDays(type);
        return;
    }
    // The list is closed before the place opens, so that it does not stay in the way.
    Popup_UGUI_QuestList::Delete();
    switch (placeOf(type)) {
    case Place::Classroom:
        // The row is looked up again, since home may have changed after canGo was asked.
        if (auto* classroom = row<StudyFeed>(FeedName::Study))
            classroom->enterFromElsewhere();
        break;
    case Place::Review:
        if (auto* library = row<LibraryFeed>(FeedName::Library))
            library->OnClickReview();
        break;
    case Place::FriendRooms: SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false); break;
    case Place::Quizzes:
        if (auto* quiz = quizRowFor(type))
            quiz->OnClickChallenge();
        break;
    case Place::Collection: CollectionEntry::get().open(); break;
    case Place::Shop: ItemShopEntry::get().open(); break;
    case Place::Wallpapers: ItemShopEntry::get().open(ItemShopEntry::Tab::Wallpapers); break;
    case Place::None: break;
    }
}

void HomeNotices::processNotices() {
    if (BuildingManager::Exists())
        EventChannelController::InitNoticeEvent();
}

void HomeNotices::showChallengeEventReward() {
    Popup_ChallengeEventReward::Create();
}

void HomeNotices::initIcons(const Icons& icons) {
    if (!BuildingManager::Exists())
        return;
    BuildingManager::Instance().topBar()->newChallenge()->Init(icons.newChallenge);
    BuildingManager::Instance().topBar()->challengeEvent()->Init(icons.challengeEvent);
}

void HomeNotices::openChallenges() {
    Popup_NewChallenge::Create();
}

void HomeHotDeal::initControl() {
    if (BuildingManager::Exists())
        BuildingManager::Instance().topBar()->hotDeal()->Init();
}

void HomeHotDeal::hideControl() {
    if (BuildingManager::Exists())
        BuildingManager::Instance().topBar()->hotDeal()->Hide();
}

bool HomeNoticeActions::isCardRoomWaiting() const {
    // HomeChores::run sets this back to false at each arrival, but only after it has started the
    // notices, so they can still read it.
    return BuildingInfo::Instance().CardRoom.NeedAction;
}

void HomeNoticeActions::offerFriendNews() {
    SocialEntry::get().offerFriendNews();
}

void HomeNoticeActions::showAttendanceEvent() {
    if (BuildingManager::Exists())
        BuildingManager::Instance().topBar()->attendanceEvent()->Init(true);
}

void HomeNoticeActions::openDailyPlan(bool enableGuide, const Callback<>& opened) {
    Popup_DailyPlan::OpenOnceHomeIsQuiet(enableGuide, opened);
}

void HomeNoticeActions::startDailyMissionGuide() {
    GuideRunners::get().startDailyMissionGuide();
}

void ItemShopDoors::open(Tab tab) {
    auto* shop = Popup_UGUI_Shop::Create();
    // Only the wallpapers need a tab chosen; any other request leaves the shop on the tab that it
    // opens with. No shop may have been made, hence the check.
    if (shop && tab == Tab::Wallpapers)
        shop->OnClickTab(Popup_UGUI_Shop::WallPaper);
}

void HomeProfileDoors::openShop() {
    ItemShopEntry::get().open();
}

void HomeProfileDoors::openQuestList(const Callback<>& onClose) {
    QuestEntry::get().openList();
    // openList returns nothing, so the popup is fetched afterwards. If none stands, onClose runs
    // at once, and a caller that waits for the list to close is not left waiting.
    if (auto* list = Popup_UGUI_QuestList::Instance())
        list->OnDestroyCallback = onClose;
    else
        onClose();
}

std::optional<int> HomeProfileDoors::loyaltyLevel() const {
    // Gives nothing, instead of a lowest level, where loyalty is not shown, so the profile can
    // tell the two apart.
    return Popup_VIP::IsShown() ? std::optional(VIPLevelTable::GetLevel(Popup_VIP::points())) : std::nullopt;
}

void HomeProfileDoors::openLoyaltyLevels() {
    Popup_VIP::Create();
}

ProfileDoors::DailyQuests HomeProfileDoors::dailyQuests() const {
    const QuestManager& quests = QuestManager::Instance();
    return {.completed = quests.DailyCompletedCount(), .total = quests.DailyCount()};
}

bool HomeGuidedRows::hasBattleRow() const {
    return row(FeedName::Battle) != nullptr;
}

bool HomeGuidedRows::hasLibraryRow() const {
    return row(FeedName::Library) != nullptr;
}

bool HomeGuidedRows::hasQuestRow() const {
    return rowOrStandIn(FeedName::Quest) != nullptr;
}

bool HomeGuidedRows::isBuiltWithout(const QString& name) const {
    // Home builds its rows as its answer comes, but for two it may add later: the friends' row when a friend room of
    // the course arrives, and the offer of friend rooms when a quest asks for one. A name with a path in it is an
    // item inside a row.
    if (!name.startsWith(QLatin1StringView("Feed_")) || name.contains('/') || name == FeedName::Friends ||
        name == FeedName::ManageFriend || !BuildingManager::CurrentInfo())
        return false;
    return rowOrStandIn(name) == nullptr;
}

bool HomeGuidedRows::hasChallengeRow() const {
    // The flag is part of the building information, so that must be there before the flag is asked
    // for; until then the answer is no.
    return BuildingManager::CurrentInfo() && hasBuildingFlag(BuildingFlag::NewChallenge);
}

void HomeFriendRooms::addFriendRoom(const RoomInfoPtr& room) {
    if (!BuildingManager::Exists())
        return;
    BuildingManager::Instance().AddFriendFeed(room);
    // The bar is refreshed after the row has taken the room, so that it shows home as it now is.
    BuildingManager::Instance().bottomBar()->Refresh();
}

bool HomeFriendRooms::removeFriendRoom(const QByteArray& roomGUID) {
    if (!BuildingManager::Exists())
        return false;
    // The result is kept over the refresh, which is done whether or not the room was found.
    const bool removed = BuildingManager::Instance().RemoveFriendFeed(roomGUID);
    BuildingManager::Instance().bottomBar()->Refresh();
    return removed;
}

void HomeFriendRooms::setFriendRoomCount(int count) {
    if (!BuildingManager::Exists())
        return;
    // A hidden course row is passed over. The cast gives null for no row as well as for one of
    // another type, and the count is then dropped.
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
    // Set before the load, so that landings wait while home is made anew. HomeChores::run clears
    // it on arrival, or, during the first run, once that is over and no guide is starting.
    HomeFlags::Instance().s_WaitForNextInit = true;
    LoadLevelController::LoadLevelBuilding();
}

bool BuildingLanding::isBusy() const {
    // What a landing opens would close the talk of a guide and leave the guide waiting unseen for a tap on it; and
    // under the offer to restart it would go with the home that the restart leaves, so it waits for the next one.
    return LessonEntry::get().isReadyPopupOpen() || GamesEntry::get().isQuizHubOpen() || ExamEntry::get().isOpen() ||
           LevelTestEntry::get().isOpen() || GuideRunners::get().isAnyHomeGuideUnderWay() ||
           RestartOffer::get().isShowing();
}

void BuildingLanding::selectTab(Tab tab) {
    using HomeTab = BuildingBottomUIController::Tab;
    // A Tab's value is the index into this array, so the order must follow Tab's declaration: 0
    // gives Group and 3 gives Course. A tab without an entry here would make at() throw
    // std::out_of_range.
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
    // The row is checked first, as it is found only where home stands; Info is read after that.
    // While the building has a quizQuestInfo, the press does nothing.
    if (classroom && !BuildingManager::Instance().Info->quizQuestInfo)
        classroom->OnClickStart();
}

void BuildingLanding::studyForGoal() {
    auto* classroom = row<StudyFeed>(FeedName::Study);
    // Without a classroom, or with one that is at its final test, the goal is met by reviewing; if
    // there is no library either, pressReview does nothing.
    if (!classroom || classroom->view() == StudyFeed::View::FinalTest)
        pressReview();
    else if (classroom->view() == StudyFeed::View::Quiz)
        classroom->OnClickQuiz();
    else
        classroom->OnClickStart();
}

void BuildingLanding::takeFriendTurn() {
    // The friends' row stays in the building, hidden, while no friend of the course waits for the learner.
    if (auto* friends = row<FriendsFeed>(FeedName::Friends); friends && friends->isActive())
        friends->OnClickSendCard();
    else if (auto* manage = row<FriendsFeed>(FeedName::ManageFriend))
        manage->OnClickInviteFriend();
}

void BuildingLanding::openFriendRoom(const QByteArray& roomGUID) {
    BuildingManager& home = BuildingManager::Instance();
    if (!home.Info)
        return;
    if (roomGUID.isEmpty()) {
        // An empty GUID names no room, so the study friends open in its place, but only for a
        // learner who has a friend room.
        if (!home.Info->friendRoomList->isEmpty())
            SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false);
        return;
    }
    // A room that home already knows opens without a question to the server.
    if (const RoomInfoPtr room = home.FindFriendRoomInfo(roomGUID)) {
        FriendsFeed::CreateReadyLearning(room, true);
        return;
    }
    // The push comes as the room becomes the learner's turn, which home hears of only at its next look for changed
    // rooms; so the server is asked whether the room is there at all.
    using RoomAnswer = std::shared_ptr<ThPacket::StudyBuilding::BuildingRoomInfoAck>;
    // The lambda holds home by reference, so it must not run once that home has gone; the request
    // below names the same home as the callback's owner.
    const auto takeRoom = [&home](const RoomAnswer& ack) {
        if (!ack->roomInfo) {
            FriendsFeed::ShowRoomGone();
            return;
        }
        // In any other state it is not the learner's turn: the room is neither taken into home nor
        // opened, and nothing is said.
        if (ack->roomInfo->studyState != StudyState::Answering)
            return;
        // Home takes the room before the popup opens, so that it knows the room by the time the
        // learner starts.
        home.takeChangedRoom(ack);
        FriendsFeed::CreateReadyLearning(ack->roomInfo.ptr(), true);
    };
    Packet::Building::BuildingRoomInfoReq(roomGUID, {&home, takeRoom});
}
