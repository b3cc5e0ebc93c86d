#pragma once

#include "protocol/Forward.h"

#include <QList>

/// The ways of studying a card that earn a medal of their own.
enum class StudyType { None = 0, Basic = 1, Listening = 2, Writing = 3 };

/// The learner's card records. The lists returned are the caller's; the records in them are the store's own. What is
/// missing gives null, false, 0 or an empty list. Changes are announced by AccountEvents::cardChanged().
namespace UserCardProcessor {

using CardList = QList<UserCardItemPtr>;

UserCardItemPtr GetCardItem(ContentsType contentsType, int cardIndex);
bool IsExistCard(ContentsType contentsType, int cardIndex);
BasicCardInfoPtr GetBasicCardInfo(ContentsType contentsType, int cardIndex);

/// False for a card that is there already. Sets no attribute.
bool InsertCard(const UserCardItemPtr& cardItem);

// Attributes

bool GetCardAttributeFlag(ContentsType contentsType, int cardIndex, CardAttributeFlag flag);
bool GetCardAttributeFlag(const BasicCardInfoPtr& cardInfo, CardAttributeFlag flag);
bool GetCardAttributeFlag(const UserCardItemPtr& cardItem, CardAttributeFlag flag);
/// The highest stage that the card has passed, from 0 (Study) to 3 (Assessment), or -1.
int GetCardAttributeFlag(const BasicCardInfoPtr& cardInfo);
bool IsObtainedCard(ContentsType contentsType, int cardIndex, CardAttributeFlag flag);
bool IsObtainedCard(const UserCardItemPtr& cardItem, CardAttributeFlag flag);
bool IsWrongCard(ContentsType contentsType, int cardIndex);
bool IsWrongCard(const UserCardItemPtr& cardItem);

void SetCardAttributeFlag(const UserCardItemPtr& cardItem, CardAttributeFlag flag, bool value);
void SetCardAttributeFlag(ContentsType contentsType, int cardIndex, CardAttributeFlag flag, bool value);
void ChangeCardReviewed(ContentsType contentsType, int cardIndex);
/// Raises the medal of the basic or the listening study; it never goes down.
void UpdateCardStar(ContentsType contentsType, int cardIndex, int cardStar, StudyType studyType);

// One course

CardList GetObtainCardList(ContentsType contentsType, CardAttributeFlag type);
int GetObtainCardCount(ContentsType contentsType, CardAttributeFlag type);
/// The unit that the studied cards have finished: their count over the course quiz's card count. Its quiz is the
/// classroom's while it is due.
int StudiedUnit(ContentsType contentsType);
QList<int> GetObtainCardIndexList(ContentsType contentsType, CardAttributeFlag type);
CardList GetCardsByIndexes(ContentsType contentsType, int firstCardIndex, int lastCardIndex);
/// Cards that have been studied but have not passed the stage.
UserCardItemPtr GetNotReviewedCard(ContentsType contentsType, CardAttributeFlag type);
CardList GetNotReviewedCardList(ContentsType contentsType, CardAttributeFlag type);
QList<int> GetNotReviewedCardIndexList(ContentsType contentsType, CardAttributeFlag type);
bool IsObtaindAll(ContentsType contentsType, CardAttributeFlag flag);
bool IsLastCard(ContentsType contentsType);
/// The cards still to pass the stage: of those studied for Review1, and of the whole course otherwise.
int GetRemainCardCount(ContentsType contentsType, CardAttributeFlag flag);
/// The index of the next card to study.
int GetStudyCard(ContentsType contentsType);

// All courses

CardList GetObtainCardListAll(CardAttributeFlag type);
int GetNotReviewedCardCount(CardAttributeFlag type);
QList<int> GetCardIndexAll();
/// In the order in which their first cards were obtained.
QList<ContentsType> GetContentsTypeAll();

/// A stage's count in a course's summary.
int GetObtainCardCount(const ::ObtainCardInfo& cardInfo, CardAttributeFlag type);

} // namespace UserCardProcessor
