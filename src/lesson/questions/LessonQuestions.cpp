/*
 * Carries what the question screens ask for to the lesson's option bar, speaking screen and result
 * screen. The subject is put together from the current LearningInfo at each call, so it follows
 * the lesson from card to card. The one thing remembered here is the input that was hidden for
 * reading aloud.
 */
#include "lesson/questions/LessonQuestions.h"

#include "lesson/bars/LearningOptionControl.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/engine/LessonPorts.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"

LessonQuestions::LessonQuestions(LearningManager& lesson) : m_lesson(lesson) {
    connect(&spelling(), &UISpelling::switchingClicked, this, [this] { m_lesson.UISpeaking->OnClickSwitching(); });
}

QuestionSubject LessonQuestions::subject() const {
    const LearningInfo& info = LearningInfo::Instance();
    // In a rehearsal no card counts as obtained, and the learner's own cards are not even looked
    // up.
    const bool isRehearsal = isTutorial() || LearningTest::IsTest();
    return {
        .card = info.Card,
        .cardInfo = info.CardInfo,
        .difficulty = info.Difficulty,
        .sentenceLevel = info.SentenceAnswerLevel,
        .listeningLevel = info.ListeningAnswerLevel,
        .keyChunk = m_lesson.HintVoca,
        .isObtained = !isRehearsal &&
                      UserCardProcessor::IsObtainedCard(info.ContentsType, info.cardIndex(), info.StudyProgressType),
        .isLesson = true,
    };
}

void LessonQuestions::setTitle(const QString& title) {
    m_lesson.SetTitle(title);
}

void LessonQuestions::showOptions(bool hint, bool del, bool repeat) {
    if (hint || del || repeat)
        m_lesson.Option->Show(hint, del, repeat, false);
    else
        m_lesson.Option->Hide();
}

bool LessonQuestions::leaveChecking() {
    return m_lesson.leaveChecking();
}

void LessonQuestions::askForHint() {
    m_lesson.Option->OnClickHint();
}

void LessonQuestions::speak(const QString& text) {
    LearningManager::PlayTTS(text);
}

// An active result screen goes first, whatever the step. Only then does the speaking step take the
// sound, and in other steps it is left to the card.
bool LessonQuestions::playSoundElsewhere() {
    if (m_lesson.UIResult && m_lesson.UIResult->IsActive()) {
        emit resultSoundWanted();
        return true;
    }
    if (m_lesson.CurrentStep() != StudyStepType::Speaking)
        return false;
    m_lesson.UISpeaking->OnClickNativeSound();
    return true;
}

void LessonQuestions::setReadingAloud(bool isReading) {
    m_lesson.SetIgnoreUI(isReading);
    // What an earlier call hid comes back first, whichever way this call goes. A second call with
    // true therefore finds the input active again and can hide it anew, instead of losing track of
    // it.
    if (m_hiddenInput)
        std::exchange(m_hiddenInput, nullptr)->SetActive(true);

    AnswerInput* shown = isReading && card().Learning ? input(card().Learning->InputType) : nullptr;
    // Only an input that was showing is remembered, so the end of the reading does not bring up
    // one that was hidden already.
    if (shown && shown->IsActive()) {
        shown->SetActive(false);
        m_hiddenInput = shown;
    }
}
