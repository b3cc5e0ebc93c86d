/*
 * Turns a list of card numbers and two handle positions into the first and last card of a lesson's
 * range. The Init() overloads prepare the numbers and cards for start(), which resets the handles
 * but neither fills the two ends nor writes the range. That happens in OnChangeSlider(), which
 * SetSliderValue(), moveHandle() and the arrows all go through, so ReadyLearningInfo keeps its old
 * range until a SetSliderValue() follows.
 */
#include "cards/LearningCardRangeControl.h"

#include "content/DownloadCachedPath.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "tables/ContentsTable.h"

#include <numeric>

namespace {

QList<int> indexesFor(ContentsType course, CardAttributeFlag type) {
    QList<int> passed = UserCardProcessor::GetObtainCardIndexList(course, type);
    if (type == CardAttributeFlag::Review1 || type == CardAttributeFlag::Review2) {
        const QList<int> due = UserCardProcessor::GetNotReviewedCardIndexList(course, type);
        // With nothing due, the review runs over the cards obtained with the attribute instead of
        // an empty range.
        return due.isEmpty() ? passed : due;
    }
    std::ranges::sort(passed);
    return passed;
}

} // namespace

void CardRangeEnd::show(int number, const BasicCardInfoPtr& card) {
    m_number = number;
    m_isPictureShown = card && ContentsTable::GetCardType(card->contentsType) == CardType::Image;
    m_word = card && !m_isPictureShown ? *card->vocabulary : QString();
    if (m_isPictureShown)
        m_image.Init(card, true);
    emit changed();
}

void LearningCardRangeControl::Init(const QList<BasicCardInfoPtr>& cardList, bool showsCards) {
    QList<int> positions(cardList.size());
    std::iota(positions.begin(), positions.end(), 1);
    start(positions, showsCards ? cardList : QList<BasicCardInfoPtr>());
}

void LearningCardRangeControl::Init(CardAttributeFlag type) {
    const ContentsType course = MyAccount::CurrentContentsType();
    const QList<int> indexes = indexesFor(course, type);
    QList<BasicCardInfoPtr> cards;
    for (const int index : indexes)
        cards.append(UserCardProcessor::GetBasicCardInfo(course, index));
    start(indexes, cards);
}

void LearningCardRangeControl::Init(CardPlayerTabType type) {
    start(type == CardPlayerTabType::CardReview ? UserCardProcessor::GetCardIndexAll() : QList<int>(), {});
}

void LearningCardRangeControl::start(const QList<int>& values, const QList<BasicCardInfoPtr>& cards) {
    m_values = values;
    m_cards = cards;
    m_low = 0;
    m_high = maximum();
    m_target = Handle::Low;
    Enable();
}

void LearningCardRangeControl::SetSliderValue(int firstIndex, int lastIndex) {
    // Values 4, 9, 15 turn the card indexes 9 and 15 into the positions 1 and 2.
    if (ReadyLearningInfo::Instance().LearningContentsType == ReadyLearningInfo::LearningType::Current)
        OnChangeSlider(int(m_values.indexOf(firstIndex)), int(m_values.indexOf(lastIndex)));
    else
        OnChangeSlider(firstIndex, lastIndex);
}

void LearningCardRangeControl::IsEnable(bool isEnable) {
    m_isEnabled = isEnable;
    emit changed();
}

void LearningCardRangeControl::OnChangeSlider(int low, int high) {
    m_low = std::clamp(low, 0, maximum());
    // The low handle is settled first because it bounds the high one: with ten values, 12 and 3
    // both end at 9.
    m_high = std::clamp(high, m_low, maximum());
    m_first.show(StartIndex(), m_cards.value(m_low));
    m_last.show(EndIndex(), m_cards.value(m_high));
    ReadyLearningInfo::Instance().StartIndex = StartIndex();
    ReadyLearningInfo::Instance().EndIndex = EndIndex();
    emit changed();
    emit rangeChosen();
}

void LearningCardRangeControl::moveHandle(Handle handle, int position) {
    m_target = handle;
    // Without this limit the low handle would push the high one along: with handles at 2 and 5, a
    // move of the low one to 7 stops at 5.
    if (handle == Handle::Low)
        OnChangeSlider(std::min(position, m_high), m_high);
    else
        OnChangeSlider(m_low, position);
}

int LearningCardRangeControl::playType() const {
    return int(ReadyLearningInfo::Instance().PlayType);
}

void LearningCardRangeControl::OnClickPlayType() {
    PlayerType& type = ReadyLearningInfo::Instance().PlayType;
    // The step by one relies on consecutive enum values, with RandomPlay as the last before the
    // round starts again.
    type = type == PlayerType::RandomPlay ? PlayerType::repeat_off : PlayerType(int(type) + 1);
    emit changed();
}
