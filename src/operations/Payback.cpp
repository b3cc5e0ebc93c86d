#include "operations/Payback.h"

#include "net/PacketSender.h"
#include "protocol/Promotion.h"

namespace Packet::Payback {

using namespace PacketSender;

void PaybackProgressInfoRequest(const Answer<Msg::PaybackProgressInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackProgressInfoReq{}, callback);
}

void PaybackMissionInfoRequest(const Answer<Msg::PaybackWeeklyMissionInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackWeeklyMissionInfoReq{}, callback);
}

void PaybackDailyMissionDetailInfoRequest(int year, int month,
                                          const Answer<Msg::PaybackDailyMissionDetailInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackDailyMissionDetailInfoReq{.year = year, .month = month}, callback);
}

void PaybackPostingMissionRemainTimeRequest(int missionIndex,
                                            const Answer<Msg::PaybackPostingMissionRemainTimeAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackPostingMissionRemainTimeReq{.missionIndex = missionIndex}, callback);
}

void PaybackPostingMissionUrlSubmitRequest(int missionIndex, const QString& url,
                                           const Answer<Msg::PaybackPostingMissionUrlSubmitAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackPostingMissionUrlSubmitReq{.missionIndex = missionIndex, .postUrl = url}, callback);
}

void PaybackPostingMissionFeedbackRequest(int missionIndex,
                                          const Answer<Msg::PaybackPostingMissionFeedbackAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackPostingMissionFeedbackReq{.missionIndex = missionIndex}, callback);
}

void PaybackSubmitPrivacyInfoRequest(const QString& email, const QString& phoneNumber, const QString& bankName,
                                     const QString& bankAccountNumber, const QString& bankAccountName,
                                     const Answer<Msg::PaybackSubmitPrivacyInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackSubmitPrivacyInfoReq{.email = email,
                                               .phoneNumber = phoneNumber,
                                               .bankName = bankName,
                                               .bankAccountNumber = bankAccountNumber,
                                               .bankAccountName = bankAccountName},
              callback);
}

void PaybackWithdrawalInfoRequest(const Answer<Msg::PaybackWithdrawalInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::PaybackWithdrawalInfoReq{}, callback);
}

} // namespace Packet::Payback
