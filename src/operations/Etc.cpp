/*
 * Sends the requests that belong to no larger group, from tables and notices to event rewards and
 * flags. Each function builds one message and gives it to the PacketSender function that suits it;
 * nothing is kept here between calls. Where the spinner is set, that happens before the send. A
 * few messages also carry values read at the moment of the call, such as the device's ID, the
 * store type or the number of cards obtained. Notices take no callback, so a caller can't wait for
 * them.
 */
#include "operations/Etc.h"

#include "core/UtilString.h"
#include "model/HomeState.h"
#include "model/iOSKeyChain.h"
#include "net/PacketSender.h"
#include "protocol/Etc.h"
#include "protocol/UtilAppProtocol.h"

namespace Packet::Etc {

using namespace PacketSender;

// The two arguments swap places in the message, because designated initializers must follow the
// order of its fields.
void StringDataReq(const QString& localVesion, LanguageType languageType, const Answer<Msg::StringDataAck>& callback) {
    Send_1Frame(Msg::StringDataReq{.languageType = languageType, .localStringVersion = localVesion}, callback);
}

void TableDataReq(const Answer<Msg::TableDataAck>& callback) {
    Send_1Frame(Msg::TableDataReq{}, callback);
}

// Goes out through SendAsyncBooking(), as the ad rewards below do, and not through the plain
// SendAsync() of its neighbours. Keep that in mind when copying either form for a new request.
void GoldKeyUseReq(GoldKeyUseType type, int needGoldKey, const Answer<Msg::GoldKeyUseAck>& callback) {
    SetSpinner(false);
    SendAsyncBooking(Msg::GoldKeyUseReq{.useType = type, .needGoldKey = needGoldKey}, callback);
}

void ServerAliveTest() {
    SetSpinner(false);
    SendAsync(Msg::ServerAliveTest{});
}

// Despite its ending in Req, this is a notice: the message is an Ntf and nothing comes back to the
// caller.
void ApplicationPauseReq(bool pause) {
    SetSpinner(false);
    SendAsync(Msg::ApplicationPauseNtf{.pause = pause});
}

void PushNotificationNtf(const QByteArray& TargetGUID, PushNotificationType type) {
    SetSpinner(false);
    SendAsync(Msg::PushNotificationNtf{.targetGUID = TargetGUID, .type = type});
}

void ReviewEventRewardReq(const Answer<Msg::ReviewEventRewardAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ReviewEventRewardReq{}, callback);
}

void UserItemListReq(const Answer<Msg::UserItemListAck>& callback) {
    Send_1Frame(Msg::UserItemListReq{}, callback);
}

void PushFreeCouponReq(const Answer<Msg::PushFreeCouponAck>& callback) {
    Send_1Frame(Msg::PushFreeCouponReq{}, callback);
}

void OpenTreasureChestReq(TreasureChestType type, const Answer<Msg::OpenTreasureChestAck>& callback) {
    Send(Msg::OpenTreasureChestReq{.type = type}, callback);
}

void PlaceVisitNtf(const QString& placeName) {
    SetSpinner(false);
    SendAsync(Msg::PlaceVisitNtf{.placeName = placeName});
}

// Unlike the other notices around it, this one uses Send() and leaves the spinner alone, as
// NoticeConfirmNtf() also does.
void PacketSafelyReceiveNtf(Operator op) {
    Send(Msg::PacketSafelyReceiveNtf{.op = op});
}

void SpeakingSaveDataNtf(const QByteArray& data, int cardIndex, float time, const QString& extraKey) {
    SetSpinner(false);
    SendAsync(Msg::SpeakingSaveDataNtf{.data = data, .cardIndex = cardIndex, .time = time, .extraKey = extraKey});
}

void SpeakingEventInfoReq(const Answer<Msg::SpeakingEventInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::SpeakingEventInfoReq{}, callback);
}

void NoticeConfirmNtf(const QString& subType) {
    Send(Msg::NoticeConfirmNtf{.subType = subType});
}

// The flag travels under another name: isAllCourse becomes the message's integratedCourse,
// unchanged in meaning, so true is sent as true.
void ChangedInfoReq(bool isAllCourse, const Answer<Msg::ChangedInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ChangedInfoReq{.integratedCourse = isAllCourse}, callback);
}

void PacketTransitionTokenReq(Operator op, const Answer<Msg::PacketTransitionTokenAck>& callback) {
    Send(Msg::PacketTransitionTokenReq{.op = op}, callback);
}

void PacketTransitionTokenDeleteNtf(const QString& transitionToken) {
    SetSpinner(false);
    SendAsync(Msg::PacketTransitionTokenDeleteNtf{.transitionToken = transitionToken});
}

// The device's ID is added here, so callers name only the action.
void FirstTimeExperienceNtf(const QString& actionName) {
    SetSpinner(false);
    SendAsync(Msg::FirstTimeExperienceNtf{.actionName = actionName, .deviceID = iOSKeyChain::GetUUID()});
}

void NoticeInfoReq(const Answer<Msg::NoticeInfoAck>& callback) {
    SetSpinner(false);
    // The card count is the one that Login's takeAccountData() stored from the size of the
    // account's card list, so account data should have been taken before this is asked if the
    // count is to be that of the learner.
    SendAsync(Msg::NoticeInfoReq{.storeType = UtilApp::GetStoreType(),
                                 .totalObtainCardCount = Street::Instance().TotalObtainCardCount,
                                 .version = UtilString::GetPacketVersion()},
              callback);
}

void AttendanceEventInfoReq(const Answer<Msg::AttendanceEventInfoAck>& callback) {
    SendAsync(Msg::AttendanceEventInfoReq{}, callback);
}

void RedundantConnectCheckReq(const Answer<Msg::RedundantConnectCheckAck>& callback) {
    SendAsync(Msg::RedundantConnectCheckReq{}, callback);
}

void LaboratoryEventInfoReq(const Answer<Msg::LaboratoryEventInfoAck>& callback) {
    SendAsync(Msg::LaboratoryEventInfoReq{}, callback);
}

void LaboratoryEventStartNtf() {
    SetSpinner(false);
    SendAsync(Msg::LaboratoryEventStartNtf{});
}

void RealRewardEventInfoReq(const Answer<Msg::RealRewardEventInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::RealRewardEventInfoReq{}, callback);
}

void RealRewardEventProgressInfoReq(const Answer<Msg::RealRewardEventProgressInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::RealRewardEventProgressInfoReq{}, callback);
}

void RealRewardEventPrivacyInfoSubmitNtf(const QString& phone, int ageGroup, int starRating, bool over14,
                                         const QString& parentName, const QString& parentRelation,
                                         const QString& parentMail) {
    // Only the learner's own details are set at first. The parent's fields stay unset unless the
    // branch below fills them.
    auto request = Msg::RealRewardEventPrivacyInfoSubmitNtf{
        .phoneNumber = phone, .ageGroup = ageGroup, .starRating = starRating, .over14YearsOld = over14};
    // With over14 true, whatever the caller passed for the parent is dropped: a name typed before
    // the age was corrected does not leave the device. With over14 false all three are copied,
    // even when empty.
    if (!over14) {
        request.parentName = parentName;
        request.parentRelation = parentRelation;
        request.parentEmail = parentMail;
    }
    SetSpinner(false);
    SendAsync(request);
}

void RealRewardEventRewardInfoReq(const Answer<Msg::RealRewardEventRewardInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::RealRewardEventRewardInfoReq{}, callback);
}

void RealRewardEventSubmittedPrivacyInfoReq(const Answer<Msg::RealRewardEventSubmittedPrivacyInfoAck>& callback) {
    SendAsync(Msg::RealRewardEventSubmittedPrivacyInfoReq{}, callback);
}

void TutoringParticipationCheckReq(int noticeIndex, const Answer<Msg::TutoringParticipationCheckAck>& callback) {
    SendAsync(Msg::TutoringParticipationCheckReq{.noticeIndex = noticeIndex}, callback);
}

void CommonFlagUpdateNtf(const QString& saveKey, bool value) {
    SetSpinner(false);
    SendAsync(Msg::CommonFlagUpdateNtf{.key = saveKey, .value = value});
}

// Leaves the spinner setting alone, unlike CommonFlagUpdateNtf(), whose caller has no answer to
// wait for.
void CommonFlagValueReq(const QString& saveKey, const Answer<Msg::CommonFlagValueAck>& callback) {
    SendAsync(Msg::CommonFlagValueReq{.key = saveKey}, callback);
}

// The caller gives one callback for the base message, and each branch wraps it in an Answer of the
// exact type that its request is answered with. A new reward type needs its own branch with its
// own pair of request and answer. The wrapping is permanent, so the callback runs even if the
// caller is gone, and must not rely on a screen that may have closed.
void AdRewardRequest(ADRewardType rewardType, const Answer<ThPacket::Message>& callback) {
    if (rewardType == ADRewardType::Ruby)
        SendAsyncBooking(Msg::AdRewardRubyReq{}, Answer<Msg::AdRewardRubyAck>::permanent(callback));
    else if (rewardType == ADRewardType::BonusAttendance)
        SendAsyncBooking(Msg::AdRewardAttendanceReq{}, Answer<Msg::AdRewardAttendanceAck>::permanent(callback));
}

void CheckRubyAdViewRequest(const Answer<Msg::CheckRubyAdViewsAck>& callback) {
    SendAsync(Msg::CheckRubyAdViewsReq{}, callback);
}

// The typed but empty Answer names the kind of answer expected while leaving nothing to run when
// it comes. The same holds for the next function.
void AdRewardZentorTicketRequest() {
    SendAsyncBooking(Msg::AdRewardZentorTicketReq{}, Answer<Msg::AdRewardZentorTicketAck>());
}

void AdRewardQELPTTicketRequest() {
    SendAsyncBooking(Msg::AdRewardQELPTTicketReq{}, Answer<Msg::AdRewardQELPTTicketAck>());
}

} // namespace Packet::Etc
