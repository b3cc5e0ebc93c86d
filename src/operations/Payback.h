#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// The study-and-refund promotion.
namespace Packet::Payback {

namespace Msg = ThPacket::Promotion;

void PaybackProgressInfoRequest(const Answer<Msg::PaybackProgressInfoAck>& callback);
void PaybackMissionInfoRequest(const Answer<Msg::PaybackWeeklyMissionInfoAck>& callback);
void PaybackDailyMissionDetailInfoRequest(int year, int month,
                                          const Answer<Msg::PaybackDailyMissionDetailInfoAck>& callback);
void PaybackPostingMissionRemainTimeRequest(int missionIndex,
                                            const Answer<Msg::PaybackPostingMissionRemainTimeAck>& callback);
void PaybackPostingMissionUrlSubmitRequest(int missionIndex, const QString& url,
                                           const Answer<Msg::PaybackPostingMissionUrlSubmitAck>& callback);
void PaybackPostingMissionFeedbackRequest(int missionIndex,
                                          const Answer<Msg::PaybackPostingMissionFeedbackAck>& callback);
void PaybackSubmitPrivacyInfoRequest(const QString& email, const QString& phoneNumber, const QString& bankName,
                                     const QString& bankAccountNumber, const QString& bankAccountName,
                                     const Answer<Msg::PaybackSubmitPrivacyInfoAck>& callback);
void PaybackWithdrawalInfoRequest(const Answer<Msg::PaybackWithdrawalInfoAck>& callback);

} // namespace Packet::Payback
