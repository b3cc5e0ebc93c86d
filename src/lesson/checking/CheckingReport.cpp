/*
 * Turns the state of an answered step into the request that reports it, and sends the lesson's
 * last report together with the total time. The report draws on the step, LearningInfo and
 * BuildingInfo at the moment of the call, so it has to be made while all three still describe that
 * step.
 */
#include "lesson/checking/CheckingReport.h"

#include "core/Rounding.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"

namespace CheckingReport {
namespace {

// Lesson times are float seconds and the request carries whole milliseconds: 2.5 becomes 2500.
int milliseconds(float seconds) {
    return roundToInt(seconds * 1000);
}

// The level comes from the lesson's setting for that kind of step, except for words, where the
// step's own data decides. A choice among 4 words is therefore sent as the level with the value 4.
AnswerLevel levelOf(const LearningBase& step) {
    const auto& info = LearningInfo::Instance();
    switch (step.Step) {
    case StudyStepType::Listening: return info.ListeningAnswerLevel;
    case StudyStepType::Speaking: return info.SpeakingAnswerLevel;
    case StudyStepType::Voca:
        // A choice among words has no level: the server is told the number of choices in its place.
        return step.InputType == InputType::MultipleChoice ? static_cast<AnswerLevel>(step.Data.exampleCount)
                                                           : step.Data.spellingLevel;
    default: return info.SentenceAnswerLevel;
    }
}

} // namespace

// The hint, error and repeat counts travel in eight bits each, which hold 0 to 255.
ThPacket::Answering::MidCheckingReq of(LearningBase& step) {
    const auto& info = LearningInfo::Instance();
    const auto& building = BuildingInfo::Instance();
    ThPacket::Answering::MidCheckingReq report{.roomType = building.LastEnterRoomType,
                                               .stepType = step.Step,
                                               .inputType = step.InputType,
                                               .correctAnswer = step.IsCorrect(),
                                               .cardIndex = static_cast<qint16>(info.cardIndex()),
                                               .answerLevel = levelOf(step),
                                               .userAnswers = step.UserAnswer(),
                                               .time = milliseconds(step.LearningTime),
                                               .contentsType = info.ContentsType,
                                               .hintCount = static_cast<quint8>(step.HintCount),
                                               .errorCheckCount = static_cast<quint8>(step.CheckIncorrectCount),
                                               .listenRepeatCount = static_cast<quint8>(step.RepeatSoundCount),
                                               .learningType = step.LearningType};
    // The room's GUID is filled in only for a friend room whose details are known; otherwise it
    // keeps its default.
    if (building.LastEnterRoomType == RoomType::FriendRoom && building.LastEnterFriendRoomInfo)
        report.roomGUID = building.LastEnterFriendRoomInfo->roomGUID;
    return report;
}

// The report's own time covers one step, while the total added here covers the lesson. The new
// callback takes the owner of onAnswer, which ties it to the life of the same object.
void sendLast(const ThPacket::Answering::MidCheckingReq& report, bool mustGoResult, const Callback<>& onAnswer) {
    const int totalTime = milliseconds(LearningManager::Instance().GetTotalLearningTime());
    Packet::Answering::LastCheckingRequest(report, totalTime, mustGoResult, {onAnswer.owner(), onAnswer});
}

} // namespace CheckingReport
