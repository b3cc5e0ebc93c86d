/*
 * Fills one quest's popup from its table entry and its current info, and turns the button into one
 * of two callbacks. Init decides whether the reward is due; that choice starts the delayed stamp
 * and later selects between completing and accepting.
 */
#include "events/quests/Popup_UGUI_Quest.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "events/quests/QuestItem.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundManager.h"

namespace {

// Seconds between the opening of a completed quest and its stamp.
constexpr double StampDelay = 0.5;

} // namespace

Popup_UGUI_Quest::Popup_UGUI_Quest() {
    AllowCancelClose = true;
}

void Popup_UGUI_Quest::InitInstance() {
    top()->Init(false, false, false);
    AnalyticsManager::Instance().logUserAction("Quest");
}

// The callbacks are stored before the null check, so the button still has them when there is no
// quest or info to show.
void Popup_UGUI_Quest::Init(const QuestTable::QuestPtr& quest, const QuestInfoPtr& info, const Callback<>& onComplete,
                            const Callback<>& onAccept) {
    m_OnComplete = onComplete;
    m_OnAccept = onAccept;
    if (!quest || !info)
        return;
    // The popup always tells the first step's goal.
    const int goal = quest->GetCompleteValue(1);
    if (const auto text = quest->GetTextInfo(AppConfig::Instance().AppType)) {
        m_title = format(StringTable::GetString(text->titleIndex), goal);
        m_description = format(StringTable::GetString(text->explainIndex), goal);
    }
    // Progress past the goal is cut to it: 7 of 5 reads "5 / 5" with a full bar. A goal of zero
    // gives an empty bar instead of a division by zero.
    const int shown = std::min<int>(info->progressValue, goal);
    m_progress = goal > 0 ? qreal(shown) / goal : 0;
    m_progressText = format("{0} / {1}", shown, goal);

    const bool isClosed = info->state == QuestState::Closed;
    const auto reward = quest->GetRewardInfo(info->repeatCount);
    m_showsReward = !isClosed && reward.has_value();
    m_rewardType = reward ? enumName(reward->type) : QString();
    m_amount = reward ? rewardAmountText(reward->type, reward->count) : QString();
    m_notice = isClosed ? StringTable::GetString("complete") : QString();
    m_isComplete = info->state == QuestState::Reward;
    emit changed();
    // The top's close click runs the same handler as the button.
    top()->SetClickClose({this, &Popup_UGUI_Quest::OnClickButton}, true, true);
    if (m_isComplete)
        m_effect = completionEffect();
}

Routine Popup_UGUI_Quest::completionEffect() {
    co_await seconds(StampDelay);
    m_stamped = true;
    emit changed();
    SoundManager::Instance().PlaySFX("Fanfare");
}

void Popup_UGUI_Quest::OnClickButton() {
    // A second press while the popup closes is dropped, so a callback does not run twice.
    if (isClosing())
        return;
    if (m_isComplete)
        m_OnComplete();
    else
        m_OnAccept();
    close();
}
