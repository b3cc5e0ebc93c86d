#pragma once

#include "protocol/Answering.h"
#include "support/TestServer.h"

/// A lesson on one card of the first course, as the game sends it: a right sentence, then the result. A friend
/// room's lesson names its room.
inline ThPacket::Answering::AnsweringResultAck playCard(TestClient& learner, RoomType room, qint16 card = 1,
                                                        const QByteArray& roomGuid = {}) {
    using namespace ThPacket;
    Answering::MidCheckingReq answer{.roomType = room,
                                     .stepType = StudyStepType::Sentence,
                                     .inputType = InputType::MultipleChoice,
                                     .correctAnswer = true,
                                     .cardIndex = card,
                                     .answerLevel = AnswerLevel::Level1,
                                     .time = 1000,
                                     .contentsType = ContentsType::EverydayLife};
    Answering::AnsweringResultReq result{
        .roomType = room, .cardIndex = card, .contentsType = ContentsType::EverydayLife, .totalTime = 9000};
    if (!roomGuid.isEmpty()) {
        answer.roomGUID = roomGuid;
        result.roomGUID = roomGuid;
    }
    learner.call(answer);
    return learner.call(result);
}
