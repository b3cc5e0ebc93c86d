#pragma once

#include "core/Callback.h"
#include "protocol/Answering.h"

class LearningBase;

/// Tells the server how a step of the running lesson was answered.
namespace CheckingReport {

ThPacket::Answering::MidCheckingReq of(LearningBase& step);
/// For the lesson's last step. If it was right, or `mustGoResult`, the result is there too when `onAnswer` runs.
void sendLast(const ThPacket::Answering::MidCheckingReq& report, bool mustGoResult, const Callback<>& onAnswer);

} // namespace CheckingReport
