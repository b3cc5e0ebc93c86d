/*
 * Carries a learner through the first lessons, one action per state of the guide: enter works on a
 * popup, on the lesson's result or on home, and an event sent to a runner moves the guide on.
 * Where nothing has to be awaited the event goes out from enter itself; where the learner must
 * answer first, it goes out from a popup's callback. Those callbacks are tied to
 * TutorialController instead of the action, so that they still work once the state has been left.
 * The steps also share the guide's flag for the result button: off as the friend room starts, on
 * for the invitation and the sending of the card.
 */
#include "tutorial/actions/FirstLessonActions.h"

#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/feeds/StudyFeed.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lab/Popup_Survey.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/result/UIResult.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "navigation/LoadLevelController.h"
#include "profile/analysis/Popup_LearningAnalysis.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "social/friends/UserListItem.h"
#include "social/rooms/Popup_BuildingFriendsInvite.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

#include "core/Format.h"

namespace {

using Talk = Popup_UGUI_TutorialTemplate;
using FirstLearning = FirstLearningPlayMaker;

/// To the first lessons' guide, or to the tutorial when that guide does not run.
void nextOfFirstLessons() {
    if (FirstLearning::IsRunning())
        FirstLearning::Send("NEXT");
    else
        TutorialPlayMaker::Send("NEXT");
}

// Does nothing without the guide, since the flag lives in its runner.
void setResultButtonAllowed(bool isAllowed) {
    if (FirstLearning::IsRunning())
        FirstLearning::Instance().EnableResultButtonAction = isAllowed;
}

// Ends the feedback step whichever way it went. The guide gets its NEXT before home loads, so it
// has already moved on when the new scene arrives. Unlike nextOfFirstLessons, this sends the
// tutorial its NEXT in both cases.
void goHome() {
    if (FirstLearning::IsRunning()) {
        FirstLearning::Send("NEXT");
        LoadLevelController::LoadLevelBuilding();
        SoundController::Instance().StopAllBGM();
        SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
    }
    TutorialPlayMaker::Send("NEXT");
}

// `then` runs when the survey is destroyed, so however the learner leaves it, the guide goes on.
// Being a plain function pointer, it can hold no reference to the action that opened the survey.
void openSurveyThen(void (*then)()) {
    auto* survey = PopupCreator::CreatePopup<Popup_Survey>();
    survey->OnDestroyCallback = {&TutorialController::Instance(), then};
}

} // namespace

void FirstLearnStartAction::enter() {
    if (!FirstLearning::IsRunning()) {
        TutorialPlayMaker::Send("NEXT");
        return;
    }
    // Read before the mark is written, or the first visit would look like a later one. First
    // visit: 0 is read, 1 is stored, and NEXT goes out if home has a classroom row. Second visit:
    // 1 is read and FINISHED goes out. Without the row it is FINISHED even the first time, and the
    // mark is stored all the same.
    const int wasShown = UtilPlayerPrefs::GetIntWithAccount(UtilPlayerPrefs::Type::FirstGuid);
    UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::FirstGuid, {}, 1, true);
    FirstLearning::Send(wasShown == 0 && ActionSupport::studyFeed() ? "NEXT" : "FINISHED");
}

void FirstLearnClassRoomStartAction::enter() {
    if (StudyFeed* feed = ActionSupport::studyFeed())
        feed->OnClickStart();
    AnalyticsManager::Instance().LogEvent("Start_first_learning", true, true, true, true);
    FirstLearning::Send("NEXT");
}

void FirstLearnFriendInviteStartAction::enter() {
    TutorialController& guides = TutorialController::Instance();
    guides.CompleteGuide(Guide::FirstLearning, runner());
    // Stays set through the friend-room steps until FirstLearnCompleteAction clears it.
    guides.playFirstLearning_FriendRoom = true;
    setResultButtonAllowed(true);
    FirstLearning::Send("NEXT");
}

void FirstLearnFriendListPopupAction::enter() {
    // Only Check sends NEXT from here; Open and Confirm leave it to something else to move the
    // guide on.
    switch (enumeration("type", Type::Open)) {
    case Type::Open: Popup_BuildingFriendsInvite::Create(); break;
    case Type::Check:
        // The first friend is ticked, and stays ticked for the invitation: its row draws itself anew. Emptying the
        // list and asking for it again would lose the tick, and the invitation would then ask nobody.
        if (auto* invite = Popup_BuildingFriendsInvite::Instance()) {
            UserList* friends = invite->page()->list();
            for (int row = 0; row < friends->size(); ++row) {
                // Dividers and empty rows are passed over. With a divider in row 0 and a friend in
                // row 1, row 1 is ticked and the loop ends, so at most one friend is invited.
                if (UserListItem* cell = friends->at(row); cell && !cell->isDivider()) {
                    cell->OnToggle(true);
                    break;
                }
            }
        }
        FirstLearning::Send("NEXT");
        break;
    case Type::Confirm:
        if (auto* invite = Popup_BuildingFriendsInvite::Instance()) {
            // The page sends the invitation, so it has to do so before the popup is deleted.
            invite->page()->OnClickOk();
            Popup_BuildingFriendsInvite::Delete();
        }
        break;
    }
}

void FirstLearnFriendListPopupAction::exit() {
    // Only Confirm takes the popup away on leaving: after Open and Check it must stay, since the
    // next step works on the same list.
    if (enumeration("type", Type::Open) == Type::Confirm)
        Popup_BuildingFriendsInvite::Delete();
}

void FirstLearnFriendRoomStartAction::enter() {
    setResultButtonAllowed(false);
    FirstLearning::Send("NEXT");
}

void FirstLearnSendCardPopupAction::enter() {
    // Allowed before the click below, so that whatever the click sets off already finds the flag
    // on.
    setResultButtonAllowed(true);
    if (LearningManager::Exists()) {
        if (auto* result = qobject_cast<UIResult*>(LearningManager::Instance().UIResult))
            result->OnClickComplete();
    }
}

void FirstLearnCourseIntroductionAction::enter() {
    Talk* talk = ActionSupport::openTalk(runner());
    talk->SetHighlight(Talk::Highlight::Top,
                       format(text("stringIndex"), UtilContents::GetContentsName(MyAccount::CurrentContentsType())));
    // The talk may be one that an earlier step left open, so its choices are emptied: here a tap
    // on the talk itself goes on.
    talk->SetResearchButtons({}, {});
    talk->OnNext = {&TutorialController::Instance(), [] {
                        ActionSupport::hideTalk();
                        nextOfFirstLessons();
                    }};
}

// Has three ways home: straight there when the remote switch is off, through the survey when
// `isSelect` is false, and otherwise through a talk that lets the learner choose. All of them end
// in goHome.
void FirstLearnFeedbackAction::enter() {
    if (!RemoteConfigManager::Instance().GetBoolValue(RemoteConfigManager::KeyType::ENABLE_LEARNING_FEEDBACK)) {
        goHome();
        return;
    }
    if (!boolean("isSelect")) {
        openSurveyThen(&goHome);
        return;
    }
    Talk* talk = ActionSupport::openTalk(runner());
    talk->SetInfo(Talk::Info::None);
    talk->SetResearchButtons({StringTable::GetString("go_feedback"), StringTable::GetString("skip_2")},
                             StringTable::GetString("tutorial_conversation_bootcamp_03"));
    // Buttons count from 0 in the order given above: 0 opens the survey, the other skips it.
    talk->OnButton = {&TutorialController::Instance(), [](int button) {
                          ActionSupport::hideTalk();
                          if (button == 0)
                              openSurveyThen(&goHome);
                          else
                              goHome();
                      }};
}

void FirstLearnReportAction::enter() {
    Popup_LearningAnalysis::Create();
    follow();
}

// Waits until the report exists, since its callbacks can only be set on the open popup. Closing it
// then moves the guide on, unless the learner asks for another course.
Routine FirstLearnReportAction::follow() {
    co_await until([] { return Popup_LearningAnalysis::Exists(); });
    Popup_LearningAnalysis* report = Popup_LearningAnalysis::Instance();
    report->OnDestroyCallback = {&TutorialController::Instance(), &nextOfFirstLessons};
    report->onChangeCourse = {&TutorialController::Instance(), [] {
                                  Popup_LearningAnalysis* closing = Popup_LearningAnalysis::Instance();
                                  // The report's closing would otherwise send NEXT as well, on top
                                  // of the FINISHED below, so its callback is taken off first.
                                  if (closing)
                                      closing->OnDestroyCallback = {};
                                  FirstLearning::Send("FINISHED");
                                  RecommendGuidePlayMaker::Instance().Init();
                              }};
}

void FirstLearnCompleteAction::enter() {
    TutorialController& guides = TutorialController::Instance();
    guides.playFirstLearning_FriendRoom = false;
    guides.playFirstLearning = false;
    guides.CompleteGuide(Guide::FirstLearning, runner());
    guides.CompleteGuide(Guide::FirstLearning_FriendRoom, runner());
    guides.CompleteGuide(Guide::Recommned, runner());

    auto& analytics = AnalyticsManager::Instance();
    // The exit type is known only while a lesson is there; from elsewhere the event goes out
    // without it.
    if (LearningManager::Exists())
        analytics.SetLogEventParameter("ExitType", enumName(LearningManager::Instance().ExitType()));
    const QString cards = QString::number(
        UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study));
    analytics.SetUserProperty("CardCount_of_studyguide", cards);
    analytics.SetLogEventParameter("completeType", cards);
    analytics.LogEvent("End_of_study_guide", true, true, true, true);
    ActionSupport::restoreInputAtHome();
    // Home was built with its tabs held while the guide ran; they are the learner's again.
    if (BuildingManager::Exists() && BuildingManager::Instance().bottomBar())
        BuildingManager::Instance().bottomBar()->SetRaycasts(true);
    // The runner ends last, because the guides above are completed in its name.
    FirstLearning::End();
}

void FirstLearnCompleteAction::exit() {
    ActionSupport::restoreInputAtHome();
    FirstLearning::End();
}

void registerFirstLessonActions(GuideActions& actions) {
    actions.put<FirstLearnStartAction>("FirstLearnStartAction");
    actions.put<FirstLearnClassRoomStartAction>("FirstLearnClassRoomStartAction");
    // This action has no code of its own: FirstLessonRoadHome looks for it by this very string to
    // learn whether the guide waits for the lesson's end, and sends the NEXT itself. Change the
    // string in both places or in neither.
    actions.put<FirstLearnCompleteLearningAction>("FirstLearnCompleteLearningAction");
    actions.put<FirstLearnFriendInviteStartAction>("FirstLearnFriendInviteStartAction");
    actions.put<FirstLearnFriendListPopupAction>("FirstLearnFriendListPopupAction");
    actions.put<FirstLearnFriendRoomStartAction>("FirstLearnFriendRoomStartAction");
    actions.put<FirstLearnSendCardPopupAction>("FirstLearnSendCardPopupAction");
    actions.put<FirstLearnCourseIntroductionAction>("FirstLearnCourseIntroductionAction");
    actions.put<FirstLearnFeedbackAction>("FirstLearnFeedbackAction");
    actions.put<FirstLearnReportAction>("FirstLearnReportAction");
    actions.put<FirstLearnCompleteAction>("FirstLearnCompleteAction");
}
