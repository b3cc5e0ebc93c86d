/*
 * Scores a conversation challenge, and gives the lesson's ports their behaviour when nothing
 * replaces it: most lead back to the building, and the speaking step is simply absent.
 * CurrentLesson reads LearningInfo on each call, so it follows a change of card.
 */
#include "lesson/engine/LessonPorts.h"

#include "core/Rounding.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/helpers/Grades.h"
#include "navigation/LoadLevelController.h"

int ConversationRecord::score() const {
    int points = 0;
    for (const Line& line : lines) {
        // An ungraded test line adds no points but still counts in the divisor. Grades of Perfect,
        // Good, Fail, Perfect and Perfect give (100 + 90) / 5 = 38, as nothing after the failure
        // is added.
        if (!line.isTest || !line.grade)
            continue;
        if (line.grade == ResultType::Fail)
            break;
        points += LearningExtensions::GetPoint(*line.grade);
    }
    const auto tests = std::ranges::count(lines, true, &Line::isTest);
    return tests == 0 ? 0 : roundToInt(static_cast<float>(points) / static_cast<float>(tests));
}

int ConversationRecord::progress(bool isPass) const {
    constexpr int Whole = 100;
    if (isPass)
        return Whole;
    const auto tests = std::ranges::count(lines, true, &Line::isTest);
    // Includes the current line, which is not yet done, hence the minus one below: at the third of
    // four tests the progress is 2 / 4, or 50. Having reached none also covers a conversation
    // without tests, which would divide by zero.
    const auto reached = std::ranges::count(lines.mid(0, currentLine + 1), true, &Line::isTest);
    return reached == 0 ? 0 : roundToInt(static_cast<float>(reached - 1) / static_cast<float>(tests) * Whole);
}

void SpeakingScreen::showChallengeResult(bool, bool, bool,
                                         const std::shared_ptr<ThPacket::InRoom::DialogRoomResultAck>&) {
    LoadLevelController::LoadLevelBuilding();
}

SpeakingScreen* SpeakingLesson::createScreen(LearningManager& manager) {
    return new SpeakingScreen(&manager);
}

LearningBase* SpeakingLesson::createStep(LearningManager&) {
    return nullptr;
}

void ReviewStarts::openReadyPopup(const std::shared_ptr<Card>&) {
    LoadLevelController::LoadLevelBuilding();
}

void ReviewStarts::openSettings(const QList<BasicCardInfoPtr>&, bool) {
    LoadLevelController::LoadLevelBuilding();
}

void ReviewStarts::openSettings(ContentsType) {
    LoadLevelController::LoadLevelBuilding();
}

bool CurrentLesson::isTest() const {
    return LearningTest::IsTest();
}

ContentsType CurrentLesson::contentsType() const {
    return LearningInfo::Instance().ContentsType;
}

int CurrentLesson::cardIndex() const {
    return LearningInfo::Instance().cardIndex();
}

CardAttributeFlag CurrentLesson::studyProgressType() const {
    return LearningInfo::Instance().StudyProgressType;
}
