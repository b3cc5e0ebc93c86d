// The step's life: set-up, verdicts and completion. SpeakingAttempt.cpp listens and grades, and SpeakingSounds.cpp
// plays the native voice and the learner's.

#include "speech/step/Speaking.h"

#include "core/Format.h"
#include "core/StringExtension.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/bars/LearningOptionControl.h"
#include "lesson/checking/CheckingReport.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningTest.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "speech/conversation/SpeakingConversationControl.h"
#include "speech/ui/SpeakingButtonControl.h"
#include "speech/ui/SpeakingSoloingControl.h"
#include "speech/ui/SpokenSentence.h"
#include "speech/ui/UISpeaking.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/aids/TutoConversationInfo.h"
#include "ui/sound/SoundController.h"

namespace {

/// Seconds for which a pass is shown before anything else can happen.
constexpr double PassTime = 1;
constexpr float FailedConversationTime = 1.5f;

QString answerProperty(const char* suffix = "") {
    return format("AnswerInSpeaking_Q{0:D2}", LearningInfo::Instance().cardIndex()) + suffix;
}

} // namespace

Speaking::~Speaking() {
    cancelListening();
    // A step that is left midway gives back the music that Init() paused. Once m_isCompleting is
    // set, Complete() sees to that, and a second UnPause() is avoided.
    if (IsStart && !m_isCompleting && SoundController::Exists())
        SoundController::Instance().UnPause();
}

LearningBase* Speaking::Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                                bool isStepFlag, LearningBase* checking, StepData data) {
    // The view has to be found before anything else, since Hide() and most later methods use the
    // pointer without a check.
    UISpeaking = qobject_cast<::UISpeaking*>(LearningManager::Instance().UISpeaking);
    Hide();
    if (UISpeaking->conversationSpeakingGroup)
        UISpeaking->conversationSpeakingGroup->SetBackground();
    return LearningBase::Setting(step, input, answering, isMainStep, isStepFlag, checking, data);
}

void Speaking::Init() {
    const auto& info = LearningInfo::Instance();
    // These two are read before the rest of the set-up because later choices hang on them: the
    // guide and skipping on the level, the statistics request and the target text on the mode.
    AnswerLevel = info.SpeakingAnswerLevel;
    ConversationMode = info.IsChallenge;
    prepareListening();
    SoundController::Instance().PauseAllBGM();
    LearningManager::Instance().Option->Hide();

    StartLearning();
    UISpeaking->Init(this);
    requestStatistics();
    if (UISpeaking->isSolo())
        TrimSound();
}

// Sends the card, and in a conversation also the step number of the learner's first line;
// otherwise that text is empty. The lesson does not wait for the answer. CorrectionFactor keeps
// its value until one comes, and also if it is null.
void Speaking::requestStatistics() {
    if (LearningTest::IsTest())
        return;
    const SpeakingConversation* conversation = ConversationMode ? UISpeaking->conversationSpeakingGroup : nullptr;
    const TutoConversationInfo* line = conversation ? conversation->firstLearnerLine() : nullptr;
    const auto take = [this](const std::shared_ptr<ThPacket::Answering::STTStatistcsDataAck>& answer) {
        if (answer)
            CorrectionFactor = SpeakingRules::correctionFactor(answer->successRate, answer->standardRate);
    };
    Packet::Answering::STTStatistcsDataReq(LearningInfo::Instance().cardIndex(),
                                           line ? QString::number(line->Step) : QString(), {this, take});
}

void Speaking::Hide() {
    UISpeaking->SetActive(false);
}

void Speaking::Guide() {
    if (AnswerLevel == ::AnswerLevel::Level1)
        LessonGuides::get().showStepGuide("Guide_Speaking");
}

bool Speaking::HasGuide() const {
    return AnswerLevel == ::AnswerLevel::Level1;
}

void Speaking::SetTitle() {
    const auto& info = LearningInfo::Instance();
    const bool isAssessment = info.RoomType == RoomType::Classroom &&
                              MyAccount::CurrentContentsStudyProgressType() == CardAttributeFlag::Assessment;
    const char* key = isAssessment ? "learning_assessment" : "learning_title_sentence_speak";
    // A challenge overrides the other two titles. The assessment title needs both a classroom and
    // a course whose progress type is assessment.
    LearningManager::Instance().SetTitle(StringTable::GetString(info.IsChallenge ? "ui_text_challenge_room" : key));
}

// The view's controls and message follow the state only through this call; writing m_State
// directly would leave both showing the former state.
void Speaking::setState(SpeakingState state) {
    m_State = state;
    UISpeaking->SetUI(state);
    UISpeaking->SetMessage(state);
}

// Holds only if all the conditions do, so a challenge at Level2 or in a friend room goes without
// it. It is worked out anew at each call, and the points, the marking of wrong words and the
// analytics all depend on it.
bool Speaking::EnableAzure() const {
    const auto& info = LearningInfo::Instance();
    return RemoteConfigManager::Instance().GetBoolValue(RemoteConfigManager::KeyType::ENABLE_AZURE) &&
           AnswerLevel != ::AnswerLevel::Level2 && info.RoomType != RoomType::FriendRoom &&
           UtilContents::IsChallenge(info.ContentsType) && info.IsChallenge;
}

// Decides more than skipping. Where it holds, PlayResultDirection() shows a pass by itself instead
// of handing it to the solo view, and report() lets the learner move on from the last study even
// after a wrong answer.
bool Speaking::EnableSkip() const {
    return AnswerLevel == ::AnswerLevel::Level1 ||
           (AnswerLevel == ::AnswerLevel::Level2 && BuildingInfo::Instance().LastEnterRoomType == RoomType::ReviewRoom);
}

// Null outside a conversation, which makes target() fall back to the card.
const TutoConversationInfo* Speaking::currentLine() const {
    const SpeakingConversation* conversation = UISpeaking->conversationSpeakingGroup;
    return ConversationMode && conversation ? conversation->CurrentInfo() : nullptr;
}

QString Speaking::target() const {
    if (const TutoConversationInfo* line = currentLine())
        return StringExtension::RemoveSlash(line->Sentence);
    const Card& card = *LearningInfo::Instance().Card;
    return StringExtension::RemoveSlash(AnsweringType == ::AnsweringType::VOCA ? card.vocabulary : card.sentence);
}

QString Speaking::lineKey(int lineStep) {
    const auto& info = LearningInfo::Instance();
    return ContentsTable::GetContentsTypeString(info.ContentsType) + QString::number(info.cardIndex()) +
           QString::number(lineStep);
}

QStringList Speaking::UserAnswer() const {
    // No recognised text gives an empty list, not a list with one empty string, so the number of
    // answers stays right.
    return ResultSTT.isEmpty() ? QStringList() : QStringList{ResultSTT};
}

int Speaking::GetLearningPoint() const {
    // The accuracy is 0 while nothing has been scored. IncorrectCount comes from m_failures, which
    // Fail() raises, so earlier failures in the step still count after a later pass.
    return SpeakingRules::GetLearningPoint({.grade = IsResultType,
                                            .isSkipped = UISpeaking->IsUsedSkip,
                                            .isAssessedByServer = EnableAzure(),
                                            .accuracy = ScoreResult ? ScoreResult->AccuracyScore() : 0,
                                            .RepeatSoundCount = RepeatSoundCount,
                                            .IncorrectCount = m_failures});
}

// Verdicts

Routine Speaking::PlayResultDirection() {
    auto& lesson = LearningManager::Instance();
    UISpeaking->button->ResetMicroImage();
    // Input is ignored while the verdict is shown, including the wait below, so that a press
    // cannot start something else in the middle of it.
    lesson.SetIgnoreUI(true);
    if (ConversationMode) {
        AnalyticsManager::Instance().logUserAction(
            "tutorial_conversation_finish_talking",
            {{"cardindex", LearningInfo::Instance().cardIndex()}, {"result_type", IsCorrect() ? "Success" : "Fail"}});
    }
    if (!UISpeaking->isSolo() && !EnableAzure())
        UISpeaking->sentence->SetWrongText(target(), IsResultType, STTComparison.wrongChunkIndexList);

    const bool isPerfect = IsResultType == ResultType::Perfect;
    // Three ways lead on from here. A wrong answer goes to Fail(). A pass in a conversation, or
    // where skipping is allowed, is shown here for PassTime. Any other pass goes to the solo view.
    // Of the passes shown here, only a perfect one outside a conversation completes the step by
    // itself; a lesser one just sets IsCompleted.
    if (!IsCorrect()) {
        Fail();
    } else if (EnableSkip() || ConversationMode) {
        setState(SpeakingState::Success);
        UISpeaking->button->PlayOXEffect(true);
        if (isPerfect)
            UISpeaking->button->playConfetti();
        else
            IsCompleted = true;
        co_await seconds(PassTime);
        if (isPerfect && !ConversationMode)
            Complete(true, 0);
    } else {
        setState(SpeakingState::Success);
        UISpeaking->solo->Success(target());
    }
    // Complete() may have been called above, and clicks must then stay off while the step is
    // closing.
    UISpeaking->IsEnableClick = !m_isCompleting;
    lesson.SetIgnoreUI(false);
}

// Sets the grade itself, so that the points, the report and the analytics see a failure whatever
// IsResultType held before.
void Speaking::Fail() {
    ++m_failures;
    IsResultType = ResultType::Fail;
    UISpeaking->button->ResetMicroImage();
    UISpeaking->button->PlayOXEffect(false);
    // A conversation offers no retry here: the controls are shut down and the step completes as
    // failed, with a delay of 1.5 seconds. Outside one, the step stays open in the Retry state.
    if (ConversationMode) {
        UISpeaking->button->StopSpectrum();
        UISpeaking->button->ResetTextBox();
        UISpeaking->button->setInteractable(false);
        Complete(true, FailedConversationTime);
        return;
    }

    IsCompleted = true;
    setState(SpeakingState::Retry);
    if (AnswerLevel == ::AnswerLevel::Level2)
        UISpeaking->solo->Fail(ResultSTT);
    UISpeaking->IsEnableClick = true;

    if (isTutorial()) {
        constexpr auto Counter = UtilPlayerPrefs::Type::TutorialSpeakingFailure;
        // This count is stored for the account and so outlasts the step, unlike m_failures. With 2
        // stored, the next failure stores and reports 3.
        const int count = UtilPlayerPrefs::GetIntWithAccount(Counter) + 1;
        UtilPlayerPrefs::SetIntWithAccount(Counter, {}, count);
        AnalyticsManager::Instance().SetUserProperty("Tutorial_Speaking_Failure", count);
    }
}

void Speaking::noteFirstAnswer(const QString& outcome) {
    // The order of the two tests matters: outside a tutorial the exchange is not reached, and
    // m_First stays as it was. In a tutorial, the second and later answers return here.
    if (!isTutorial() || !std::exchange(m_First, false))
        return;
    AnalyticsManager::Instance().SetUserProperty(answerProperty(), outcome, false);
    if (EnableAzure() && ScoreResult)
        AnalyticsManager::Instance().SetUserProperty(answerProperty("_Accuracy"), ScoreResult->AccuracyScore(), false);
}

// Completion

Routine Speaking::Complete(bool isNextStep, float delay) {
    // Completion runs once. A later call returns here, and its arguments have no effect.
    if (std::exchange(m_isCompleting, true))
        co_return;
    cancelListening();
    SoundController::Instance().UnPause();
    // With false the base does not go on to the next step yet; moveOn() calls it again for that,
    // after the report.
    LearningBase::Complete(false, 0); // Takes the time, which the report needs.
    logCompletion();
    report(isNextStep, delay);
}

void Speaking::report(bool isNextStep, float delay) {
    auto report = CheckingReport::of(*this);
    // The first playing is not a repeat.
    report.listenRepeatCount = static_cast<quint8>(std::max(RepeatSoundCount - 1, 0));

    // Only the last study outside a challenge waits for the server's answer. An earlier study
    // sends its report and moves on at once, and the last one of a challenge moves on without
    // sending the report from here.
    if (!LearningManager::Instance().IsLastStudy()) {
        Packet::Answering::MidCheckingRequest(report, nullptr);
        moveOn(isNextStep, delay);
    } else if (LearningInfo::Instance().IsChallenge) {
        moveOn(isNextStep, delay);
    } else {
        // The arguments are captured by value because the answer may come after this function has
        // returned.
        const auto onAnswer = [this, isNextStep, delay] {
            // A wrong answer still moves on if skipping is allowed or the view says that it cannot
            // hear. Otherwise the learner is taken to the building and the step does not advance.
            if (EnableSkip() || IsCorrect() || UISpeaking->cannotHear())
                moveOn(isNextStep, delay);
            else
                LoadLevelController::LoadLevelBuilding();
        };
        CheckingReport::sendLast(report, true, {this, onAnswer});
    }
}

void Speaking::moveOn(bool isNextStep, float delay) {
    // The wait for the server is not the learner's time.
    const float reportedTime = LearningTime;
    LearningBase::Complete(isNextStep, delay);
    // The base may have taken the time again in the call above. If 12 seconds were reported,
    // LearningTime is 12 again, however long the answer took.
    LearningTime = reportedTime;
}

void Speaking::logCompletion() {
    auto& analytics = AnalyticsManager::Instance();
    const auto& info = LearningInfo::Instance();
    if (ConversationMode)
        analytics.logUserAction("tutorial_conversation_end", {{"cardindex", info.cardIndex()}});

    analytics.SetLogEventParameter("Contents Type", ContentsTable::GetContentsTypeString(info.ContentsType));
    analytics.SetLogEventParameter("Card No", info.cardIndex());
    analytics.SetLogEventParameter("Level", enumName(AnswerLevel));
    analytics.SetLogEventParameter("Tried Count", UISpeaking->TriedCount);
    analytics.SetLogEventParameter("Is Skip", UISpeaking->IsUsedSkip);
    // Current only because Complete() lets the base take the time before it calls this method.
    analytics.SetLogEventParameter("LearningTime", LearningTime);
    analytics.SetLogEventParameter("IsCorrect", IsCorrect());
    analytics.LogLearning("Speaking", true, isTutorial());

    if (isTutorial()) {
        const char* verdict = IsCorrect() ? "Pass" : "Fail";
        // The first try is not counted: a TriedCount of 3 is reported as 2, and both 1 and 0 as 0.
        analytics.SetUserProperty(answerProperty("_TryCount"), std::max(UISpeaking->TriedCount - 1, 0), false);
        // A skip outranks the grade, so a skipped step is reported as "Skip" even if IsCorrect()
        // holds.
        analytics.SetUserProperty(answerProperty("_Result"), UISpeaking->IsUsedSkip ? "Skip" : verdict, false);
    }
}
