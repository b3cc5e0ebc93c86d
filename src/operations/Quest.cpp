#include "operations/Quest.h"

#include "model/Balances.h"
#include "model/MyAccount.h"
#include "net/PacketSender.h"
#include "operations/Ports.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "tables/progress/QuestTable.h"

namespace Packet::Quest {

using namespace PacketSender;

namespace {

/// Whether a quest of that kind is still open, by the game's kept record of it, else by the account's. A quest with no
/// record counts as open, as the quest manager makes a fresh record for it.
bool hasOpenQuest(QuestCompleteType type) {
    return MyAccount::AccountData() &&
           std::ranges::any_of(QuestTable::GetQuestListByCompleteType(type), [](const auto& quest) {
               QuestInfoPtr held = QuestRecords::get().find(quest->index);
               if (!held)
                   held = MyAccount::Util::QuestRecord(quest->index);
               return !held || held->state != QuestState::Closed;
           });
}

} // namespace

void QuestInfoReq(int questIndex, const Answer<Msg::QuestInfoAck>& callback) {
    Send_1Frame(Msg::QuestInfoReq{.questIndex = questIndex}, callback);
}

// It pays: the screen waits for its answer, as one that the learner left meanwhile would never show what was paid.
void QuestRewardReq(int questIndex, const Answer<Msg::QuestRewardAck>& callback) {
    Send(Msg::QuestRewardReq{.questIndex = questIndex}, callback);
}

void NewQuestOpenNtf(int questIndex) {
    SetSpinner(false);
    SendAsync(Msg::NewQuestOpenNtf{.questIndex = questIndex});
}

void UpdateQuestProgressValueNtf(QuestCompleteType type) {
    if (!hasOpenQuest(type))
        return;
    SetSpinner(false);
    SendAsyncBooking(Msg::UpdateQuestProgressValueNtf{.type = type});
}

void GetSevenDaysPlanInfoReq(const Answer<Msg::SevenDaysPlanInfoAck>& callback) {
    SendAsync(Msg::SevenDaysPlanInfoReq{}, callback);
}

void CheckSevenDaysPlanQuestCompleteReq(const Callback<>& callback) {
    SendAsync(Msg::SevenDaysPlanQuestCompleteCheckReq{},
              Answer<Msg::SevenDaysPlanQuestCompleteCheckAck>::permanent(
                  [callback, learner = MyAccount::UserGUID()](const auto& ack) {
                      // What it paid belongs to the learner it was sent for, who may have signed out since; the
                      // caller, a guide that waits for the answer to end, hears of it all the same.
                      if (MyAccount::Util::IsStillSignedIn(learner)) {
                          // What the check paid shows at once, not only with the next answer with the balances.
                          MyAccount::TakeNewTotals(ack->rewardItems);
                          if (ack->questInfo)
                              DailyRewardDisplay::get().queue(ack);
                      }
                      callback();
                  }));
}

} // namespace Packet::Quest
