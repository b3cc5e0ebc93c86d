/*
 * Drives the speaking screen of a lesson: it turns the state of the current Speaking step into
 * what the button, card, sentence and side buttons show, and turns taps into calls on that step.
 * Init resets what the last step left, and open() then starts a conversation, a solo attempt or
 * the native sound. SetUI rebuilds the display for each state it is given. IsEnableClick is the
 * shared guard against repeated taps: handlers that begin or leave an attempt use it up, and the
 * recording delay or the end of the gauge gives it back. For a single word, the step can also be
 * swapped in the lesson's list for a spelling step and back.
 */
#include "speech/ui/UISpeaking.h"

#include "engine/UtilPlayerPrefs.h"
#include "lesson/bars/LearningOptionControl.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/questions/inputs/UISpelling.h"
#include "lesson/questions/steps/Voca.h"
#include "lesson/steps/Checking.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "services/analytics/AnalyticsManager.h"
#include "speech/conversation/SpeakingConversationControl.h"
#include "speech/practice/Popup_Shadowing.h"
#include "speech/recording/MicrophonePermission.h"
#include "speech/step/Speaking.h"
#include "speech/ui/SpeakingButtonControl.h"
#include "speech/ui/SpeakingSoloingControl.h"
#include "speech/ui/SpokenSentence.h"
#include "tables/UtilContents.h"
#include "tables/aids/TutoConversationInfo.h"
#include "ui/sound/SoundManager.h"

namespace {

using GuideBox = SpeakingButtonControl::GuideBoxType;

/// The practice button is marked new until the learner has used it.
constexpr auto PracticeSeen = UtilPlayerPrefs::Type::ShadowingSeen;
// At this difficulty a conversation line under test offers no repeat button and no hint about it.
constexpr int HardestChallenge = 2;
/// Skips are logged for learners with no more cards than this.
constexpr int BeginnerCards = 10;
// In seconds.
constexpr double LeastListeningTime = 1;
constexpr double RepeatHintDelay = 3;
constexpr double ReplayDelay = 0.5;
// Serves twice: as the pause before the next line when there is no recording, and as the delay
// before the learner is shown talking when there is one.
constexpr double SuccessPause = 1;

/// Whether the guide to the keyboard has been shown in this run.
struct KeyboardGuide : NonMonoSingletonBase<KeyboardGuide> {
    bool wasShown = false;
};

} // namespace

UISpeaking::UISpeaking(LearningManager& lesson)
    : SpeakingScreen(&lesson),
      button(new SpeakingButtonControl(this)),
      solo(new SpeakingSoloingControl(*this)),
      sentence(new SpokenSentence(this)),
      tooltip(new SpeechTooltipControl(this)),
      conversationSpeakingGroup(new SpeakingConversationControl(this)),
      m_lesson(lesson),
      m_isPracticeNew(!isTutorial() && UtilPlayerPrefs::GetIntWithAccount(PracticeSeen) == 0) {
    button->Init({this, &UISpeaking::OnClickSpeaking});
    // The handlers call speaking() when the signal arrives, so one connection serves whichever
    // step the screen holds by then.
    connect(tooltip, &SpeechTooltipControl::nativeWordWanted, this,
            [this](int wordIndex) { speaking()->PlayNativeWordSound(wordIndex); });
    connect(tooltip, &SpeechTooltipControl::voiceWordWanted, this,
            [this](const Speech::WordsItem& word) { speaking()->PlayVoiceWord(word); });
    connect(sentence, &SpokenSentence::changed, this, &UISpeaking::showSentenceOnCard);
    // Covers every way of hiding the screen, including the switch to the keyboard, so no subtitle
    // or ringing goes on behind another screen.
    connect(this, &UILearningBase::activeChanged, this, [this] {
        if (!IsActive())
            cleanUp();
    });
}

// Null when there is no step or when it is of another type. Callers that can run without a step
// have to test for it.
Speaking* UISpeaking::speaking() const {
    return qobject_cast<Speaking*>(Learning);
}

UILearningBase* UISpeaking::conversationScreen() const {
    return conversationSpeakingGroup;
}

// Old routines are stopped before anything is reset, so that a late hint or click delay cannot
// change the new step's values. The spelling step is forgotten too, which makes the next switch
// build a fresh one.
void UISpeaking::Init(LearningBase* learning) {
    stopRoutines(this);
    m_SwitchingSpellingVoca = nullptr;
    TriedCount = 0;
    IsUsedSkip = IsPlayAnalytics = IsPlayedAnalytics = m_cannotHear = false;
    forgetBlanks();
    button->ResetMicroImage();
    button->InitGuideTextBox();
    solo->hide();
    solo->waveForm()->ResetWaveForm();

    SpeakingScreen::Init(learning);
    m_AnswerLevel = learning->AnswerLevel;
    m_isConversation = speaking()->ConversationMode;
    showCard();
    speaking()->setState(SpeakingState::PlayingNative);
    InitTooltip();

    // The screen asks once as it opens and opens whatever the answer; the settings wait for a tap on the microphone.
    if (!MicrophonePermission::isGranted() && std::exchange(m_FirstRequestPermission, false))
        MicrophonePermission::ask({learning, [this] { open(); }}, false);
    else
        open();
}

void UISpeaking::showCard() {
    UIQuestion& card = m_lesson.questions->card();
    card.Reset(true);
    card.Init(Learning);
    card.SetActive(!m_isConversation);
    // Emptying the sentence matters even if the same text follows. SpokenSentence reports only a
    // change of markup, so without this step an identical text would never reach the card that was
    // just reset.
    sentence->setText({});
}

// A conversation that cannot start completes the step at once, so the lesson does not stay on an
// empty screen.
void UISpeaking::open() {
    const auto& info = LearningInfo::Instance();
    if (m_isConversation) {
        if (!conversationSpeakingGroup->start(info.ContentsType, info.cardIndex(), *speaking()))
            speaking()->Complete(true, 0);
    } else if (isSolo()) {
        solo->Init();
    } else {
        OnClickNativeSound();
    }
}

// The sentence

void UISpeaking::InitSentence() {
    // Solo mode hides the text from the learner, so there is no sentence to set.
    if (isSolo())
        return;
    const auto& info = LearningInfo::Instance();
    // The blanks are drawn at random, so they are drawn once and kept; a retry then hides the same
    // words. With six words, difficulty 1 blanks three and difficulty 2 blanks five. Init forgets
    // them for the next step.
    if (m_blanked.isEmpty() && info.IsChallenge && info.ChallengeDifficulty > 0)
        m_blanked = SpokenSentence::blanked(speaking()->target(), info.ChallengeDifficulty);
    sentence->setText(m_blanked.isEmpty() ? speaking()->target() : m_blanked);
}

// Changes made while the screen is inactive are dropped, because the card may then be serving the
// spelling step. Whoever wants a sentence on the card must activate the screen first.
void UISpeaking::showSentenceOnCard() {
    if (IsActive() && !m_isConversation)
        m_lesson.questions->card().setSpeakingSentence(sentence->markup());
}

void UISpeaking::OnClickUnderLine(int wordIndex) {
    InitTooltip();
    const auto& scores = speaking()->ScoreResult;
    // A negative index stops here as well: isUnderlined() finds an empty word for it, which has no
    // underline. The size check guards the at() below, since the text may have more words than the
    // result.
    if (!sentence->isUnderlined(wordIndex) || !scores || wordIndex >= scores->ResultWords().size())
        return;
    tooltip->Init(scores->ResultWords().at(wordIndex), wordIndex);
}

void UISpeaking::InitTooltip() {
    tooltip->hide();
}

ConversationRecord UISpeaking::endConversation() {
    InitTooltip();
    return conversationSpeakingGroup->endConversation();
}

void UISpeaking::showChallengeResult(bool isPass, bool isTest, bool isUserRole,
                                     const Conversation::ResultAnswer& answer) {
    SetActive(true); // The step has ended, but its speakers stay for the ending.
    conversationSpeakingGroup->showChallengeResult(isPass, isTest, isUserRole, answer);
}

// Can run twice in a row, as when leaveStep() is followed by the screen going inactive: ending a
// subtitle that has already ended does nothing.
void UISpeaking::cleanUp() {
    sentence->endSubtitle();
    button->setRinging(false);
}

// States

void UISpeaking::SetUI(SpeakingState state) {
    using enum SpeakingState;
    const bool isModelPlaying = state == PlayingNative || state == ConversationRepeat;
    const bool isWaiting = state == Ready || state == Retry;
    m_lesson.questions->card().showSpeakerAnimation(isModelPlaying && !isSolo());
    m_isRepeatShown = m_isPracticeShown = false;
    // Both timers belong to the state being left. A click delay left over from a recording would
    // otherwise enable taps in a later state.
    m_repeatHint.stop();
    m_clickDelay.stop();

    button->setFrameShown(!isModelPlaying);
    // After a success the button stays usable for another try, except in a conversation, which
    // moves on by itself.
    button->setInteractable(isWaiting || state == Recording || (state == Success && !m_isConversation));
    button->setListening(state == Recording || state == Analysis);
    button->setRinging(isWaiting);
    button->PlaySoundAnimation(state == Recording);
    if (state != Analysis)
        button->emptyGauge();
    if (state != Recording)
        button->StopSpectrum();
    if (m_isConversation && speaking()->currentLine())
        conversationSpeakingGroup->SetAvatarState(state);

    if (isWaiting) {
        showWaiting(state);
    } else if (state == Recording) {
        button->PlayGuideTextBox(GuideBox::Stop, true);
        // The tap that began the attempt used up IsEnableClick, so the recording cannot be stopped
        // by a tap in its first second. A tap at 0.4 s is ignored, and one at 1.2 s ends the
        // recording.
        m_clickDelay = after(this, LeastListeningTime, [this] { IsEnableClick = true; });
    } else if (state == Success) {
        showSuccess();
    } else {
        button->InitGuideTextBox();
    }
    // Comes last because it emits the changed signal, which also announces the repeat and practice
    // flags set above.
    showButtons(state);
}

void UISpeaking::showWaiting(SpeakingState state) {
    // Solo mode has its own result panel, so it gets no guide box for a failure. Without scores,
    // the box falls back to the general error.
    if (state == SpeakingState::Retry && !isSolo()) {
        const auto& scores = speaking()->ScoreResult;
        button->PlayGuideTextBox(GuideBox::Fail, true,
                                 scores ? scores->RecognitionStatus : Speech::RecognitionStatus::Error);
    } else {
        button->InitGuideTextBox();
    }

    const TutoConversationInfo* line = speaking()->currentLine();
    if (!m_isConversation) {
        showRepeatOrPractice();
    } else if (line && line->Testing && LearningInfo::Instance().ChallengeDifficulty != HardestChallenge) {
        m_isRepeatShown = true;
        // The hint is for learners who leave the line waiting. It is dropped as soon as SetUI runs
        // again.
        if (!isTutorial())
            m_repeatHint = after(this, RepeatHintDelay, [this] { conversationSpeakingGroup->showRepeatHint(); });
    }
}

// Repeat and practice exclude each other: EnableAzure() selects the first, its absence the second.
// Solo mode gets neither, and the tutorial no practice.
void UISpeaking::showRepeatOrPractice() {
    m_isRepeatShown = !isSolo() && speaking()->EnableAzure();
    m_isPracticeShown = !isSolo() && !speaking()->EnableAzure() && !isTutorial();
}

// Outside a conversation the learner chooses what comes next. In a conversation the next line
// follows by itself, after the learner's own recording if there is one.
void UISpeaking::showSuccess() {
    if (speaking()->IsResultType == ResultType::Perfect)
        button->PlayGuideTextBox(GuideBox::Excellent, true);
    if (!m_isConversation)
        showRepeatOrPractice();
    else if (speaking()->RecordedSTTClip)
        PlayUserRecordedAudio();
    else
        conversationSpeakingGroup->NextStep(SuccessPause);
}

void UISpeaking::showButtons(SpeakingState state) {
    using enum SpeakingState;
    const Speaking& step = *speaking();
    const bool isImprovable = state == Success && step.IsResultType != ResultType::Perfect;
    // Ready alone does not mean that an attempt was made, since it also precedes the first one;
    // PlayedSpeaking tells the two apart. A perfect success is left out, as it leaves nothing to
    // improve.
    const bool followsAttempt = (state == Ready && step.PlayedSpeaking) || state == Retry || isImprovable;
    const bool mayMoveOn = step.EnableSkip() && !m_isConversation;

    m_isNextShown = mayMoveOn && (isSolo() ? state == Retry || state == Success : followsAttempt);
    // Skip and Next never show together. On a skippable step outside solo mode and conversation,
    // the first Ready shows Skip; after an attempt, Ready shows Next instead. m_cannotHear allows
    // Skip even where the step itself does not.
    m_isSkipShown = state == Ready && !m_isNextShown && (mayMoveOn || m_cannotHear);
    m_isSwitchingShown =
        UtilContents::IsOnlyVoca(LearningInfo::Instance().ContentsType) && (state == Ready || state == Retry);
    m_isMyVoiceShown =
        !m_isConversation && m_AnswerLevel != AnswerLevel::Level2 && step.RecordedSTTClip && followsAttempt;
    emit changed();
}

void UISpeaking::hideRepeatButton() {
    m_isRepeatShown = false;
    emit changed();
}

void UISpeaking::SetMessage(SpeakingState state) {
    switch (state) {
    case SpeakingState::Ready:
        // Gives input back to the lesson, which runGauge() locks during the analysis.
        m_lesson.SetIgnoreUI(false);
        button->PlayReadyTextBox(m_isConversation);
        break;
    case SpeakingState::Retry: button->PlayRetryTextBox(); break;
    case SpeakingState::Recording: button->PlayListeningTextBox(); break;
    case SpeakingState::Analysis: button->PlayAnalyzingTextBox(); break;
    default: button->ResetTextBox();
    }
}

void UISpeaking::PlayAnalytics(double duration) {
    m_gauge.stop();
    m_gauge = runGauge(duration);
}

// Stopping the routine means that the lines after its wait never run, so the flag and the input
// lock are undone here by hand.
void UISpeaking::stopAnalytics() {
    m_gauge.stop();
    IsPlayAnalytics = false;
    button->ResetMicroImage();
    m_lesson.SetIgnoreUI(false);
}

Routine UISpeaking::runGauge(double duration) {
    // The state comes before the filling, since SetUI empties the gauge in every state but
    // Analysis.
    speaking()->setState(SpeakingState::Analysis);
    // The first flag holds only while the gauge fills. The second stays set afterwards, until the
    // next accepted tap on the microphone or the next Init.
    IsPlayAnalytics = IsPlayedAnalytics = true;
    IsEnableClick = false;
    m_lesson.SetIgnoreUI(true);
    co_await button->PlayAnalytics(duration);
    IsPlayAnalytics = false;
    IsEnableClick = true;
    m_lesson.SetIgnoreUI(false);
}

// Buttons

void UISpeaking::OnClickSpeaking() {
    // Reads and clears the guard in one go, so the second of two quick taps does nothing.
    if (!std::exchange(IsEnableClick, false))
        return;
    InitTooltip();
    IsPlayedAnalytics = false;
    // During a recording the same button means stop. It returns before the count below, so one
    // attempt counts as one try though it takes two taps.
    if (speaking()->state() == SpeakingState::Recording)
        return speaking()->finishSpeaking();

    if (isTutorial())
        AnalyticsManager::Instance().logUserAction("ClickSpeaking");
    ++TriedCount;
    button->setInteractable(false);
    if (isSolo())
        return solo->Init();
    InitSentence();
    button->PlayStartAnimation();
    speaking()->PlaySpeaking();
}

void UISpeaking::OnClickNativeSound() {
    // Also called by open(), not just by a tap. The native sound must not play into a recording or
    // an analysis, nor start over itself or a step that is already completing.
    Speaking* step = speaking();
    if (!step || step->isPlayingNative() || step->isCompleting() || step->state() == SpeakingState::Recording ||
        step->state() == SpeakingState::Analysis)
        return;

    InitSentence();
    const TutoConversationInfo* line = step->currentLine();
    // On a line the learner has to say, the sound is a repeat and gets its own state, which SetUI
    // treats as the model playing, just like PlayingNative.
    const bool isLearnersLine = line && line->User && line->Testing;
    if (isLearnersLine)
        AnalyticsManager::Instance().logUserAction("tutorial_conversation_repeat");
    step->setState(isLearnersLine ? SpeakingState::ConversationRepeat : SpeakingState::PlayingNative);
    ++step->RepeatSoundCount;
    step->PlayTrimNativeSound();
    InitTooltip();
}

void UISpeaking::OnClickNext() {
    if (!std::exchange(IsEnableClick, false))
        return;
    // Pass or Fail is recorded here because leaveStep() completes the step with true in either
    // case.
    speaking()->noteFirstAnswer(speaking()->IsCorrect() ? "Pass" : "Fail");
    leaveStep();
}

void UISpeaking::OnSkip() {
    if (!std::exchange(IsEnableClick, false))
        return;
    // Set before the step completes, because attempt() hands this flag on with the recording and
    // the number of tries.
    IsUsedSkip = true;
    speaking()->noteFirstAnswer("Skip");
    leaveStep();

    auto& analytics = AnalyticsManager::Instance();
    // The limit is inclusive: a learner with 10 cards is logged, one with 11 is not.
    if (Street::Instance().TotalObtainCardCount <= BeginnerCards)
        analytics.logUserAction("SkipSpeaking");
    if (m_isConversation) {
        analytics.logUserAction("tutorial_conversation_skipspeaking",
                                {{"duration", conversationSpeakingGroup->elapsedTime()}});
    }
    if (isTutorial()) {
        constexpr auto Counter = UtilPlayerPrefs::Type::TutorialSpeakingSkipCount;
        // The stored total includes this skip: if 2 was saved, 3 is written back and reported.
        const int count = UtilPlayerPrefs::GetIntWithAccount(Counter) + 1;
        UtilPlayerPrefs::SetIntWithAccount(Counter, {}, count);
        analytics.SetUserProperty("Tutorial_speaking_skip_count", count);
        ++TutorialController::Instance().SpeakingSkipCount;
    }
}

// Shared exit of Next and Skip. Routines, sounds and animations end first and Complete() comes
// last, so nothing of this step still runs when the lesson moves on.
void UISpeaking::leaveStep() {
    stopRoutines(this);
    button->InitGuideTextBox();
    speaking()->stopSounds();
    cleanUp();
    m_lesson.questions->card().showSpeakerAnimation(false);
    speaking()->Complete(true, 0);
}

void UISpeaking::OnPractice() {
    if (!IsEnableClick)
        return;
    // The mark goes at once on screen, and the saved 1 keeps it away later, since the constructor
    // shows it only while the stored value is 0.
    m_isPracticeNew = false;
    UtilPlayerPrefs::SetIntWithAccount(PracticeSeen, {}, 1);
    emit changed();
    Popup_Shadowing::Create(speaking()->EnableAzure(), *LearningInfo::Instance().Card);
}

// The learner's own voice

void UISpeaking::OnClickRepeatMyVoice() {
    InitTooltip();
    if (!speaking()->isPlayingNative())
        speaking()->playRecording();
}

void UISpeaking::playRecording() {
    if (speaking())
        speaking()->playRecording();
}

// Without a step the result is an empty attempt, so callers need no check of their own.
SpeakingAttempt UISpeaking::attempt() const {
    return speaking() ? SpeakingAttempt{speaking()->RecordedSTTClip, TriedCount, IsUsedSkip} : SpeakingAttempt{};
}

// Needs a recording, which showSuccess() checks before calling. For a clip of 2 s, playback starts
// at 0.5 s, the learner is shown talking at 1 s, and the next step is asked for with a delay of
// 2.5 s.
void UISpeaking::PlayUserRecordedAudio() {
    const AudioClipPtr recording = speaking()->RecordedSTTClip;
    SoundManager::Instance().PlaySFX(recording,
                                     {.delay = ReplayDelay, .volume = MyAccount::GetNativeVoice(), .owner = this});
    after(this, SuccessPause, [this] { conversationSpeakingGroup->showLearnerTalking(); });
    conversationSpeakingGroup->NextStep(recording->length() + ReplayDelay);
}

// Spelling the word instead

void UISpeaking::OnClickSwitching() {
    if (!speaking() || !IsEnableClick)
        return;
    // The lesson's current step tells which way to switch; speaking() keeps returning the speaking
    // step even while the spelling step has its place.
    if (m_lesson.CurrentLearning() == speaking())
        switchToKeyboard();
    else
        switchToMicrophone();
}

void UISpeaking::switchToKeyboard() {
    // Built on the first switch only, so going back and forth within one step reuses the same
    // spelling step and its checking step.
    if (!m_SwitchingSpellingVoca) {
        LearningBase* checking = m_lesson.CreateLearning<Checking>()->Setting(StudyStepType::Checking, InputType::None,
                                                                              AnsweringType::VOCA, false, false);
        m_SwitchingSpellingVoca = m_lesson.CreateLearning<Voca>()->Setting(StudyStepType::Voca, InputType::Spelling,
                                                                           AnsweringType::VOCA, true, true, checking);
    }
    SetActive(false);
    // The spelling step takes the speaking step's place in the list, so the lesson's position and
    // length stay as they were.
    m_lesson.LearningList[m_lesson.StepCount] = m_SwitchingSpellingVoca;
    m_SwitchingSpellingVoca->Init();
    // The flag is touched only in the tutorial, so a switch made elsewhere does not use up the
    // guide.
    if (isTutorial() && !std::exchange(KeyboardGuide::Instance().wasShown, true))
        LessonGuides::get().showStepGuide("Guide_SpellingOnlyVoca");
}

void UISpeaking::switchToMicrophone() {
    stopRoutines(m_SwitchingSpellingVoca);
    m_SwitchingSpellingVoca->Hide();
    m_lesson.leaveChecking();
    m_lesson.Option->Hide();
    m_lesson.LearningList[m_lesson.StepCount] = speaking();
    // Must come before showCard() and InitSentence(), because an inactive screen does not pass its
    // sentence to the card.
    SetActive(true);
    showCard();
    m_lesson.questions->card().CardUI->ActiveSpeaker(!isSolo());
    InitSentence();
    speaking()->SetTitle();
    // Goes straight to Ready, so the learner can speak without hearing the native sound again.
    speaking()->setState(SpeakingState::Ready);
}

SpeakingScreen* SpokenLessons::createScreen(LearningManager& manager) {
    return new UISpeaking(manager);
}

LearningBase* SpokenLessons::createStep(LearningManager& manager) {
    return manager.CreateLearning<Speaking>();
}
