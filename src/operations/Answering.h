#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

namespace ThPacket {
class Message;
}

using SpeedType = ThPacket::Answering::SpeedType;

/// A lesson's answers, results and speech.
namespace Packet::Answering {

namespace Msg = ThPacket::Answering;
using Msg::PronunciationAssessmentType;

/// Reports one answered step.
void MidCheckingRequest(const Msg::MidCheckingReq& step, const Answer<Msg::MidCheckingAck>& callback);
/// Reports a card's last step. If it was correct, or `mustGoResult`, the callback gets the AnsweringResultAck, and
/// otherwise the MidCheckingAck.
void LastCheckingRequest(const Msg::MidCheckingReq& step, int totalTime, bool mustGoResult,
                         const Answer<ThPacket::Message>& callback);
/// Updates the account. If that is in use on another device, a box ends the game instead of the callback.
void AnsweringResultRequest(int cardIndex, int totalTime, RoomType roomType, const QByteArray& roomGUID,
                            ContentsType contentsType, const Answer<Msg::AnsweringResultAck>& callback);
void AnsweringScoreRequest(ContentsType contentsType, int cardIndex, StudyStepType studyStepType, int score);
void AnsweringChangeDifficultyRequest(StudyStepType stepType);
void RetryAnsweringInClassroomNtf(const Callback<>& callback = {});
void STTStatistcsDataReq(int cardIndex, const QString& extraKey, const Answer<Msg::STTStatistcsDataAck>& callback);
void STTResultNtf(ContentsType type, int cardIndex, const QString& text, bool success, const QString& extraKey);
void PronunciationAssessmentReq(const QByteArray& audioData, int cardIndex, ContentsType contentsType,
                                const QString& extraKey, PronunciationAssessmentType type, SpeedType speedType,
                                const Answer<Msg::PronunciationAssessmentAck>& callback);
/// The verb "live" is assessed as "i live", unless its sentence uses the adjective: after a form of "be", and not
/// as "to live".
void WordPronunciationAssessmentReq(const QByteArray& audioData, const QString& word, const QString& sentence,
                                    const Answer<Msg::WordPronAssessmentAck>& callback);

/// The last answering result: null before the first request, and empty while one is under way.
std::shared_ptr<Msg::AnsweringResultAck> answeringAck();
/// Makes up the result of a test lesson.
void setAnsweringAck(std::shared_ptr<Msg::AnsweringResultAck> result);
/// The gold keys that the server said it paid for today's goal, or 0 when it named none.
int todaysGoalKeys();

} // namespace Packet::Answering
