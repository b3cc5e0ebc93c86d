#pragma once

#include "protocol/Answering.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyBuilding.h"
#include "support/TestServer.h"

// What the server's tests do as the game does for a learner.

/// A lesson on one card of the first course: a right sentence, then the result. A friend room's lesson names its room.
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

/// Home's building, unpacked as the game unpacks it.
inline ThPacket::StudyBuilding::BuildingInfoAck buildingOf(TestClient& learner) {
    ThPacket::StudyBuilding::BuildingInfoAck info;
    ProtocolUtil(learner.call(ThPacket::StudyBuilding::BuildingInfoReq{}).buildingInfo).GetBuildingInfoAck(info);
    return info;
}

/// The first learner has studied the first `cardCount` cards of the first course.
inline void studyFirstCards(TestServer& server, int cardCount) {
    for (int card = 1; card <= cardCount; ++card)
        server.db().run("INSERT OR IGNORE INTO user_cards (learner_id, course, card) VALUES (1, 5, ?)", card);
}
