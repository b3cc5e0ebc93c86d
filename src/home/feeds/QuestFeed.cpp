/*
 * The quest row follows the main guide quest: refresh fetches it, compares it with what is on show
 * and redraws only on a difference. When the learner claims a reward, takeReward books it, closes
 * the quest and either slides the row in again with the next quest or slides it out.
 * m_isRewardTaken keeps outside updates away between those steps. As the seven-day plan's row it
 * skips all this and just opens the plan. The challenge row at the end only holds a month and
 * opens the challenges.
 */
#include "home/feeds/QuestFeed.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "events/quests/QuestItem.h"
#include "home/BuildingManager.h"
#include "home/HomePorts.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/bars/BuildingTopUIController.h"
#include "home/guide/GuideMask.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "operations/Quest.h"
#include "protocol/Quest.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr double SlideDelay = 0.5;

/// Where on the screen a kind of quest is done.
struct Place {
    QuestCompleteType type;
    const char* row; ///< The row that must be showing, if any.
    const char* target;
    qreal scale;
    bool talksAtTop;
};

constexpr std::array<Place, 4> Places{{
    {QuestCompleteType::Guide_CardCount, FeedName::Study, "bt_Start", 1.1, true},
    {QuestCompleteType::Guide_MyCardVisit, nullptr, "bt_Cards", 1.1, true},
    {QuestCompleteType::Guide_MyInfoPhoto, nullptr, "portrait", 1.2, false},
    {QuestCompleteType::Guide_ReviewRoomVisit, FeedName::Library, "bt_StartReview", 1.1, false},
}};

// The pointer leads into the constant table, so it stays valid for good. Null means that the quest
// has no place to point at, and then the move button is hidden and OnClickMove does nothing.
const Place* placeOf(const QuestTable::Quest& quest) {
    const auto found = std::ranges::find(Places, quest.completeType, &Place::type);
    return found == Places.end() ? nullptr : &*found;
}

} // namespace

QuestFeed::QuestFeed(QObject* building) : BaseFeed(RoomType::None, building) {}

void QuestFeed::Init(bool enable7DayPlan) {
    m_isPlan = enable7DayPlan;
    // Has to be set before refresh, which does nothing on a row that is not initialized.
    m_Initialized = true;
    emit changed();
    refresh();
}

void QuestFeed::refresh() {
    // A plan row has no guide quest to follow, and a row already sliding out must not be filled
    // again.
    if (!m_Initialized || m_isPlan || Hide())
        return;
    const QuestInfoPtr info = QuestEntry::get().mainGuideQuest();
    const auto quest = info ? QuestTable::GetQuest(info->questIndex) : nullptr;
    if (!quest) {
        removeFromBuilding();
        return;
    }
    // A claim of the row's own always ends in a fresh row.
    if (!m_isRewardTaken && m_shown == shownOf(*info))
        return;
    m_Info = info;
    m_Quest = quest;
    showQuest();
}

// For updates from outside. While a claim is under way they are ignored, because takeReward calls
// refresh itself once the quests are up to date.
void QuestFeed::followQuests() {
    if (!m_isRewardTaken)
        refresh();
}

// These four values decide whether the row looks different. Progress going from 3 to 4 redraws it,
// and so does the same quest coming round with a higher repeat count.
QuestFeed::Shown QuestFeed::shownOf(const QuestInfo& info) {
    return {*info.questIndex, *info.state, *info.progressValue, *info.repeatCount};
}

void QuestFeed::showQuest() {
    m_shown = shownOf(*m_Info);
    const auto text = m_Quest->GetTextInfo(AppConfig::Instance().AppType);
    m_title = text ? format(StringTable::GetString(text->titleIndex), m_Quest->GetCompleteValue(0)) : QString();
    m_IsComplete = m_Info->state == QuestState::Reward;
    // A finished quest offers its reward, so the way to its place is shown only while it is
    // unfinished.
    m_isMoveShown = !m_IsComplete && placeOf(*m_Quest);
    m_isRewardTaken = false;

    const auto reward = m_Quest->GetRewardInfo(m_Info->repeatCount);
    m_rewardType = reward ? enumName(reward->type) : QString();
    m_rewardAmount = reward ? rewardAmountText(reward->type, reward->count) : QString();
    SetSlider();
    emit changed();
}

void QuestFeed::SetSlider() {
    m_target = m_Quest->GetCompleteValue(m_Info->repeatCount);
    // Capped so that the bar never runs past its end: a progress of 7 with a target of 5 shows 5.
    m_progress = std::min(*m_Info->progressValue, m_target);
}

void QuestFeed::OnClickQuest() {
    if (m_Quest && m_Quest->type == QuestType::Guide)
        QuestEntry::get().openQuest(m_Info, {this, &QuestFeed::OnClickGet});
}

void QuestFeed::OnClickGet() {
    // Only a quest in the Reward state can be claimed; once takeReward has closed it, another call
    // sends no request.
    if (!m_Info || m_Info->state != QuestState::Reward)
        return;
    const auto takeAnswer = [this](const std::shared_ptr<RewardAck>& ack) {
        if (ack)
            takeReward(*ack);
        // The badge and the top bar are refreshed even if no answer came.
        BuildingManager::Instance().bottomBar()->SetQuestBadge();
        BuildingManager::Instance().topBar()->Refresh();
    };
    Packet::Quest::QuestRewardReq(m_Info->questIndex, {this, takeAnswer});
}

// The order matters. The reward and the reload use m_Quest and m_Info, which refresh may replace
// with the next quest. The taken flag has to be set before refresh, so that a fresh row is drawn
// even if the next quest has the same values; showQuest then clears it.
void QuestFeed::takeReward(const RewardAck& ack) {
    QuestEntry& quests = QuestEntry::get();
    takeQuestReward(*m_Quest, m_Info->repeatCount, ack);
    quests.reload(m_Info->questIndex);
    m_isRewardTaken = true;
    emit changed();
    emit rewardCollected();

    m_Info->state = QuestState::Closed;
    if (ack.nextQuestInfo) {
        quests.change(ack.nextQuestInfo.ptr());
        refresh();
        after(this, SlideDelay, [this] { AddAction(false); });
        SoundManager::Instance().PlaySFX("SE_23_ TurnChange");
    } else {
        // Passes on the quest as closed, so that the other holders of the quests learn of it
        // although no next one came.
        quests.change(m_Info);
        after(this, SlideDelay, [this] { DeleteAction(); });
    }
}

void QuestFeed::OnClickMove() {
    const Place* place = m_Quest ? placeOf(*m_Quest) : nullptr;
    if (!place)
        return;
    BuildingManager& home = BuildingManager::Instance();
    auto* talk = Popup_UGUI_TutorialTemplate::OpenFor(this);
    talk->InitSimpleTalk({StringTable::GetString("quest_" + enumName(place->type))}, true, place->talksAtTop);
    talk->clearBackground();

    // Places without a row skip this. If the needed row is not active, the guide's talk stays but
    // no mask is played, as its target would not be there. The jump comes before the mask so that
    // the target's row is in view.
    if (place->row) {
        const BaseFeed* row = home.building()->findActive(place->row);
        if (!row)
            return;
        home.building()->jumpTo(row);
    }
    if (GuideMask* mask = GuideMask::Self()) {
        // Ties the mask to the talk: when the talk is destroyed, the mask closes with it.
        talk->OnDestroyCallback = {mask, &GuideMask::Close};
        mask->Play(place->target, place->scale);
    }
}

void QuestFeed::OnClick7Plan() {
    QuestEntry::get().openDailyPlan();
}

NewChallengeFeed::NewChallengeFeed(QObject* building) : BaseFeed(RoomType::None, building) {}

void NewChallengeFeed::Init(int month) {
    m_month = month;
    emit changed();
}

void NewChallengeFeed::OnClickChallenge() {
    EventsEntry::get().openChallenges();
}
