#include "tutorial/actions/CompletionActions.h"

#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "profile/rename/Popup_UGUI_ChangeName.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/LevelUpTable.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "tutorial/runtime/GuideActions.h"

#include <QPointer>

namespace {

constexpr auto Next = "NEXT";

/// Puts away the talk that a guide leaves hidden after its last line: kept among the popups, it would count as one
/// open over home, which would then take no pinch. A talk that another guide, begun meanwhile, has opened stays with
/// it.
void closeTalkOf(const QObject* guide) {
    if (auto* talk = Popup_UGUI_TutorialTemplate::TalkOf(guide))
        talk->close();
}

/// Lets touches through at home again, and ends the runner and its talk.
template <class Runner>
void release() {
    ActionSupport::restoreInputAtHome();
    if (Runner::Exists())
        closeTalkOf(&Runner::Instance());
    Runner::End();
}

void endRunnerOf(Guide guide) {
    switch (guide) {
    case Guide::FirstLearning: FirstLearningPlayMaker::End(); break;
    case Guide::Quest: QuestGuidePlayMaker::End(); break;
    case Guide::MyInfo: MyInfoGuidePlayMaker::End(); break;
    case Guide::Library: LibraryGuidePlayMaker::End(); break;
    case Guide::Battle: BattleGuidePlayMaker::End(); break;
    case Guide::MyCard: MyCardGuidePlayMaker::End(); break;
    case Guide::Course: CourseGuidePlayMaker::End(); break;
    case Guide::Recommned: RecommendGuidePlayMaker::End(); break;
    case Guide::FirstLearning_FriendRoom:
    case Guide::None: break;
    }
}

} // namespace

void GuideCompleteAction::enter() {
    ActionSupport::restoreInputAtHome();
    const auto guide = enumeration("guideType", Guide::None);
    if (guide == Guide::None) {
        if (GuidePlayMaker::IsRunning())
            GuidePlayMaker::Instance().Completed();
    } else {
        TutorialController::Instance().CompleteGuide(guide, runner());
        closeTalkOf(runner());
        endRunnerOf(guide);
    }
    finish();
}

void MyInfoGuideCheckChangeNicknameAction::enter() {
    const bool mustChoose = MyAccount::HasFlag(UserInfoExFlag::NeedGenderNickname) &&
                            MyAccount::ItemUtil::IsExistItem(ItemCategory::Etc, ItemKind::ChangeNickname);
    MyInfoGuidePlayMaker::Send(mustChoose ? "NEXT" : "JUMP");
}

/// The talk before it held touches back; the choice of a nickname takes them, or nothing could close it.
void MyInfoGuideChangeNicknameAction::enter() {
    ActionSupport::setInput(true);
    auto* popup = Popup_UGUI_ChangeName::Create();
    popup->Init(Popup_UGUI_ChangeName::Type::Nickname);
    popup->OnDestroyCallback = {&TutorialController::Instance(), [guide = QPointer<const QObject>(runner())] {
                                    TutorialController::Instance().CompleteGuide(Guide::MyInfo, guide);
                                    release<MyInfoGuidePlayMaker>();
                                }};
    MyInfoGuidePlayMaker::Send(Next);
}

void MyInfoGuideCompleteAction::enter() {
    TutorialController::Instance().CompleteGuide(Guide::MyInfo, runner());
    finish();
}

void MyInfoGuideCompleteAction::exit() {
    release<MyInfoGuidePlayMaker>();
}

void RecommendGuideSelectionAction::enter() {
    // The course that the learner chose among those that the course page offered; one chosen earlier, in the
    // first-run tutorial, is not among them.
    const bool runs = RecommendGuidePlayMaker::IsRunning();
    const std::optional<RecommendContentsInfo> chosen = TutorialSurveyManager::Instance().ChosenCourse;
    if (chosen && (!runs || RecommendGuidePlayMaker::Instance().Recommends.contains(chosen->contentsType)))
        MyAccount::SetCurrentContentsType(chosen->contentsType);
    if (!runs)
        return;
    const RecommendGuidePlayMaker& guide = RecommendGuidePlayMaker::Instance();
    const ContentsType from = guide.CurrentContentsType;
    QStringList courses;
    for (const ContentsType course : guide.Recommends)
        courses.append(enumName(course));
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("CourseList", courses.join(", "));
    analytics.SetLogEventParameter("UserLevel", QString::number(LevelUpTable::GetLevel(MyAccount::Exp())));
    analytics.SetLogEventParameter("CurrentCourse", enumName(from));
    analytics.SetLogEventParameter("TotalCardCount", MyAccount::UserCardItemList().size());
    analytics.SetLogEventParameter("TotalCorrectAnswerRate", QString::number(guide.CorrectRate));
    analytics.SetLogEventParameter("CorrectAnswerType", guide.Type());
    analytics.LogEvent("Recommended_course_detail_change", true, false, true, true);
    analytics.SetUserProperty("Recommended_course_detail_change",
                              enumName(from) + "_" + enumName(MyAccount::CurrentContentsType()));
    RecommendGuidePlayMaker::Send(Next);
}

void RecommendGuideCompleteAction::enter() {
    // The course that the learner left a lesson over is settled, whether another was taken or none: the difficulty
    // reported then no longer holds home's guides and notices back.
    HomeFlags::Instance().isDifficultyReported = false;
    TutorialController::Instance().CompleteGuide(Guide::Recommned, runner());
    finish();
}

void RecommendGuideCompleteAction::exit() {
    closeTalkOf(runner());
    release<RecommendGuidePlayMaker>();
}

void DailyMissionGuideCompleteAction::enter() {
    release<DailyMissionGuidePlayMaker>();
}

void DailyPlanGuideCompleteAction::enter() {
    HandedOverGuides::settle();
    release<DailyPlanGuidePlayMaker>();
}

void registerCompletionActions(GuideActions& actions) {
    actions.put<GuideCompleteAction>("GuideCompleteAction");
    actions.put<MyInfoGuideCheckChangeNicknameAction>("MyInfoGuideCheckChangeNicknameAction");
    actions.put<MyInfoGuideChangeNicknameAction>("MyInfoGuideChangeNicknameAction");
    actions.put<MyInfoGuideCompleteAction>("MyInfoGuideCompleteAction");
    actions.put<RecommendGuideSelectionAction>("RecommendGuideSelectionAction");
    actions.put<RecommendGuideCompleteAction>("RecommendGuideCompleteAction");
    actions.put<DailyMissionGuideCompleteAction>("DailyMissionGuideCompleteAction");
    actions.put<DailyPlanGuideCompleteAction>("DailyPlanGuideCompleteAction");
}
