#pragma once

#include "protocol/Answering.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyBuilding.h"
#include "support/TestServer.h"

// What the server's tests do as the game does for a learner.

/// The learner of `phone` signed in on another device too, as a learner with a linked account is on their tablet.
inline TestClient secondDevice(const TestServer& server, TestClient& phone, const QString& device = "tablet") {
    ThPacket::Login::AuthenticationReq link{
        .deviceID = device, .loginType = LoginType::Google, .accessToken = "same learner", .setting = true};
    phone.call(link);
    TestClient tablet(server);
    link.setting = false;
    tablet.call(link);
    return tablet;
}

/// A sentence of one card of the first course answered in a lesson, rightly or not. A friend room's lesson names its
/// room.
inline void answerCard(TestClient& learner, RoomType room, qint16 card = 1, bool isRight = true,
                       const QByteArray& roomGuid = {}) {
    ThPacket::Answering::MidCheckingReq answer{.roomType = room,
                                               .stepType = StudyStepType::Sentence,
                                               .inputType = InputType::MultipleChoice,
                                               .correctAnswer = isRight,
                                               .cardIndex = card,
                                               .answerLevel = AnswerLevel::Level1,
                                               .time = 1000,
                                               .contentsType = ContentsType::EverydayLife};
    if (!roomGuid.isEmpty())
        answer.roomGUID = roomGuid;
    learner.call(answer);
}

/// The result that ends a lesson on one card of the first course.
inline ThPacket::Answering::AnsweringResultReq lessonResult(RoomType room, qint16 card = 1,
                                                            const QByteArray& roomGuid = {}) {
    ThPacket::Answering::AnsweringResultReq result{
        .roomType = room, .cardIndex = card, .contentsType = ContentsType::EverydayLife, .totalTime = 9000};
    if (!roomGuid.isEmpty())
        result.roomGUID = roomGuid;
    return result;
}

/// A lesson on one card of the first course: a right sentence, then the result.
inline ThPacket::Answering::AnsweringResultAck playCard(TestClient& learner, RoomType room, qint16 card = 1,
                                                        const QByteArray& roomGuid = {}) {
    answerCard(learner, room, card, true, roomGuid);
    return learner.call(lessonResult(room, card, roomGuid));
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

/// The first course's contents information, as the game reads it on each arrival at home.
inline ThPacket::Login::ContentsInfoAck contentsInfo(TestClient& learner) {
    const auto packed = learner.call(ThPacket::Login::ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    ThPacket::Login::ContentsInfoAck info;
    ProtocolUtil(packed.contentsInfo).GetContentsInfoAck(info);
    info.attendanceGainVIPPoint = packed.attendanceGainVIPPoint;
    return info;
}

/// Whether the contents information tells the game of that notice.
inline bool hasNotice(const ThPacket::Login::ContentsInfoAck& info, ContentsNoticeFlag notice) {
    return (*info.contentsNoticeFlag >> int(notice)) & 1;
}
