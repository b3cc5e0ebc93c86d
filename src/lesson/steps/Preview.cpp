/*
 * Shows a word or a sentence on the shared question card and plays its sound. AnsweringType
 * selects the form, the title and the clip that is checked. The end of the sound, not a press,
 * completes the step.
 */
#include "lesson/steps/Preview.h"

#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "net/ClientLog.h"
#include "tables/StringTable.h"

void Preview::Init() {
    auto& manager = LearningManager::Instance();
    ::UIQuestion& card = manager.questions->card();
    card.Reset(true);
    card.Init(this);
    card.showPronunciation();
    manager.UISpeaking->SetActive(false);
    if (AnsweringType == ::AnsweringType::VOCA) {
        card.EnableSentence(true);
        card.showWords(false);
    } else {
        card.SetInterpretation({}, false);
    }

    // Connected before playing, so an immediate end is not missed. Single-shot, because later
    // steps use the same card and must not complete this one again.
    connect(&card, &::UIQuestion::soundFinished, this, &Preview::OnFinishedPlayAudio, Qt::SingleShotConnection);
    card.PlaySound();
    StartLearning();
}

void Preview::OnFinishedPlayAudio() {
    const CardPlayerSoundController& sounds = LearningManager::Instance().questions->card().CardUI->sounds();
    // A missing clip is only logged; the step still completes, so the lesson cannot get stuck
    // here.
    if (!(AnsweringType == ::AnsweringType::VOCA ? sounds.VocaClip() : sounds.SentenceClip()))
        clientLog("단어 학습시작 음성에러", ClientLogType::Log);
    Complete(true, 0);
}

void Preview::SetTitle() {
    const bool isWord = AnsweringType == ::AnsweringType::VOCA;
    LearningManager::Instance().SetTitle(
        StringTable::GetString(isWord ? "learning_title_voca_new" : "learning_title_example"));
}
