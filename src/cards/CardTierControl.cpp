/*
 * Turns a tier row and the learner's card count into the badge's values.
 */
#include "cards/CardTierControl.h"

#include "model/MyAccount.h"
#include "tables/progress/CardTierTable.h"

void CardTierControl::Init(int index, bool info) {
    const auto tier = CardTierTable::GetCardTier(index);
    if (!tier)
        return;
    // Progress counts from the end of the tier before: with tiers ending at 10 and 30 cards, a
    // learner with 17 shows 7 of 20 on tier 2.
    const int earlierCards = index >= 2 ? CardTierTable::GetCardTier(index - 1)->CardCount : 0;
    m_icon = tier->Icon;
    m_iconText = tier->IconText;
    m_color = QColor(tier->TextColor);
    m_titleKey = tier->TitleString;
    m_isInfoShown = info;
    m_collected = int(MyAccount::UserCardItemList().size()) - earlierCards;
    m_needed = tier->CardCount - earlierCards;
    emit changed();
}
