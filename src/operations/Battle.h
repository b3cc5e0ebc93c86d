#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

#include <QStringList>

/// One-to-one battles. The server never pushes, so the screens poll with the sync requests. None of them blocks: a
/// screen that must wait for an answer holds the touches back until it comes.
namespace Packet::Battle {

namespace Msg = ThPacket::Battle;

void BattleLobbyEnterReq(const Answer<Msg::BattleLobbyEnterAck>& callback);
void BattleLobbyExitNtf();
void BattleStartSearchingNtf();
void BattleCancelSearchingReq(const Answer<Msg::BattleLobbyStartCancelAck>& callback);
void BattleLobbySyncUpdateReq(const Answer<Msg::BattleLobbySyncUpdateAck>& callback);
void BattleLobbyMatchingInfoReq(const Answer<Msg::BattleLobbyMatchingInfoAck>& callback);
void BattleInfoReq(const Answer<Msg::BattleInfoAck>& callback);
/// Takes a battle item's index, or its index in the shop.
void BattleItemUseReq(int battleItemIndex, const Answer<Msg::BattleItemUseAck>& callback);
/// `turn` is the question's place in the battle's cards, from 0, counted on as they come round again.
void BattleAnsweringReq(int cardIndex, AnswerLevel answerLevel, const QStringList& userAnswers, const QList<int>& times,
                        bool correct, int turn, const Answer<Msg::BattleAnsweringAck>& callback);
/// Each answer tells what has happened since the last: one poll that failed and took a waiting one's answer hears
/// only that it has come, through `joined`.
void BattleSyncUpdateReq(const Answer<Msg::BattleSyncUpdateAck>& callback, const Callback<>& joined = {});
/// Sent again as the same request while it fails; `failed` hears when the learner is to be asked what next.
void BattleResultReq(const Answer<Msg::BattleResultAck>& callback, const Callback<Callback<>>& failed);
void BattleRematchNtf();
/// `taken` runs once the server has taken the notice.
void BattleResultExitNtf(const Callback<>& taken = {});
void BattleResultSyncUpdateReq(const Answer<Msg::BattleResultSyncUpdateAck>& callback);
void BattleRematchInfoReq(const Answer<Msg::BattleRematchInfoAck>& callback);
void BattleRevivalWinningStreakReq(const Answer<Msg::BattleRevivalWinningStreakAck>& callback);
void BattleOnlineFriendReq(const Answer<Msg::BattleOnlineFriendAck>& callback);
void BattleFriendStartNtf(const QByteArray& userGUID);
void BattleFriendInvitePushNtf(const QByteArray& userGUID);
void BattleFriendStartCancelNtf();
void BattleFriendStartReplyNtf(bool accept);
void BattleFriendSyncUpdateReq(const Answer<Msg::BattleFriendSyncUpdateAck>& callback);
void BattleTrainingStartNtf(int robotIndex, ContentsType contentsType, const Callback<>& callback = {});
void BattleMatchingOptionNtf(const QString& greetingMessage, const Callback<>& callback = {});
void BattleTrainingExitNtf(const Callback<>& taken = {});

} // namespace Packet::Battle
