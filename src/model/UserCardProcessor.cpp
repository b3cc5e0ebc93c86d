/*
 * Answers questions about the cards an account holds and changes their attributes and stars.
 * MyAccount keeps the records in a dictionary by course and in a flat list over all courses;
 * InsertCard puts the same pointer into both. Queries on one course start from the dictionary,
 * those across courses from the flat list, and both filter with the same small predicates. Each
 * change is written first and announced afterwards, so a listener that reads back sees the new
 * state.
 */
#include "model/UserCardProcessor.h"

#include "core/UtilApp.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "tables/ContentsTable.h"

namespace UserCardProcessor {
namespace {

using enum CardAttributeFlag;

CardList cardsOf(ContentsType contentsType) {
    return MyAccount::UserCardItemDictionary().value(contentsType);
}

// Needs a card that has its base info; InsertCard turns away one that has none.
int indexOf(const UserCardItemPtr& card) {
    return card->baseCardInfo->cardIndex;
}

QList<int> indexesOf(const CardList& cards) {
    QList<int> indexes;
    std::ranges::transform(cards, std::back_inserter(indexes), indexOf);
    return indexes;
}

template <class Predicate>
CardList filtered(const CardList& cards, Predicate keep) {
    CardList kept;
    std::ranges::copy_if(cards, std::back_inserter(kept), keep);
    return kept;
}

auto has(CardAttributeFlag flag) {
    return [flag](const UserCardItemPtr& card) { return GetCardAttributeFlag(card, flag); };
}

// Studied, but the stage itself is still open. With Study and Review1 set, a card awaits Review2
// but not Review1. For Study as the stage the two conditions exclude each other, so no card
// matches.
auto awaits(CardAttributeFlag stage) {
    return [stage](const UserCardItemPtr& card) { return has(Study)(card) && !has(stage)(card); };
}

void announce(const UserCardItemPtr& card) {
    if (const BasicCardInfoPtr info = card->baseCardInfo.ptr())
        emit AccountEvents::Instance().cardChanged(info -> contentsType, info->cardIndex);
    emit AccountEvents::Instance().cardsChanged();
}

} // namespace

UserCardItemPtr GetCardItem(ContentsType contentsType, int cardIndex) {
    const CardList cards = cardsOf(contentsType);
    const auto card = std::ranges::find(cards, cardIndex, indexOf);
    return card == cards.end() ? nullptr : *card;
}

bool IsExistCard(ContentsType contentsType, int cardIndex) {
    return GetCardItem(contentsType, cardIndex) != nullptr;
}

BasicCardInfoPtr GetBasicCardInfo(ContentsType contentsType, int cardIndex) {
    const auto card = GetCardItem(contentsType, cardIndex);
    return card ? card->baseCardInfo.ptr() : nullptr;
}

bool InsertCard(const UserCardItemPtr& cardItem) {
    const BasicCardInfoPtr info = cardItem ? cardItem->baseCardInfo.ptr() : nullptr;
    // Neither store is touched until all checks have passed: base info present, an account signed
    // in, and no card with the same course and index held yet.
    if (!info || !MyAccount::AccountData() || IsExistCard(info->contentsType, info->cardIndex))
        return false;
    MyAccount::UserCardItemDictionary()[info->contentsType].append(cardItem);
    MyAccount::AccountData()->userCardItemList.edit().append(cardItem);
    announce(cardItem);
    return true;
}

bool GetCardAttributeFlag(ContentsType contentsType, int cardIndex, CardAttributeFlag flag) {
    return GetCardAttributeFlag(GetCardItem(contentsType, cardIndex), flag);
}

// Looks the learner's record up again by course and index, since the attributes are read from the
// record and not from the base info.
bool GetCardAttributeFlag(const BasicCardInfoPtr& cardInfo, CardAttributeFlag flag) {
    return cardInfo && GetCardAttributeFlag(cardInfo->contentsType, cardInfo->cardIndex, flag);
}

bool GetCardAttributeFlag(const UserCardItemPtr& cardItem, CardAttributeFlag flag) {
    return cardItem && UtilApp::GetBitArray(cardItem->cardAttributFlag, static_cast<int>(flag));
}

int GetCardAttributeFlag(const BasicCardInfoPtr& cardInfo) {
    // Tried from the highest stage down, so the first hit is the answer: a card with Study and
    // Review2 set gives Review2 even if Review1 is not set. Wrong is no stage and is left out.
    for (const CardAttributeFlag stage : {Assessment, Review2, Review1, Study}) {
        if (GetCardAttributeFlag(cardInfo, stage))
            return static_cast<int>(stage);
    }
    return -1;
}

bool IsObtainedCard(ContentsType contentsType, int cardIndex, CardAttributeFlag flag) {
    return GetCardAttributeFlag(contentsType, cardIndex, flag);
}

bool IsObtainedCard(const UserCardItemPtr& cardItem, CardAttributeFlag flag) {
    return GetCardAttributeFlag(cardItem, flag);
}

bool IsWrongCard(ContentsType contentsType, int cardIndex) {
    return GetCardAttributeFlag(contentsType, cardIndex, Wrong);
}

bool IsWrongCard(const UserCardItemPtr& cardItem) {
    return GetCardAttributeFlag(cardItem, Wrong);
}

void SetCardAttributeFlag(const UserCardItemPtr& cardItem, CardAttributeFlag flag, bool value) {
    // An unchanged value returns early, so setting a flag twice sends no second signal. An unknown
    // card arrives here as null and is ignored.
    if (!cardItem || GetCardAttributeFlag(cardItem, flag) == value)
        return;
    cardItem->cardAttributFlag = UtilApp::SetBitArray(cardItem->cardAttributFlag, static_cast<int>(flag), value);
    announce(cardItem);
}

void SetCardAttributeFlag(ContentsType contentsType, int cardIndex, CardAttributeFlag flag, bool value) {
    SetCardAttributeFlag(GetCardItem(contentsType, cardIndex), flag, value);
}

void ChangeCardReviewed(ContentsType contentsType, int cardIndex) {
    SetCardAttributeFlag(contentsType, cardIndex, Review1, true);
}

void UpdateCardStar(ContentsType contentsType, int cardIndex, int cardStar, StudyType studyType) {
    const auto card = GetCardItem(contentsType, cardIndex);
    if (!card || (studyType != StudyType::Basic && studyType != StudyType::Listening))
        return;
    auto& stars = studyType == StudyType::Basic ? card->basicStars : card->listeningStars;
    // Only a higher count is stored: with 3 held, an offer of 2 or 3 changes and announces
    // nothing.
    if (*stars >= cardStar)
        return;
    stars = static_cast<quint8>(cardStar);
    announce(card);
}

CardList GetObtainCardList(ContentsType contentsType, CardAttributeFlag type) {
    return filtered(cardsOf(contentsType), has(type));
}

int GetObtainCardCount(ContentsType contentsType, CardAttributeFlag type) {
    const CardList cards = cardsOf(contentsType);
    return static_cast<int>(std::ranges::count_if(cards, has(type)));
}

int StudiedUnit(ContentsType contentsType) {
    // Whole division drops a unit in progress: 25 studied cards at 10 to a quiz give 2. The lower
    // limit of 1 avoids dividing by zero when the table gives no count.
    return GetObtainCardCount(contentsType, CardAttributeFlag::Study) /
           std::max(ContentsTable::GetQuizCardCount(contentsType), 1);
}

QList<int> GetObtainCardIndexList(ContentsType contentsType, CardAttributeFlag type) {
    return indexesOf(GetObtainCardList(contentsType, type));
}

CardList GetCardsByIndexes(ContentsType contentsType, int firstCardIndex, int lastCardIndex) {
    return filtered(cardsOf(contentsType), [=](const UserCardItemPtr& card) {
        return indexOf(card) >= firstCardIndex && indexOf(card) <= lastCardIndex;
    });
}

UserCardItemPtr GetNotReviewedCard(ContentsType contentsType, CardAttributeFlag type) {
    // value(0) gives a null pointer for an empty list, where first() would not be allowed.
    return GetNotReviewedCardList(contentsType, type).value(0);
}

CardList GetNotReviewedCardList(ContentsType contentsType, CardAttributeFlag type) {
    return filtered(cardsOf(contentsType), awaits(type));
}

QList<int> GetNotReviewedCardIndexList(ContentsType contentsType, CardAttributeFlag type) {
    return indexesOf(GetNotReviewedCardList(contentsType, type));
}

bool IsObtaindAll(ContentsType contentsType, CardAttributeFlag flag) {
    return GetObtainCardCount(contentsType, flag) == ContentsTable::GetTotalCardCount(contentsType);
}

bool IsLastCard(ContentsType contentsType) {
    const CardList cards = cardsOf(contentsType);
    // Without the check for an empty list, a course whose total is 0 would count as complete
    // before its first card.
    return !cards.isEmpty() && cards.size() == ContentsTable::GetTotalCardCount(contentsType);
}

int GetRemainCardCount(ContentsType contentsType, CardAttributeFlag flag) {
    // With 100 cards in the course, 40 studied and 15 through Review1, 25 remain for Review1; with
    // 5 through Review2, 95 remain for Review2.
    const int base =
        flag == Review1 ? GetObtainCardCount(contentsType, Study) : ContentsTable::GetTotalCardCount(contentsType);
    return std::max(0, base - GetObtainCardCount(contentsType, flag));
}

int GetStudyCard(ContentsType contentsType) {
    const CardList cards = cardsOf(contentsType);
    // Takes the card added last, not the highest index, so it relies on cards being appended in
    // study order: after card 24 comes 25. A course without cards starts at 1.
    return cards.isEmpty() ? 1 : indexOf(cards.last()) + 1;
}

CardList GetObtainCardListAll(CardAttributeFlag type) {
    return filtered(MyAccount::UserCardItemList(), has(type));
}

int GetNotReviewedCardCount(CardAttributeFlag type) {
    return static_cast<int>(std::ranges::count_if(MyAccount::UserCardItemList(), awaits(type)));
}

QList<int> GetCardIndexAll() {
    // Cards are kept apart by course and index together, so the same number can occur here more
    // than once.
    return indexesOf(MyAccount::UserCardItemList());
}

QList<ContentsType> GetContentsTypeAll() {
    QList<ContentsType> courses;
    for (const auto& card : MyAccount::UserCardItemList()) {
        const BasicCardInfoPtr info = card->baseCardInfo.ptr();
        if (info && !courses.contains(*info->contentsType))
            courses.append(*info->contentsType);
    }
    return courses;
}

int GetObtainCardCount(const ::ObtainCardInfo& cardInfo, CardAttributeFlag type) {
    switch (type) {
    case Review1: return cardInfo.review1CardCount;
    case Review2: return cardInfo.review2CardCount;
    case Assessment: return cardInfo.assessmentCardCount;
    // Study and any other flag, Wrong included, give the studied count.
    default: return cardInfo.studyCardCount;
    }
}

} // namespace UserCardProcessor
