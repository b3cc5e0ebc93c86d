#include "speech/conversation/UIResultChallenge.h"

#include "account/settings/support/Popup_UserFeedback.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/BetaCourses.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "services/analytics/AnalyticsManager.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "ui/popup/AndroidBackButton.h"

namespace {

/// By the progress that home last loaded, which is from before this result.
bool opensNextStep(int difficulty) {
    const DialogRoomProgressInfoPtr progress = MyAccount::DialogRoomProgressInfo();
    return !progress || (difficulty == 0 && progress->step1Grade == 0) ||
           (difficulty == 1 && progress->step2Grade == 0);
}

} // namespace

void UIResultChallenge::Init(bool result, bool isTest, bool enableOpenEvent, Conversation::ResultAnswer resultInfo) {
    m_Result = result;
    m_ResultInfo = std::move(resultInfo);
    const auto& lesson = LearningInfo::Instance();
    m_isUnlocked = result && !isTest && enableOpenEvent && opensNextStep(lesson.ChallengeDifficulty);
    // The beta page's trial of a course goes on after the furthest card that the learner has passed in it.
    if (result && !isTest && lesson.ContentsType != ContentsType::None &&
        BetaCourses::Instance().TrialCourse == lesson.ContentsType)
        BetaCourses::recordStudied(lesson.ContentsType, lesson.cardIndex());
    const Callback<> onBack{this, &UIResultChallenge::leaveAfterLevelUp};
    AndroidBackButton::RemoveAction(onBack);
    if (Conversation::celebratesLevelUp(m_ResultInfo))
        AndroidBackButton::PushCloseInfo(onBack);
    emit changed();
    AnalyticsManager::Instance().logUserAction("VRRoom_Ending_Conversation",
                                               {{"type", isTutorial() ? "tutorial" : "challenge"}, {"result", result}});
}

void UIResultChallenge::leaveAfterLevelUp() {
    // As the back key would: the lesson ignores it once it is on its way home.
    Conversation::celebrateThen(m_ResultInfo, {this, [this] {
                                                   if (!isClosing() && LearningManager::Exists())
                                                       LearningManager::Instance().OnClickAndroidBackButton();
                                               }});
}

void UIResultChallenge::OnClickResult() {
    // The result celebrates the new level itself.
    AndroidBackButton::RemoveAction({this, &UIResultChallenge::leaveAfterLevelUp});
    const auto& lesson = LearningInfo::Instance();
    Popup_UGUI_Challenge::Create(lesson.ContentsType, lesson.cardIndex(),
                                 {.isTest = lesson.IsChallengeTest,
                                  .isStart = false,
                                  .isPassed = m_Result,
                                  .resultInfo = m_ResultInfo,
                                  .tryQuiz = lesson.IsChallengeTryQuiz});
    if (lesson.IsChallengeTest)
        Popup_UserFeedback::CreateCourseUserFeedback();
}
