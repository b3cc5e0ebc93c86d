/*
 * Fills the celebration once, on opening, from the account's experience, and on destruction runs
 * the callback if the learner had closed the box.
 */
#include "profile/Popup_UGUI_LevelUp.h"

#include "model/MyAccount.h"
#include "tables/LevelUpTable.h"
#include "ui/sound/SoundManager.h"

void Popup_UGUI_LevelUp::InitInstance() {
    top()->Init(false, false, true);
    SoundManager::Instance().PlaySFX("SE_5_ Celebreate");
    m_portrait.SetUserPortrait(MyAccount::Member());
    m_portrait.SetCanClick(false);
    m_isRankChanged = LevelUpTable::IsRankChanged(MyAccount::Exp());
    if (const auto info = LevelUpTable::GetLevelInfo(MyAccount::Exp())) {
        m_level = info->level;
        for (const UserItemInfo& reward : info->rewardItemList)
            m_rewardCounts.append(reward.itemCount);
    }
}

void Popup_UGUI_LevelUp::OnClickClose() {
    // A click that comes while the box is already closing for another reason does not count as a
    // dismissal.
    if (!isClosing())
        m_isDismissed = true;
    PopupBaseImpl::OnClickClose();
}

void Popup_UGUI_LevelUp::OnDestroy() {
    if (m_isDismissed)
        OnDismissCallback();
}
