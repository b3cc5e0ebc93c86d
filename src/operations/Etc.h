/*
 * Declares the assorted requests to the game's server. The functions return nothing and report no
 * failure directly: an answer, where there is one, arrives later through the callback, which
 * receives a shared record. Functions without a callback parameter are fire-and-forget, so a
 * caller must not order its own steps on their arrival.
 */
#pragma once

#include "core/Language.h"
#include "net/Answer.h"
#include "protocol/Forward.h"
#include "services/ads/ADRewardType.h"

namespace ThPacket {
// A forward declaration is enough, because the header only names the type inside the Answer of
// AdRewardRequest(). A file that reads the message needs its full definition.
class Message;
}

/// Tables, notices, events, gold keys and rewards.
namespace Packet::Etc {

namespace Msg = ThPacket::Etc;

void StringDataReq(const QString& localVesion, LanguageType languageType, const Answer<Msg::StringDataAck>& callback);
void TableDataReq(const Answer<Msg::TableDataAck>& callback);
void GoldKeyUseReq(GoldKeyUseType type, int needGoldKey, const Answer<Msg::GoldKeyUseAck>& callback);
// Tells the caller nothing: there is no callback, so the function itself is no way to ask whether
// the server is reachable.
void ServerAliveTest();
void ApplicationPauseReq(bool pause);
void PushNotificationNtf(const QByteArray& TargetGUID, PushNotificationType type);
void ReviewEventRewardReq(const Answer<Msg::ReviewEventRewardAck>& callback);
void UserItemListReq(const Answer<Msg::UserItemListAck>& callback);
void PushFreeCouponReq(const Answer<Msg::PushFreeCouponAck>& callback);
void OpenTreasureChestReq(TreasureChestType type, const Answer<Msg::OpenTreasureChestAck>& callback);
void PlaceVisitNtf(const QString& placeName);
void PacketSafelyReceiveNtf(Operator op);
void SpeakingSaveDataNtf(const QByteArray& data, int cardIndex, float time, const QString& extraKey);
void SpeakingEventInfoReq(const Answer<Msg::SpeakingEventInfoAck>& callback);
void NoticeConfirmNtf(const QString& subType);
void ChangedInfoReq(bool isAllCourse, const Answer<Msg::ChangedInfoAck>& callback);
void PacketTransitionTokenReq(Operator op, const Answer<Msg::PacketTransitionTokenAck>& callback);
void PacketTransitionTokenDeleteNtf(const QString& transitionToken);
void FirstTimeExperienceNtf(const QString& actionName);
// Takes no arguments for the store, version and card count that the message carries; they are read
// when the function is called.
void NoticeInfoReq(const Answer<Msg::NoticeInfoAck>& callback);
void AttendanceEventInfoReq(const Answer<Msg::AttendanceEventInfoAck>& callback);
void RedundantConnectCheckReq(const Answer<Msg::RedundantConnectCheckAck>& callback);
void LaboratoryEventInfoReq(const Answer<Msg::LaboratoryEventInfoAck>& callback);
void LaboratoryEventStartNtf();
void RealRewardEventInfoReq(const Answer<Msg::RealRewardEventInfoAck>& callback);
void RealRewardEventProgressInfoReq(const Answer<Msg::RealRewardEventProgressInfoAck>& callback);
/// The parent's details are sent only for a learner under 14.
void RealRewardEventPrivacyInfoSubmitNtf(const QString& phone, int ageGroup, int starRating, bool over14,
                                         const QString& parentName, const QString& parentRelation,
                                         const QString& parentMail);
void RealRewardEventRewardInfoReq(const Answer<Msg::RealRewardEventRewardInfoAck>& callback);
void RealRewardEventSubmittedPrivacyInfoReq(const Answer<Msg::RealRewardEventSubmittedPrivacyInfoAck>& callback);
void TutoringParticipationCheckReq(int noticeIndex, const Answer<Msg::TutoringParticipationCheckAck>& callback);
// The key is sent exactly as given, so a value can be asked for with CommonFlagValueReq() only
// under the very same string.
void CommonFlagUpdateNtf(const QString& saveKey, bool value);
void CommonFlagValueReq(const QString& saveKey, const Answer<Msg::CommonFlagValueAck>& callback);
/// Ruby answers with AdRewardRubyAck and BonusAttendance with AdRewardAttendanceAck; other types send nothing.
void AdRewardRequest(ADRewardType rewardType, const Answer<ThPacket::Message>& callback);
void CheckRubyAdViewRequest(const Answer<Msg::CheckRubyAdViewsAck>& callback);
// Neither this nor the next function lets the caller learn the outcome of the reward; use one with
// a callback where a screen must react.
void AdRewardZentorTicketRequest();
void AdRewardQELPTTicketRequest();

} // namespace Packet::Etc
