/*
 * Opens the checking panel and passes grading on to the lesson's current question. IsCorrect and
 * IncorrectCount go through gradedQuestion, which grades only while AlreadyCheckCorrect is unset.
 * Init clears that flag for the next question.
 */
#include "lesson/steps/Checking.h"

#include "lesson/checking/UIChecking.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"

void Checking::Init() {
    AlreadyCheckCorrect = false;
    LearningManager::Instance().CheckingPanel->Init(this);
    StartLearning();
}

void Checking::Previous() {
    Hide();
    LearningBase::Previous();
}

void Checking::CheckCorrect(bool isShowCorrect) {
    // Set before the call, so that asking this step for the outcome during grading does not start
    // the grading again.
    AlreadyCheckCorrect = true;
    LearningManager::Instance().CurrentLearning()->CheckCorrect(isShowCorrect);
}

void Checking::Hide() {
    LearningManager::Instance().CheckingPanel->SetActive(false);
}

void Checking::Guide() {
    LessonGuides::get().showStepGuide("Guide_Checking");
}

bool Checking::IsCorrect() {
    return gradedQuestion().IsCorrect();
}

int Checking::IncorrectCount() {
    return gradedQuestion().IncorrectCount();
}

LearningBase& Checking::gradedQuestion() {
    if (!AlreadyCheckCorrect)
        CheckCorrect(false);
    return *LearningManager::Instance().CurrentLearning();
}
