#include "lesson/engine/LearningManager.h"

#include "lesson/bars/LearningOptionControl.h"
#include "lesson/engine/LessonPorts.h"
#include "model/HomeState.h"

LearningManager::LearningManager() : UISpeaking(new SpeakingScreen(this)), Option(new LearningOptionControl(this)) {}

LearningManager::~LearningManager() = default;

StudyStepType LearningManager::CurrentStep() const {
    return CurrentLearning() ? CurrentLearning()->Step : StudyStepType::None;
}

bool LearningManager::IsPlusCombo() {
    const RoomType room = BuildingInfo::Instance().LastEnterRoomType;
    return room == RoomType::Classroom || room == RoomType::FriendRoom;
}

void LearningManager::SetIgnoreUI(bool ignore) {
    if (std::exchange(m_ignoreUI, ignore) != ignore)
        emit ignoreUIChanged();
}

bool LearningManager::leaveChecking() {
    return false;
}

void LearningManager::SetTitle(const QString&) {}

void LearningManager::PlayTTS(const QString&) {}

UIQuestionBase* LearningManager::questionCard() const {
    return nullptr;
}

void LearningManager::onStepStarted(LearningBase& step) {
    step.SetTitle();
}

void LearningManager::onStepFinished(LearningBase&) {}
