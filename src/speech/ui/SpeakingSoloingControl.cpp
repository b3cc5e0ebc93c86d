/*
 * Runs a speaking attempt that shows a waveform instead of the text. Init clears the last result,
 * shuts off the microphone button and starts a routine that loads the card's sounds, draws the
 * waveform and only then starts the attempt. Success and Fail end it by putting a sentence and a
 * verdict in place through show(). A retry goes back through the screen's OnClickSpeaking, which
 * calls Init again.
 */
#include "speech/ui/SpeakingSoloingControl.h"

#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/LessonQuestions.h"
#include "model/HomeState.h"
#include "model/ReadyLearningInfo.h"
#include "speech/step/Speaking.h"
#include "speech/ui/SpeakingButtonControl.h"
#include "speech/ui/UISpeaking.h"

namespace {

/// Seconds from a pass to the end of the step.
constexpr float SuccessTime = 1.6f;

} // namespace

SpeakingSoloingControl::SpeakingSoloingControl(UISpeaking& screen) : QObject(&screen), m_screen(screen) {}

void SpeakingSoloingControl::Init() {
    m_isShown = true;
    show({}, Verdict::None);
    m_waveForm.ResetGauge();
    LearningManager::Instance().questions->card().CardUI->ActiveSpeaker(false);
    m_screen.IsEnableClick = false;
    m_screen.button->setInteractable(false);
    m_screen.button->setFrameShown(false);
    m_waiting.stop();
    m_waiting = WaitForWaveForm();
}

// The step is held by a QPointer because it may be destroyed during the waits, and the routine
// then ends without touching it.
Routine SpeakingSoloingControl::WaitForWaveForm() {
    const QPointer<Speaking> step = m_screen.speaking();
    co_await step->loadCardSounds();
    co_await nextFrame();
    if (!step)
        co_return;
    // The second argument is the word count, taken from the spaces: "a cat sat" has two, which
    // gives 3.
    m_waveForm.GenerateWaveForm(step->cardClip(), static_cast<int>(step->target().count(' ')) + 1);
    step->setState(SpeakingState::Ready);
    step->PlaySpeaking();
}

void SpeakingSoloingControl::hide() {
    m_waiting.stop();
    m_isShown = false;
    show({}, Verdict::None);
}

void SpeakingSoloingControl::show(const QString& sentence, Verdict verdict) {
    m_sentence = sentence;
    m_verdict = verdict;
    if (verdict != Verdict::None) {
        m_screen.button->setFrameShown(false);
        m_screen.button->ResetTextBox();
    }
    emit changed();
}

void SpeakingSoloingControl::Success(const QString& sentence) {
    show(sentence, Verdict::Right);
    m_waveForm.ResetWaveForm();
    m_screen.speaking()->Complete(true, SuccessTime);
}

// While the step may be skipped, the heard sentence appears without a verdict, so show() leaves
// the microphone button alone.
void SpeakingSoloingControl::Fail(const QString& heard) {
    m_waveForm.ResetGauge();
    show(heard, m_screen.speaking()->EnableSkip() ? Verdict::None : Verdict::Wrong);
}

void SpeakingSoloingControl::OnClickRetry() {
    m_screen.OnClickSpeaking();
}

void SpeakingSoloingControl::OnClickReview() {
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    ReadyLearningInfo::Instance().LastReviewRoomStudyProgressType = CardAttributeFlag::Study;
    ReviewStarts::get().openReadyPopup(LearningInfo::Instance().Card);
}
