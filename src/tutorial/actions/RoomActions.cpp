/*
 * Carries out guide steps that open a popup, bring up a room of the home building or press a
 * button in the learner's place. The work of a step sits in enter(), and most steps call finish()
 * there even when the building, feed or popup they need is absent, so a missing target does not
 * hold the step open. Steps that ask the server first open their popup from the answer's callback,
 * which uses nothing of the action itself. registerRoomActions then puts the classes, each under
 * its name, into the table it is given.
 */
#include "tutorial/actions/RoomActions.h"

#include "courses/catalogue/Popup_UGUI_Course.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "events/quests/Popup_UGUI_QuestList.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/feeds/BaseFeed.h"
#include "home/feeds/QuizFeed.h"
#include "home/feeds/StudyFeed.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/InRoom.h"
#include "operations/Log.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "social/friends/UserListItem.h"
#include "social/info/Popup_MyResolution.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "speech/conversation/Popup_ChallengeMain.h"
#include "speech/conversation/QuizListItem.h"
#include "tables/ContentsTable.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

using Friends = Popup_UGUI_BuildingFriends;

/// The course tab shows as chosen while the list is open, with the building under it as under any tab's page; the
/// bar goes back to home by itself once the list closes.
void courseListOpened() {
    // NEXT goes out before the building is looked for, so the tutorial moves on even where there
    // is no bar to mark.
    TutorialPlayMaker::Send("NEXT");
    if (!BuildingManager::Exists())
        return;
    if (BuildingBottomUIController* bar = BuildingManager::Instance().bottomBar())
        bar->showTabChosen(BuildingBottomUIController::Tab::Course);
}

void courseListClosed() {
    // One visit to the course list sends NEXT twice, here and in courseListOpened, so the state
    // entered by the first must be the one that waits for the list to close.
    TutorialPlayMaker::Send("NEXT");
    if (BuildingManager::Exists())
        BuildingManager::Instance().dayAndNight()->SetBackground(true);
}

// Gives the name under which the building knows a room's feed, which can differ from the room's
// own: ReviewRoom gives Library. A room not listed gives nullptr, and MoveRoomAction tests for
// that before it searches.
const char* feedOf(RoomType room) {
    switch (room) {
    case RoomType::Classroom: return FeedName::Study;
    case RoomType::FriendRoom: return FeedName::Friends;
    case RoomType::ReviewRoom: return FeedName::Library;
    case RoomType::Battle: return FeedName::Battle;
    default: return nullptr;
    }
}

void warn(const QString& message) {
    Packet::Log::ClientLog(message, {}, ThPacket::Log::ClientLogType::Warning);
}

} // namespace

// Only the component "Popup_UGUI_Course" opens anything; with another name the step just logs its
// state. It does not call finish(): the two helpers above move the tutorial by their events.
void CreatePopupAction::enter() {
    if (string("component") == "Popup_UGUI_Course") {
        CourseActions::fetchServiceList([](const CourseActions::ServiceList& list) {
            auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Course>();
            popup->Init(list);
            // Set before courseListOpened() sends NEXT, as that event may already take the
            // tutorial out of this state. The callback is tied to the controller and not to the
            // action for the same reason.
            popup->OnDestroyCallback = {&TutorialController::Instance(), &courseListClosed};
            courseListOpened();
        });
    }
    ActionSupport::logState(*this);
}

void Create7PlanPopupAction::enter() {
    Popup_DailyPlan::Create(MyAccount::EquipItems(), false);
    finish();
}

void CreateDailyGoalPopupAction::enter() {
    Popup_DailyGoal::Create(MyAccount::EquipItems());
    finish();
}

// Opening the list does not end the step, as finish() is not called here. The same holds for
// MyInfoGuidePopupAction below.
void CreateQuestPopupAction::enter() {
    PopupCreator::CreatePopup<Popup_UGUI_QuestList>()->Init(0);
}

void MyInfoGuidePopupAction::enter() {
    Popup_UGUI_MyInfo::Create(MyAccount::Member(), Popup_UGUI_MyInfo::TabType::Info);
}

void EnterStudyRoomAction::enter() {
    // While a unit's quiz bars the next card, the classroom leads to the quiz instead: a free one starts, and one that
    // costs keys waits for the learner's own tap on its price.
    StudyFeed* classroom = ActionSupport::studyFeed();
    if (classroom && classroom->view() == StudyFeed::View::Quiz) {
        if (!classroom->quizCostsKeys())
            classroom->OnClickQuiz();
        // Finishes on both branches, so with a quiz that costs keys the guide does not wait for
        // the learner's tap. Returning here also keeps the classroom request from opening a lesson
        // start over the quiz.
        finish();
        return;
    }
    // A link let go as the guide comes to this, its last step, may open its page before the answer comes: the
    // classroom then opens nothing over it.
    Packet::InRoom::ClassRoomInfoReq({&TutorialController::Instance(), [asked = AskedFrom()](const auto& ack) {
                                          // No answer at all is treated more severely than a wrong
                                          // one: it brings up the ErrorToQuit box, while a course
                                          // that does not match is only logged.
                                          if (!ack) {
                                              warn("ClassRoomInfoReq Error - ClassRoomInfoAck 이 정상적이지 않음.");
                                              Popup_UGUI_MessageBox::Create()->ErrorToQuit();
                                              return;
                                          }
                                          // Without card info the course becomes the
                                          // value-initialised ContentsType and is compared like
                                          // any other, so such an answer normally ends in the
                                          // mismatch warning below.
                                          const ContentsType course = ack->cardInfo
                                                                          ? ContentsType(ack->cardInfo->contentsType)
                                                                          : ContentsType{};
                                          // Read when the answer arrives, not when it was asked
                                          // for, so an answer for a course the learner has since
                                          // switched away from is caught by the comparison.
                                          const ContentsType current = MyAccount::CurrentContentsType();
                                          if (course != current) {
                                              warn(QString("ClassRoomInfoReq Error - Contents Type 일치하지 않음. ack "
                                                           ": %1 / cur : %2")
                                                       .arg(ContentsTable::GetContentsTypeString(course),
                                                            ContentsTable::GetContentsTypeString(current)));
                                              return;
                                          }
                                          // Tested after the checks on the answer, so a bad or
                                          // mismatched one is still logged when the learner has
                                          // gone elsewhere.
                                          if (asked.isLeft())
                                              return;
                                          Popup_ReadyLearning1::Create(RoomType::Classroom, {}, {}, ack);
                                      }});
    // Does not wait for the answer, so the next step cannot count on the lesson start being open
    // yet.
    finish();
}

void EnterFriendsRoomAction::enter() {
    if (BuildingManager::Exists())
        Friends::Create(Friends::TabType::Study, false);
    finish();
}

// Needs no building, unlike EnterFriendsRoomAction. The second argument is true only when contents
// info exists and its lock is set; missing info gives false.
void EnterManageFriendsRoomAction::enter() {
    const auto contents = MyAccount::ContentsInfo();
    Friends::Create(Friends::TabType::Invite, contents && contents->contentsLock);
    finish();
}

void EnterQuizRoomAction::enter() {
    if (BuildingManager::Exists()) {
        // The cast gives null both for no active feed and for a feed of another class, so either
        // case skips the press.
        if (auto* quiz = qobject_cast<QuizFeed*>(BuildingManager::Instance().building()->findActive(FeedName::Quiz)))
            quiz->OnClickChallenge();
    }
    finish();
}

void EnterReviewRoomAction::enter() {
    Popup_ReadyLearning1::Create(RoomType::ReviewRoom);
    finish();
}

void CreateMyResolutionAction::enter() {
    PopupCreator::CreatePopup<Popup_MyResolution>();
    finish();
}

void CreateNewChallengeAction::enter() {
    Popup_NewChallenge::Create();
    finish();
}

void MoveRoomAction::enter() {
    if (BuildingManager::Exists()) {
        BuildingScrollRect& building = *BuildingManager::Instance().building();
        // RoomType::None is the fallback, and feedOf has no feed for it, so a step without a
        // usable room moves nothing. With Battle, feedOf gives FeedName::Battle and that feed is
        // looked up among the active ones.
        if (const char* name = feedOf(ActionSupport::messageEnum(*this, "roomType", RoomType::None))) {
            if (BaseFeed* feed = building.findActive(name))
                building.Move(feed, true);
        }
    }
    finish();
}

// Presses Start on a lesson start that is already open. EnterStudyRoomAction opens one only once
// its answer is in, so this step may find none if it runs sooner, and then just finishes.
void ClickStartFriendTurnButtonAction::enter() {
    if (auto* ready = Popup_ReadyLearning1::Instance())
        ready->OnClickStart();
    finish();
}

// Acts on the friends popup that EnterFriendsRoomAction opens, and always takes the first row. A
// closed popup or an empty first row sends no card.
void SelectFriendTurnAction::enter() {
    if (Friends* friends = Friends::Instance()) {
        if (UserListItem* first = friends->studyPage()->list()->at(0))
            first->OnClickSendCard();
    }
    finish();
}

void ClickChallengeListAction::enter() {
    if (const auto* challenges = Popup_ChallengeMain::Instance()) {
        if (QuizListItem* first = challenges->firstRow())
            first->OnClickNext();
    }
    finish();
}

// The keys are plain strings that the compiler does not tie to the classes, so a new action needs
// its own line here, and renaming a class leaves its key as it was.
void registerRoomActions(GuideActions& actions) {
    actions.put<CreatePopupAction>("CreatePopupAction");
    actions.put<Create7PlanPopupAction>("Create7PlanPopupAction");
    actions.put<CreateDailyGoalPopupAction>("CreateDailyGoalPopupAction");
    actions.put<CreateQuestPopupAction>("CreateQuestPopupAction");
    actions.put<MyInfoGuidePopupAction>("MyInfoGuidePopupAction");
    actions.put<EnterStudyRoomAction>("EnterStudyRoomAction");
    actions.put<EnterFriendsRoomAction>("EnterFriendsRoomAction");
    actions.put<EnterManageFriendsRoomAction>("EnterManageFriendsRoomAction");
    actions.put<EnterQuizRoomAction>("EnterQuizRoomAction");
    actions.put<EnterReviewRoomAction>("EnterReviewRoomAction");
    actions.put<CreateMyResolutionAction>("CreateMyResolutionAction");
    actions.put<CreateNewChallengeAction>("CreateNewChallengeAction");
    actions.put<MoveRoomAction>("MoveRoomAction");
    actions.put<ClickStartFriendTurnButtonAction>("ClickStartFriendTurnButtonAction");
    actions.put<SelectFriendTurnAction>("SelectFriendTurnAction");
    actions.put<ClickChallengeListAction>("ClickChallengeListAction");
}
