/*
 * Turns a quest's table entry and its progress into what one row shows, and carries a claim from
 * the press to the redrawn row. A press on the reward sends the request, takeClaim books the
 * reward and the quest's new state, and finishClaim redraws once the stamp has been seen. While
 * m_IsPlaying is set, further presses do nothing and the list does not refill the row. QuestList
 * owns the rows as a model and reuses them while the quests stay the same.
 */
#include "events/quests/QuestItem.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/Routine.h"
#include "events/quests/Popup_UGUI_Quest.h"
#include "events/quests/QuestManager.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "model/QuestDoors.h"
#include "operations/Quest.h"
#include "profile/Popup_UGUI_LevelUp.h"
#include "protocol/Quest.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

namespace {

// Seconds that the energy sound plays before a hidden achievement shows itself.
constexpr double RevealSeconds = 2;

} // namespace

// Experience reads as a gain and other rewards as a quantity: 50 gives "+50" for Exp and "x50"
// otherwise, with the sign at three quarters of the size.
QString rewardAmountText(RewardType type, int count) {
    return format("<size=75%>{0}<size=100%>{1}", type == RewardType::Exp ? "+" : "x", count);
}

// Returns whether the answer held any reward items. `repeatCount` must be that of the step being
// claimed, since it selects the reward whose experience is added; the level-up popup depends on
// that same branch.
bool takeQuestReward(const QuestTable::Quest& quest, int repeatCount, const ThPacket::Quest::QuestRewardAck& ack) {
    const bool isPaid = !ack.rewardItems->isEmpty();
    MyAccount::TakeNewTotals(ack.rewardItems);
    const auto reward = quest.GetRewardInfo(repeatCount);
    if (isPaid && reward && reward->type == RewardType::Exp) {
        MyAccount::SetExp(MyAccount::Exp() + reward->count);
        if (ack.levelUp)
            PopupCreator::CreatePopup<Popup_UGUI_LevelUp>();
    }
    return isPaid;
}

// This form starts from the table entry and asks the manager for the info, so a refresh can pick
// up an info object that has replaced the earlier one.
void QuestItem::Init(const QuestTable::QuestPtr& quest) {
    m_Quest = quest;
    m_isDefinitionForm = true;
    m_IsChallengeInfo = false;
    m_Info = quest ? QuestManager::Instance().GetQuestInfo(quest->index) : nullptr;
    show();
}

void QuestItem::Init(const QuestInfoPtr& info) {
    m_Info = info;
    m_isDefinitionForm = false;
    m_IsChallengeInfo = false;
    m_Quest = info ? QuestTable::GetQuest(info->questIndex) : nullptr;
    show();
}

// The reward shown comes from the caller's item and count here, not from the quest table.
void QuestItem::Init(const QuestInfoPtr& info, int rewardItemIndex, int rewardItemCount) {
    m_Info = info;
    m_isDefinitionForm = false;
    m_IsChallengeInfo = true;
    m_RewardIndex = rewardItemIndex;
    m_RewardCount = rewardItemCount;
    m_Quest = info ? QuestTable::GetQuest(info->questIndex) : nullptr;
    show();
}

// Clears the offer as well as the button, so later redraws through show keep it hidden.
void QuestItem::hideGo() {
    m_offersGo = false;
    m_showsGo = false;
    emit changed();
}

// Only the definition form looks its info up again; the others redraw from the info object they
// hold.
void QuestItem::RefreshCellView() {
    if (m_isDefinitionForm)
        Init(m_Quest);
    else
        show();
}

// Works out every shown value anew from the quest and its info. Without either of them it returns
// with no signal, and the row keeps what it had.
void QuestItem::show() {
    if (!m_Quest || !m_Info)
        return;
    const QuestInfo& info = *m_Info;
    const QuestState state = info.state;
    m_kind = int(m_Quest->kind);
    m_state = int(state);
    m_showsStamp = state == QuestState::Closed;

    // The title, or the explanation where the title is empty; an achievement tells its summary below.
    const int goal = m_Quest->GetCompleteValue(info.repeatCount);
    const auto text = m_Quest->GetTextInfo(AppConfig::Instance().AppType);
    const QString title = text ? StringTable::GetString(text->titleIndex) : QString();
    m_title = format(title.isEmpty() && text ? StringTable::GetString(text->explainIndex) : title, goal);
    m_description = m_Quest->type == QuestType::Achievement && text && !text->summaryIndex.isEmpty()
                        ? StringTable::GetString(text->summaryIndex)
                        : QString();

    m_starCount = m_Quest->repeatType ? m_Quest->GetCompleteValueCount() : 0;
    // The current step counts as lit only once it is closed. With five stars and a repeat count of
    // 3, two are lit while it is in progress and three when closed.
    m_litStars = std::clamp(info.repeatCount - 1 + (state == QuestState::Closed ? 1 : 0), 0, m_starCount);

    // A closed quest shows the full goal whatever its progress value says; otherwise progress is
    // capped at the goal.
    const int shown = state == QuestState::Closed ? goal : std::min<int>(info.progressValue, goal);
    m_progress = goal > 0 ? qreal(shown) / goal : 0;
    m_progressText = format("{0} / {1}", shown, goal);

    const auto reward = m_Quest->GetRewardInfo(info.repeatCount);
    m_showsReward = reward.has_value();
    m_rewardType = reward ? enumName(reward->type) : QString();
    m_amount = reward ? rewardAmountText(reward->type, reward->count) : QString();
    m_showsGet = state == QuestState::Reward;
    m_showsGo = m_offersGo && state != QuestState::Reward && state != QuestState::Closed &&
                QuestDoors::get().canGo(m_Quest->completeType);
    m_hasDetail = m_Quest->type == QuestType::Guide;

    // A hidden achievement shows nothing of itself until it is revealed.
    const bool isHidden = m_Quest->kind == QuestTable::Kind::Hidden && !m_isRevealed &&
                          (state == QuestState::InProgress || state == QuestState::Reward);
    m_showsTitle = !isHidden;
    m_showsProgress = !isHidden;
    m_showsHidden = isHidden && state == QuestState::InProgress;
    m_showsLock = isHidden && state == QuestState::Reward;
    // Overrides the buttons and stars worked out above, so that they give nothing away; a reward
    // that is due shows the lock instead.
    if (isHidden) {
        m_showsGet = false;
        m_showsGo = false;
        m_starCount = 0;
    }
    // Has to come after the hidden handling, because a challenge row shows its title and progress
    // even for a hidden achievement.
    if (m_IsChallengeInfo)
        showChallenge();
    emit changed();
}

void QuestItem::showChallenge() {
    m_description.clear();
    m_starCount = 0;
    m_showsGo = false;
    m_showsTitle = true;
    m_showsProgress = true;
    m_showsHidden = false;
    m_showsLock = false;
    m_showsReward = m_RewardIndex >= 1;
    m_rewardType = ItemTable::IsGoldKey(m_RewardIndex) ? "GoldKey" : ItemTable::IsRuby(m_RewardIndex) ? "Ruby" : "";
    // None stands for any type but Exp, which gives the "x" form: a count of 3 reads "x3".
    m_amount = m_showsReward ? rewardAmountText(RewardType::None, m_RewardCount) : QString();
}

void QuestItem::OnClickGet() {
    if (!m_Info || m_Info->state != QuestState::Reward)
        return;
    // A locked achievement is revealed by the first press and claimed by a later one, once show
    // has taken the lock away.
    if (m_showsLock) {
        OnClickLock();
        return;
    }
    if (m_IsPlaying)
        return;
    // Set before the request leaves, so a second press cannot send another. It is cleared when no
    // answer comes back, or at the end of finishClaim.
    m_IsPlaying = true;
    const int index = m_Quest->index;
    Packet::Quest::QuestRewardReq(index, {this, [this](const std::shared_ptr<ThPacket::Quest::QuestRewardAck>& ack) {
                                              if (ack)
                                                  takeClaim(*ack);
                                              else
                                                  m_IsPlaying = false;
                                          }});
}

void QuestItem::takeClaim(const ThPacket::Quest::QuestRewardAck& ack) {
    // Must run before m_Info moves on to the next step, because the reward belongs to the repeat
    // count just claimed.
    const bool isPaid = takeQuestReward(*m_Quest, m_Info->repeatCount, ack);

    QuestManager& quests = QuestManager::Instance();
    if (ack.nextQuestInfo) {
        // The manager gets the next step in each case. A plain info row takes it over here, a
        // definition row finds it at its refresh, and a challenge row keeps the claimed step,
        // which finishClaim closes once paid.
        quests.ChangeQuestInfo(ack.nextQuestInfo.ptr());
        if (!m_isDefinitionForm && !m_IsChallengeInfo)
            m_Info = ack.nextQuestInfo.ptr();
    } else {
        // The info object is shared, so its other holders see the closed state as well.
        m_Info->state = QuestState::Closed;
        quests.ChangeQuestInfo(m_Info);
        m_showsGet = false;
    }
    if (isPaid) {
        // Tells finishClaim that something was paid. The stamp is shown here by hand, since a
        // quest with a next step is not closed and show would leave it out.
        m_isStamping = true;
        m_showsStamp = true;
        m_showsGet = false;
        emit changed();
        SoundManager::Instance().PlaySFX("Fanfare");
    }
    m_effect = finishClaim();
}

// Reads the paid flag before the wait and clears it after. An unpaid claim waits zero seconds and
// goes on to the redraw without a stamp.
Routine QuestItem::finishClaim() {
    const bool isPaid = m_isStamping;
    co_await seconds(isPaid ? StampSeconds : 0);
    m_isStamping = false;
    if (m_IsChallengeInfo && isPaid && m_Info)
        m_Info->state = QuestState::Closed;
    // Redrawn only after the wait, as show sets the stamp from the state again and would remove it
    // early when a next step is open.
    RefreshCellView();
    QuestManager::Instance().ChangedInfoReq();
    // Released after the redraw, so the list leaves the row alone until the claim is finished.
    m_IsPlaying = false;
    if (isPaid)
        emit claimed();
}

void QuestItem::OnClickLock() {
    if (!m_showsLock || m_IsPlaying || !m_Info || m_Info->state != QuestState::Reward)
        return;
    m_IsPlaying = true;
    m_effect = reveal();
}

Routine QuestItem::reveal() {
    // Held weakly, because the source may be destroyed during the wait.
    QPointer<AudioSource> sound = SoundManager::Instance().PlaySFX("AccumulateEnergy");
    co_await seconds(RevealSeconds);
    if (sound)
        sound->Stop();
    SoundManager::Instance().PlaySFX("ReleaseEnergy");
    m_isRevealed = true;
    // Released before the redraw, so that the next press on the reward can start the claim.
    m_IsPlaying = false;
    show();
}

// The popup's completion callback is OnClickGet, so a claim from there passes the same checks as
// one from the row.
void QuestItem::OnClickQuest() {
    if (m_Quest && m_Quest->type == QuestType::Guide)
        PopupCreator::CreatePopup<Popup_UGUI_Quest>()->Init(m_Quest, m_Info, {this, &QuestItem::OnClickGet}, {});
}

// Relies on m_showsGo, so a door opens only where show found one and hideGo has not withdrawn it.
void QuestItem::OnClickGo() {
    if (m_Quest && m_showsGo)
        QuestDoors::get().go(m_Quest->completeType);
}

void QuestList::fill(const QList<QuestTable::QuestPtr>& quests) {
    // The same quests fill the rows they have, which the view keeps; a row whose claim is under way finishes it.
    const bool isSame =
        std::ranges::equal(m_cells, quests, [](const QuestItem* cell, const QuestTable::QuestPtr& quest) {
            return quest && cell->questIndex() == quest->index;
        });
    // Two empty lists compare as equal too, but go through the reset below.
    if (isSame && !quests.isEmpty()) {
        for (size_t row = 0; row < m_cells.size(); ++row) {
            if (!m_cells[row]->isPlaying())
                m_cells[row]->Init(quests.at(qsizetype(row)));
        }
        return;
    }
    beginResetModel();
    // Swapped out between the begin and end of the reset, so the old cells stay alive for the
    // views while the model already holds the new ones.
    const std::vector<QuestItem*> old = std::exchange(m_cells, {});
    for (const QuestTable::QuestPtr& quest : quests) {
        auto* cell = new QuestItem(this);
        cell->Init(quest);
        m_cells.push_back(cell);
    }
    endResetModel();
    // Only once the views have let their rows go, so that no row is left showing a cell that is gone; a row's claim
    // may still be under way, and ends with its cell.
    letGoAtFrameEnd(old);
}

// Searches the rows in order and gives null when no row holds the quest, which is how a caller
// learns that it belongs to another list.
QuestItem* QuestList::find(int questIndex) const {
    const auto found = std::ranges::find(m_cells, questIndex, &QuestItem::questIndex);
    return found == m_cells.end() ? nullptr : *found;
}

// A flat list: rows exist only under the invalid root index.
int QuestList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_cells.size());
}

// The whole cell is handed out under the one role; other roles, or a row without a cell, give an
// empty value.
QVariant QuestList::data(const QModelIndex& index, int role) const {
    QuestItem* cell = at(index.row());
    return role == Qt::UserRole && cell ? QVariant::fromValue(cell) : QVariant();
}
