#include "operations/Battle.h"

#include "net/PacketSender.h"
#include "protocol/Battle.h"
#include "tables/battle/BattleItemTable.h"

namespace Packet::Battle {

using namespace PacketSender;

namespace {

/// Higher numbers are the shop's item indexes.
constexpr int LastBattleItemIndex = 999;

int toBattleItemIndex(int number) {
    if (number <= LastBattleItemIndex)
        return number;
    for (const auto& item : BattleItemTable::GetItemList()) {
        if (item->itemIndex == number)
            return item->index;
    }
    return number;
}

} // namespace

void BattleLobbyEnterReq(const Answer<Msg::BattleLobbyEnterAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleLobbyEnterReq{}, callback);
}

void BattleLobbyExitNtf() {
    SetSpinner(false);
    SendAsync(Msg::BattleLobbyExitNtf{});
}

void BattleStartSearchingNtf() {
    SetSpinner(false);
    SendAsync(Msg::BattleLobbyStartNtf{});
}

void BattleCancelSearchingReq(const Answer<Msg::BattleLobbyStartCancelAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleLobbyStartCancelReq{}, callback);
}

void BattleLobbySyncUpdateReq(const Answer<Msg::BattleLobbySyncUpdateAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleLobbySyncUpdateReq{}, callback);
}

void BattleLobbyMatchingInfoReq(const Answer<Msg::BattleLobbyMatchingInfoAck>& callback) {
    SendAsync(Msg::BattleLobbyMatchingInfoReq{}, callback);
}

void BattleInfoReq(const Answer<Msg::BattleInfoAck>& callback) {
    // The battle holds its own spinner until the cards have come, after this answer.
    SetSpinner(false);
    SendAsync(Msg::BattleInfoReq{}, callback);
}

void BattleItemUseReq(int battleItemIndex, const Answer<Msg::BattleItemUseAck>& callback) {
    SetSpinner(false);
    SendAsyncBooking(Msg::BattleItemUseReq{.battleItemIndex = toBattleItemIndex(battleItemIndex)}, callback);
}

void BattleAnsweringReq(int cardIndex, AnswerLevel answerLevel, const QStringList& userAnswers, const QList<int>& times,
                        bool correct, int turn, const Answer<Msg::BattleAnsweringAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleAnsweringReq{.cardIndex = cardIndex,
                                      .answerLevel = answerLevel,
                                      .userAnswers = userAnswers,
                                      .times = times,
                                      .correctAnswer = correct,
                                      .turn = turn},
              callback);
}

void BattleSyncUpdateReq(const Answer<Msg::BattleSyncUpdateAck>& callback, const Callback<>& joined) {
    SetSpinner(false);
    SendAsyncPoll(Msg::BattleSyncUpdateReq{}, callback, joined);
}

void BattleResultReq(const Answer<Msg::BattleResultAck>& callback, const Callback<Callback<>>& failed) {
    SetSpinner(false);
    SendAsyncOrFail(Msg::BattleResultReq{}, callback, failed);
}

void BattleRematchNtf() {
    Send_1Frame(Msg::BattleRematchNtf{});
}

void BattleResultExitNtf(const Callback<>& taken) {
    SetSpinner(false);
    SendAsync(Msg::BattleResultExitNtf{}, taken);
}

void BattleResultSyncUpdateReq(const Answer<Msg::BattleResultSyncUpdateAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleResultSyncUpdateReq{}, callback);
}

void BattleRematchInfoReq(const Answer<Msg::BattleRematchInfoAck>& callback) {
    Send_1Frame(Msg::BattleRematchInfoReq{}, callback);
}

void BattleRevivalWinningStreakReq(const Answer<Msg::BattleRevivalWinningStreakAck>& callback) {
    SetSpinner(false);
    SendAsyncBooking(Msg::BattleRevivalWinningStreakReq{}, callback);
}

void BattleOnlineFriendReq(const Answer<Msg::BattleOnlineFriendAck>& callback) {
    SendAsync(Msg::BattleOnlineFriendReq{}, callback);
}

// The screen waits for the server to hold the invitation: one sent again later could reach it after the learner had
// taken it back, and the friend would be asked by somebody who no longer waits.
void BattleFriendStartNtf(const QByteArray& userGUID) {
    Send(Msg::BattleFriendStartNtf{.userGUID = userGUID});
}

void BattleFriendInvitePushNtf(const QByteArray& userGUID) {
    SetSpinner(false);
    SendAsync(Msg::BattleFriendInvitePushNtf{.userGUID = userGUID});
}

void BattleFriendStartCancelNtf() {
    SetSpinner(false);
    SendAsync(Msg::BattleFriendStartCancelNtf{});
}

void BattleFriendStartReplyNtf(bool accept) {
    SetSpinner(false);
    SendAsync(Msg::BattleFriendStartReplyNtf{.accept = accept});
}

void BattleFriendSyncUpdateReq(const Answer<Msg::BattleFriendSyncUpdateAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleFriendSyncUpdateReq{}, callback);
}

void BattleTrainingStartNtf(int robotIndex, ContentsType contentsType, const Callback<>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleTrainingStartNtf{.robotIndex = robotIndex, .contentsType = contentsType}, callback);
}

void BattleMatchingOptionNtf(const QString& greetingMessage, const Callback<>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BattleMatchingOptionNtf{.greetingMessage = greetingMessage}, callback);
}

void BattleTrainingExitNtf(const Callback<>& taken) {
    SetSpinner(false);
    SendAsync(Msg::BattleTrainingExitNtf{}, taken);
}

} // namespace Packet::Battle
